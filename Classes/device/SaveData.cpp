#include "Classes/device/SaveData.h"

#include <filesystem>

#include "Classes/device/PasswordSeal.h"
#include "Classes/framework/Log.h"
#include "engine/Files.h"

SaveData* SaveData::instance() {
  static SaveData data;
  return &data;
}

bool SaveData::initialize() {
  m_folder = engine::Files::writablePath();
  const std::string path = m_folder + std::string(kFileName);
  std::error_code unreadable;
  if (std::filesystem::is_directory(path, unreadable)) {
    // The folder is someone's, so nothing is written over it, and the game goes on without it.
    Log::error("{} is a folder: the settings start afresh and are not saved.", path);
    m_map.keepInMemory();
    return true;
  }
  if (!m_map.initialize(path, false)) return false;

  // Earlier versions stored the password as it was typed; no save may write it back like that.
  const std::string stored = m_map.getValue(SaveKey::kLoginPassword);
  if (!stored.empty() && !PasswordSeal::isSealed(stored)) setValue(SaveKey::kLoginPassword, stored);
  return true;
}

std::string SaveData::getValue(std::string_view key) const {
  std::string stored = m_map.getValue(key);
  if (key != SaveKey::kLoginPassword || stored.empty()) return stored;
  const auto secret = KeyStore::passwordKey(m_folder);
  return secret ? PasswordSeal::unseal(stored, *secret) : std::string();
}

void SaveData::setValue(std::string_view key, std::string_view value) {
  if (key != SaveKey::kLoginPassword || value.empty()) {
    m_map.setValue(key, value);
  } else if (!m_folder.empty()) {
    const auto secret = KeyStore::passwordKey(m_folder);
    m_map.setValue(key, secret ? PasswordSeal::seal(value, *secret) : std::string());
  }
}

bool SaveData::doSave() {
  const bool saved = m_map.doSave();
  // A store in memory was announced when it began.
  if (!saved && !m_map.isInMemory()) Log::error("{}{} could not be written.", m_folder, kFileName);
  return saved;
}

void SaveData::save(std::string_view key, std::string_view value) {
  setValue(key, value);
  doSave();
}
