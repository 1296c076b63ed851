/*
 * Constructs the feature modules by asking each for its instance, whose base constructor enters it
 * in SingleInstanceMgr. LogicFrame looks them up there, so this must run before
 * LogicFrame::initialize.
 */
#include "Classes/modules/AllModules.h"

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
#include "Classes/player/PlayerModule.h"

// A module first used after LogicFrame::initialize has missed its own initialize: its handlers
// stay unbound, and triggerMsg returns kFailure for kinds that nobody else handles.
void createAllModules() {
  // Construction order is also the order of install, initialize and finalize; a module that
  // something used earlier keeps its earlier place.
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
