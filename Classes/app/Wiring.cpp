#include "Classes/app/Wiring.h"

#include "Classes/app/SceneFrontend.h"
#include "Classes/framework/Log.h"
#include "Classes/modules/ArenaModule.h"
#include "Classes/modules/BattleModule.h"
#include "Classes/modules/CheckInModule.h"
#include "Classes/modules/CorpsModule.h"
#include "Classes/modules/EggModule.h"
#include "Classes/modules/EquipmentModule.h"
#include "Classes/modules/FriendAssistModule.h"
#include "Classes/modules/FriendModule.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/modules/MailModule.h"
#include "Classes/modules/MainCityModule.h"
#include "Classes/modules/RandomTowerModule.h"
#include "Classes/modules/RankModule.h"
#include "Classes/modules/RuneModule.h"
#include "Classes/modules/SpellModule.h"
#include "Classes/modules/TalkModule.h"
#include "Classes/modules/TaskModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/modules/TrainModule.h"
#include "Classes/modules/TrialTowerModule.h"
#include "Classes/net/GameServer.h"
#include "Classes/net/GameServerHttp.h"
#include "Classes/net/LoginServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/Host.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/layout/Layouts.h"

using namespace engine;

namespace {

void hostSharedCode() {
  cscommon::host() = {
      .readFile = [](const std::string& path) { return Files::read(path); },
      .showError =
          [](std::string_view text, std::string_view title) {
            Frontend::instance()->showMessageBox(text, title);
          },
      .logError = [](std::string_view text) { Log::error("{}", text); },
      .logDebug = [](std::string_view text) { Log::debug("{}", text); },
      .now = [] { return std::chrono::system_clock::to_time_t(Director::instance()->now()); },
  };
}

/// A module registers itself with the frame loop when it is first asked for.
void createModules() {
  ArenaModule::instance();
  BattleModule::instance();
  CheckInModule::instance();
  CorpsModule::instance();
  EggModule::instance();
  EquipmentModule::instance();
  FriendAssistModule::instance();
  FriendModule::instance();
  LoginModule::instance();
  MailModule::instance();
  MainCityModule::instance();
  PlayerModule::instance();
  RandomTowerModule::instance();
  RankModule::instance();
  RuneModule::instance();
  SpellModule::instance();
  TalkModule::instance();
  TaskModule::instance();
  TradeModule::instance();
  TrainModule::instance();
  TrialTowerModule::instance();
}

void pollInOrder() {
  LogicFrame& frame = *LogicFrame::instance();
  frame.addPolled(LoginServer::instance());
  frame.addPolled(GameServer::instance());
  frame.addPolled(LogicPlayer::instance());
  frame.addPolled(GameServerHttp::instance());
}

}  // namespace

void wireUp() {
  static SceneFrontend frontend;
  Frontend::install(&frontend);
  Layouts::setTextSource([](std::string_view key) { return withLineBreaks(uiText(key)); });
  hostSharedCode();
  createModules();
  pollInOrder();
}
