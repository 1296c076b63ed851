/*
 * Encrypts a password with libsodium's secretbox and turns it into text: the marker, then the
 * Base64 of nonce, authentication tag and ciphertext. unseal undoes these steps in reverse and
 * yields an empty string as soon as one fails.
 */
#include "Classes/device/PasswordSeal.h"

#include <sodium.h>

#include <vector>

namespace PasswordSeal {
namespace {

using Bytes = std::vector<unsigned char>;

/// Passwords are letters and digits, so none starts like this.
constexpr std::string_view kMarker = "$sealed$";
constexpr int kAlphabet = sodium_base64_VARIANT_ORIGINAL;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// What a sealed box holds beyond the password: 24 bytes of nonce and 16 of tag, 40 in all. A
// password of 8 characters thus makes 48 bytes, 64 characters of Base64 and, with the marker, a
// text of 72.
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

static_assert(sizeof(KeyStore::Key) == crypto_secretbox_KEYBYTES);

std::string toBase64(const Bytes& bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), kAlphabet), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), kAlphabet);
  // Drops the terminating zero, which the encoded length includes.
  text.pop_back();
  return text;
}

Bytes fromBase64(std::string_view text) {
  Bytes bytes(text.size() + 1);
  size_t size = 0;
  const int result = sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(),
                                       nullptr, &size, nullptr, kAlphabet);
  bytes.resize(result == 0 ? size : 0);
  return bytes;
}

}  // namespace

bool isSealed(std::string_view stored) { return stored.starts_with(kMarker); }

std::string seal(std::string_view password, const KeyStore::Key& key) {
  if (sodium_init() < 0) return {};
  Bytes box(kOverhead + password.size());
  // A fresh nonce for each call, since secretbox must not use one twice with the same key; sealing
  // the same password again therefore gives another text.
  randombytes_buf(box.data(), kNonceSize);
  crypto_secretbox_easy(box.data() + kNonceSize,
                        reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                        box.data(), key.data());
  return std::string(kMarker) + toBase64(box);
}

std::string unseal(std::string_view stored, const KeyStore::Key& key) {
  if (!isSealed(stored) || sodium_init() < 0) return {};
  const Bytes box = fromBase64(stored.substr(kMarker.size()));
  // Anything shorter would make the subtraction below wrap around.
  if (box.size() < kOverhead) return {};

  std::string password(box.size() - kOverhead, '\0');
  const int result = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                                box.data() + kNonceSize, box.size() - kNonceSize,
                                                box.data(), key.data());
  return result == 0 ? password : std::string();
}

}  // namespace PasswordSeal
