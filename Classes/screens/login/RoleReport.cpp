#include "Classes/screens/login/RoleReport.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "cscommon/protocol/SyncedValues.h"
#include "platform/Analytics.h"
#include "platform/CUCGameSdk.h"

namespace {

constexpr int kRegisteredAccount = 1;

}  // namespace

std::string describeRole(const SyncedValues& player, const XmlServerListMap::ServerInfo& server) {
  rapidjson::StringBuffer text;
  rapidjson::Writer writer(text);
  const auto writeString = [&writer](const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value);
  };
  writer.StartObject();
  writer.Key("roleLevel");
  writer.Int(player.PlayerLevel);
  writeString("roleId", std::to_string(player.BaseId));
  writeString("roleName", player.NickName);
  writeString("zoneId", std::to_string(server.distId));
  writeString("zoneName", server.name);
  writer.EndObject();
  return text.GetString();
}

void reportRole(const SyncedValues& player, const XmlServerListMap::ServerInfo& server) {
  ucgamesdk::CUCGameSdk::submitExtendData("loginGameRole", describeRole(player, server));
  TDCCAccount* account = TDCCAccount::setAccount(std::to_string(player.BaseId));
  account->setAccountType(kRegisteredAccount);
  account->setLevel(player.PlayerLevel);
  account->setGameServer(server.name);
}
