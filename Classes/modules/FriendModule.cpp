/*
 * Follows giving, fetching, removing and ignoring with an immediate change to the player's own
 * lists; requesting and accepting only send. A friend's entry is found by id, altered as a copy
 * and written back by place. Requests for player information go another way, through an answer
 * queue that has to be told of each request.
 */
#include "Classes/modules/FriendModule.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Classes/framework/Frontend.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Friends.h"
#include "cscommon/protocol/Requests.h"

namespace {

constexpr int64_t kNobody = -1;

LogicPlayer& player() { return *LogicPlayer::instance(); }

void send(FriendAction action, uint32_t id) {
  player().sendGameMsg(CSFriendActionWraper{.FriendId = id, .Action = static_cast<int>(action)});
}

std::optional<int> placeOfFriend(uint32_t id) {
  const auto& friends = player().FriendPack;
  const auto found = std::ranges::find(friends, int64_t{id}, &PBFriendDataWraper::Id);
  if (found == friends.end()) return std::nullopt;
  return static_cast<int>(found - friends.begin());
}

void changeFriend(uint32_t id, std::invocable<PBFriendDataWraper&> auto change) {
  const std::optional<int> place = placeOfFriend(id);
  if (!place) return;
  PBFriendDataWraper entry = player().getFriendPack(*place);
  change(entry);
  player().setFriendPack(*place, entry);
}

}  // namespace

int FriendModule::requestPlayerInfo(uint32_t id) {
  // The largest 32-bit value is what an id of -1 becomes when cut to 32 bits.
  if (id == 0 || id == std::numeric_limits<uint32_t>::max()) return kNotSent;
  // Comes after the check, since a request that is not sent must not leave the queue expecting an
  // answer.
  m_playerInfos.expect();
  return player().sendGameMsg(CSRequestPlayerInfoWraper{.PlayerId = id});
}

ErrorCode FriendModule::popPlayerInfo(SCPlayerInfoWraper& info) {
  auto answer = m_playerInfos.take();
  if (!answer) return ErrorCode::kFailure;
  info = std::move(*answer);
  return ErrorCode::kSuccess;
}

void FriendModule::requestFriendGivePhy(uint32_t id) {
  send(FriendAction::GiveStamina, id);
  changeFriend(id, [](PBFriendDataWraper& entry) { entry.Action |= FriendStamina::Given; });
}

void FriendModule::requestFriendFetchPhy(uint32_t id) {
  send(FriendAction::FetchStamina, id);
  changeFriend(id, [](PBFriendDataWraper& entry) { entry.Action |= FriendStamina::Fetched; });
}

void FriendModule::requestFriendRequest(uint32_t id) {
  // Only places below the friend limit count as friends: with a limit of 50, an entry at place 50
  // does not stop the request.
  if (const auto place = placeOfFriend(id); place && *place < player().getFriendLimitNum()) {
    Frontend::instance()->showTips(UITextTableUtil::getText("dui_fang_yi_jing_shi_nin_de_hao_you"));
    return;
  }
  send(FriendAction::Request, id);
}

void FriendModule::requestFriendRemove(uint32_t id) {
  send(FriendAction::Remove, id);
  // The entry stays as an empty place, so the other friends keep theirs. A later lookup cannot
  // match it, as a widened 32-bit id is never negative.
  changeFriend(id, [](PBFriendDataWraper& entry) { entry.Id = kNobody; });
}

void FriendModule::requestFriendAccept(uint32_t id) { send(FriendAction::Accept, id); }

void FriendModule::requestFriendIgnore(uint32_t id) {
  send(FriendAction::Ignore, id);
  const auto& requests = player().FriendRequest;
  // The stored ids are cut to 32 bits for the comparison: 4294967301 matches an `id` of 5.
  const auto found =
      std::ranges::find(requests, id, [](int64_t asker) { return static_cast<uint32_t>(asker); });
  if (found == requests.end()) return;
  player().setFriendRequest(static_cast<int>(found - requests.begin()), kNobody);
}
