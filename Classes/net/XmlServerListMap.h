#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The downloaded list of game servers, each with the login server that serves it.
class XmlServerListMap {
 public:
  struct ServerInfo {
    std::string name;
    bool statusFlag = false;
    int statusNumber = 0;
    /// The distribution id, which the game-server login sends.
    int distId = 0;
    std::string loginHost;
    uint16_t loginPort = 0;
    std::string gameHost;
    uint16_t gamePort = 0;
    int version = 0;
  };

  static XmlServerListMap* instance();

  /// What the lookups give when there is no such server. Its name is never saved.
  static ServerInfo noServer();

  /// False, with the list as it was, when the text is empty or does not parse.
  bool initialize(std::string_view xml);
  void finalize() { m_servers.clear(); }

  /// The latest server, the document's last, comes first.
  const std::vector<ServerInfo>& getAllServer() const { return m_servers; }
  ServerInfo getLatestServer() const;
  /// The latest server of that name.
  ServerInfo getServer(std::string_view name) const;
  bool IsHaveGameserver(std::string_view name) const;

 private:
  std::vector<ServerInfo> m_servers;
};
