#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The keys of "entity1" in the endpoints file.
namespace Endpoint {

constexpr std::string_view kServerList = "SERVER_LIST_URL";
constexpr std::string_view kResourceVersions = "RES_VERSION_URL";
constexpr std::string_view kResourceDownloads = "RES_DOWNLOAD_URL";
constexpr std::string_view kServerVersion = "SERVER_VERSION_URL";
constexpr std::string_view kExpectedServerVersion = "SERVER_VERSION";
constexpr std::string_view kNews = "SERVER_XIAOXI";

// Settings of the deployment, as texts or whole numbers. They do not make a file valid on their
// own.
constexpr std::string_view kUpdateHost = "UPDATE_HOST";
constexpr std::string_view kUpdatePort = "UPDATE_PORT";
constexpr std::string_view kPaymentHost = "PAY_HOST";
constexpr std::string_view kChannelDeveloperId = "UC_CPID";
constexpr std::string_view kChannelGameId = "UC_GAMEID";
constexpr std::string_view kChannelSessionId = "UC_SESSION_ID";

}  // namespace Endpoint

/// The endpoints file, "data/gameserver.json": where the operator's servers are.
class GameServerData {
 public:
  static GameServerData* instance();

  bool initialize() { return readJson(); }
  /// Reads the file through the search paths.
  bool readJson();
  /// False, with nothing changed, unless the text is well formed and holds at least one endpoint
  /// and both modes.
  bool parse(std::string_view json);

  /// Empty for a key that the file lacks.
  std::string getValue(std::string_view key) const;
  void setValue(std::string_view key, std::string_view value);
  size_t getsize() const { return m_values.size(); }

  int getGameExitModel() const { return m_exitMode; }
  int getGameAnySdkModel() const { return m_platformMode; }

 private:
  std::map<std::string, std::string, std::less<>> m_values;
  int m_exitMode = -1;
  int m_platformMode = -1;
};
