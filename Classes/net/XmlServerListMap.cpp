/*
 * Turns the server list's XML into records and looks them up by name. `initialize` walks the
 * top-level elements, remembering the login address and giving it to the servers that follow. It
 * then reverses the result, and the lookups rely on that order to find the latest server first. A
 * failed lookup gives the `noServer` record, so callers get a filled-in record either way.
 */
#include "Classes/net/XmlServerListMap.h"

#include <tinyxml2.h>

#include <algorithm>

#include "cscommon/base/ValueOpt.h"
#include "cscommon/lookups/UITextTableUtil.h"

using ServerInfo = XmlServerListMap::ServerInfo;

namespace {

struct Address {
  std::string host;
  uint16_t port = 0;
};

std::string_view attribute(const tinyxml2::XMLElement& element, const char* name) {
  const char* value = element.Attribute(name);
  // A missing attribute reads as empty text, since a `string_view` must not be made from a null
  // pointer.
  return value ? value : "";
}

Address parseAddress(std::string_view text) {
  const auto pieces = ValueOpt::split(text, ":");
  return {pieces[0], ValueOpt::convert<uint16_t>(pieces.size() > 1 ? pieces[1] : "")};
}

ServerInfo parseServer(const tinyxml2::XMLElement& element, const Address& login) {
  const Address game = parseAddress(attribute(element, "gameserver"));
  const std::string_view status = attribute(element, "status");
  return {.name = std::string(attribute(element, "name")),
          .statusFlag = !status.empty() && status[0] != '0',
          .statusNumber = status.size() > 1 ? ValueOpt::convert<int>(status.substr(1, 1)) : 0,
          .distId = ValueOpt::convert<int>(attribute(element, "distid")),
          .loginHost = login.host,
          .loginPort = login.port,
          .gameHost = game.host,
          .gamePort = game.port,
          .version = ValueOpt::convert<int>(attribute(element, "version"))};
}

}  // namespace

XmlServerListMap* XmlServerListMap::instance() {
  static XmlServerListMap list;
  return &list;
}

ServerInfo XmlServerListMap::noServer() {
  const Address nowhere{"0.0.0.0", 65535};
  return {.name = UITextTableUtil::getText("wei_zhao_dao_fu_wu_qi"),
          .loginHost = nowhere.host,
          .loginPort = nowhere.port,
          .gameHost = nowhere.host,
          .gamePort = nowhere.port};
}

bool XmlServerListMap::initialize(std::string_view xml) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;

  // Cleared only after the parse succeeded, so a bad download leaves the earlier list in place.
  m_servers.clear();
  Address login;
  for (auto* entry = document.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
    // The first address with a nonzero port is kept for all servers after it. From then on every
    // element is taken as a server, and servers listed before it get an empty login host and port
    // 0.
    if (const char* address = entry->Attribute("loginserver"); address && login.port == 0) {
      login = parseAddress(address);
    } else {
      m_servers.push_back(parseServer(*entry, login));
    }
  }
  std::ranges::reverse(m_servers);
  return true;
}

ServerInfo XmlServerListMap::getLatestServer() const {
  return m_servers.empty() ? noServer() : m_servers.front();
}

ServerInfo XmlServerListMap::getServer(std::string_view name) const {
  // Names may repeat; the search runs from the latest server, so the first match is the newest.
  const auto server = std::ranges::find(m_servers, name, &ServerInfo::name);
  return server == m_servers.end() ? noServer() : *server;
}

bool XmlServerListMap::IsHaveGameserver(std::string_view name) const {
  return std::ranges::find(m_servers, name, &ServerInfo::name) != m_servers.end();
}
