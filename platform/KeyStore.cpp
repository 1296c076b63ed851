/*
 * Reads the key back from its file, or draws a random one and returns it only once it has been
 * stored.
 */
#include "platform/KeyStore.h"

#include <unistd.h>

#include <fstream>

#include "platform/AtomicFile.h"

std::optional<KeyStore::Key> KeyStore::passwordKey(const std::string& folder) {
  const std::string path = folder + std::string(kFileName);
  Key key{};
  char* bytes = reinterpret_cast<char*>(key.data());
  // A file shorter than the key fails this read, and a new key then replaces it.
  if (std::ifstream(path, std::ios::binary).read(bytes, key.size())) return key;

  if (getentropy(key.data(), key.size()) != 0) return std::nullopt;
  if (!AtomicFile::replace(path, {bytes, key.size()}, AtomicFile::Readers::OwnerOnly)) {
    return std::nullopt;
  }
  return key;
}
