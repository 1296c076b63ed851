#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Classes/device/XmlMap.h"
#include "cscommon/base/NonCopyable.h"
#include "cscommon/base/ValueOpt.h"

/// The keys of the save file. Switches hold "true" or "false".
namespace SaveKey {

constexpr std::string_view kSoundOn = "savemusic";
constexpr std::string_view kRememberAccount = "saveaccount";
constexpr std::string_view kLoginName = "loginname";
/// Read and written as plain text, but encrypted in the file.
constexpr std::string_view kLoginPassword = "loginpw";
constexpr std::string_view kGameServer = "gameserver";
constexpr std::string_view kAnonymousId = "anonymousid";
constexpr std::string_view kBroadcastsShown = "broadcastkey";
constexpr std::string_view kFunctionBarFolded = "foldplayerfunc";
constexpr std::string_view kOpeningStoryShown = "guochangdonghua";

}  // namespace SaveKey

/// This device's settings, in a file of the writable folder. It is saved once more at exit.
class SaveData : public qo::NonCopyable {
 public:
  static constexpr std::string_view kFileName = "save.xml";

  static SaveData* instance();
  ~SaveData() override { finalize(); }

  /// Loads the file. False when it cannot be written.
  bool initialize();
  void finalize() { m_map.finalize(); }

  /// Empty for an absent key.
  std::string getValue(std::string_view key) const;

  /// Changes memory only; `doSave` writes the file.
  void setValue(std::string_view key, std::string_view value);
  /// `setValue<const char*>` stores only the first word of the text.
  template <std::same_as<const char*> Text>
  void setValue(std::string_view key, std::type_identity_t<Text> text) {
    setValue(key, ValueOpt::convert<std::string>(text));
  }
  bool doSave();

  /// Sets a value and writes the file.
  void save(std::string_view key, std::string_view value);
  void saveSwitch(std::string_view key, bool on) { save(key, on ? "true" : "false"); }

 private:
  XmlMap m_map;
  std::string m_folder;
};
