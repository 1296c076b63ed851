// Feeds bytes to the client as if the game server had sent them: through the frame reader, LZ4 and
// the dispatcher into every reply wrapper, every module's handlers, the sync decoder and the player
// state; then reads the state as the screens' rules do.

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "Classes/framework/LogicFrame.h"
#include "Classes/modules/AllModules.h"
#include "Classes/net/GameServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/city/MenuMarkers.h"
#include "Classes/screens/servant/AdvanceRules.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "Classes/screens/servant/FeedingRules.h"
#include "Classes/screens/servant/StatPreview.h"
#include "Classes/screens/shop/VipProgress.h"
#include "Classes/screens/story/AssistLineUp.h"
#include "cscommon/protocol/AllMessages.h"
#include "cscommon/protocol/FrameReader.h"
#include "cscommon/tables/CF_TableData.h"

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
  MenuMarkers::hasTaskReward(player);
  MenuMarkers::hasFriendRequest(player);
  MenuMarkers::hasMail(player);
  MenuMarkers::hasUnreadMail(player);
  VipProgress::of(player);
  AssistLineUp lineUp(player);
  lineUp.captainSlot();
}

/// The rules of the servant screens, for the servants at the places that the line-up names and at
/// the pack's ends.
void readServantsAsScreensDo(const LogicPlayer& player) {
  std::vector<int> places = {0, static_cast<int>(player.ServantPack.size()) - 1};
  for (const int place : player.getBattleArray(player.BattleArrayActive)) places.push_back(place);
  for (const int place : places) {
    if (place < 0 || place >= static_cast<int>(player.ServantPack.size())) continue;
    const StatPreview preview(player, place);
    preview.atNextGrade(preview.atNextLevel(player.ServantPack[place]));
    BookFeeding books(player, place);
    books.refusal();
    books.spend(Book::Large);
    refusalToAdvance(player, place, 1);
    const std::vector<int> materials = FeedingRules::automaticMaterials(player, place);
    std::vector<PBPlayerServantCoreWraper> fed;
    for (const int material : materials) fed.push_back(player.ServantPack.at(material));
    const auto forecast =
        FeedingRules::forecast(player.ServantPack[place], fed, player.BaseLevel, preview);
    FeedingRules::goldCost(fed);
    FeedingRules::refusalToFeed(player, place, materials.size(), forecast);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);
  // The sample world's tables, so that the rules reach past their lookups of missing rows.
  if (!CF_TableData::instance()->loadTable_INIT(SIXFOLD_TABLES_DIR) ||
      !CF_TableData::instance()->loadTables(SIXFOLD_TABLES_DIR)) {
    std::abort();
  }
  createAllModules();
  LogicFrame::instance()->initialize();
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
  readServantsAsScreensDo(player);
  return 0;
}
