// Feeds bytes to the client as if the game server had sent them: through the frame reader, LZ4 and
// the dispatcher into every reply wrapper, the sync decoder and the player state.

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "Classes/net/GameServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/protocol/AllMessages.h"
#include "cscommon/protocol/FrameReader.h"

namespace {

/// Whatever a wrapper accepts, it must encode to something that reads back the same.
template <typename Reply>
void checkReply(std::string_view body) {
  Reply reply;
  if (!reply.fromArray(body.data(), body.size())) return;
  const std::string bytes = reply.toString();
  Reply again;
  if (!again.fromArray(bytes.data(), bytes.size()) || again != reply) std::abort();
}

template <typename... Replies>
void bindReplies(std::type_identity<std::tuple<Replies...>>) {
  (LogicFrame::instance()->getMsgMgr()->msgConnect(Replies::kKind, checkReply<Replies>), ...);
}

/// The readers that compute with synced values or use them as indexes.
void readAsScreensDo(LogicPlayer& player, PlayerModule& module) {
  player.getActiveBattleArray();
  player.getActiveBattleRune();
  player.getSecondsFreeCoinEgg();
  player.getServantPackLimitNum();
  player.nextNetRequestSeqNum();
  player.addBattleBuff(1);
  module.canChanllengeMainTask(player.MoneyCoin, player.Sex, player.Family);
  module.getCopyFightTimes(player.MoneyCoin, player.Sex, false);
  module.requestGuideStep(player.MoneyCoin);
  for (PBBattlePrizeWraper prize; module.popMainTaskPrize(prize);) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  PlayerModule::instance()->initialize();
  bindReplies(std::type_identity<AllReplies>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const SyncedValues kNewPlayer;
  LogicPlayer& player = *LogicPlayer::instance();
  static_cast<SyncedValues&>(player) = kNewPlayer;

  FrameReader reader = FrameReader::forReplies();
  reader.append({reinterpret_cast<const char*>(data), size});
  while (const auto frame = reader.next()) GameServer::instance()->dispatchFrame(*frame);

  readAsScreensDo(player, *PlayerModule::instance());
  return 0;
}
