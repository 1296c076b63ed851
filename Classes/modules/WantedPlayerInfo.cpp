#include "Classes/modules/WantedPlayerInfo.h"

#include "Classes/modules/FriendModule.h"

std::optional<SCPlayerInfoWraper> popWantedPlayerInfo(
    const std::function<bool(int64_t playerId)>& isWanted) {
  SCPlayerInfoWraper info;
  if (FriendModule::instance()->popPlayerInfo(info) != ErrorCode::kSuccess) return std::nullopt;
  if (!isWanted(info.PlayerID)) return std::nullopt;
  return info;
}
