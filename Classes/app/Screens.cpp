/*
 * Builds the game's screens behind plain functions, so that a caller names a destination and gets
 * back a node without including the screen's own header. Most functions only forward to a layer's
 * create; a few also choose between two classes, preselect something or register the new screen
 * with a module. Showing the result is left to the caller, such as SceneFrontend, which passes it
 * to GameMainScene::switchActiveLayer.
 */
#include "Classes/ui/Screens.h"

#include "Classes/modules/RankModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/activity/ActivityMenuLayer.h"
#include "Classes/screens/activity/NoviceGiftLayer.h"
#include "Classes/screens/activity/QianDaoUILayer.h"
#include "Classes/screens/arena/CompetitiveRankListLayer.h"
#include "Classes/screens/arena/PrepareArenaLayerNew.h"
#include "Classes/screens/arena/RankListLayer.h"
#include "Classes/screens/battle/InterludeAnimation.h"
#include "Classes/screens/chat/BroadcastLayer.h"
#include "Classes/screens/chat/Chat.h"
#include "Classes/screens/chat/TalkManageLayer.h"
#include "Classes/screens/city/MainMapLayer.h"
#include "Classes/screens/city/MainMenuMoney.h"
#include "Classes/screens/city/TaskLayer.h"
#include "Classes/screens/city/ZhuChengLayer.h"
#include "Classes/screens/corps/CorpMemberUI.h"
#include "Classes/screens/corps/CorpsBgUI.h"
#include "Classes/screens/equipment/EquipmentLayer.h"
#include "Classes/screens/friends/FriendListUILayer.h"
#include "Classes/screens/login/LoginLayer.h"
#include "Classes/screens/login/SelectInfoLayer.h"
#include "Classes/screens/login/SetingLayer.h"
#include "Classes/screens/mail/EmailLayer.h"
#include "Classes/screens/servant/CreateTeamLayer.h"
#include "Classes/screens/servant/ForgetSkillUILayer.h"
#include "Classes/screens/servant/GhostWashPointLayer.h"
#include "Classes/screens/servant/HeroHandBook.h"
#include "Classes/screens/servant/HeroPropertyLayer.h"
#include "Classes/screens/servant/LingZhouLayer.h"
#include "Classes/screens/servant/ServantUpLevelUILayer.h"
#include "Classes/screens/servant/SwallowHeroLayer.h"
#include "Classes/screens/servant/UpSkillLayer.h"
#include "Classes/screens/shop/BuyCoinTipLayer.h"
#include "Classes/screens/shop/BuyDiamondLayer.h"
#include "Classes/screens/shop/BuyPhysicalTipLayer.h"
#include "Classes/screens/shop/BuyRecharge.h"
#include "Classes/screens/shop/EquipmentShopLayer.h"
#include "Classes/screens/shop/ShopLayer.h"
#include "Classes/screens/shop/VipTeQuanLayer.h"
#include "Classes/screens/story/SelGuankaDetailLayer.h"
#include "Classes/screens/story/SelGuankaLayer.h"
#include "Classes/screens/story/SelectMaterialForForgeLayer.h"
#include "Classes/screens/summon/YingLingDianTypeLayerNew.h"
#include "Classes/screens/tower/RandomCheckPointLayer.h"
#include "Classes/screens/tower/RandomSelTowerLayer.h"
#include "Classes/screens/tower/TrialSelTowerLayerNew.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"

using engine::Layer;
using engine::Node;

namespace Screens {

Node* login() { return LoginLayer::create(/*withSplash=*/true, /*showButtonPlay=*/true, ""); }

Node* openingStory() { return InterludeAnimation::create(); }

Node* characterCreation() { return SelectInfoLayer::create(); }

Node* settings() { return SetingLayer::create(); }

Node* hub() { return MainMapLayer::create(); }

Node* currencyBar() { return MainMenuMoney::create(); }

Node* cityLord() { return ZhuChengLayer::create(); }

Node* tasks() { return TaskLayer::create(); }

Node* storyChapters() { return SelGuankaLayer::create(); }

// Opens a chapter's detail screen and, when the difficulty is 1, 2 or 3, preselects that
// difficulty and section. For example, checkpoint(4, 2, 7) creates the screen for chapter 4 and
// selects difficulty 2, section 7; with difficulty 0 the screen stays as create left it and the
// section is ignored.
Node* checkpoint(int chapter, int difficulty, int section) {
  SelGuankaDetailLayer* screen = SelGuankaDetailLayer::create(chapter);
  // The range check guards the cast below, so that no int outside 1 to 3 reaches the screen as a
  // Difficulty. A failed create is passed on as null.
  if (screen && difficulty >= 1 && difficulty <= 3) {
    screen->setCheckPointTypeAndSelected(static_cast<Difficulty>(difficulty), section);
  }
  return screen;
}

Node* materialSources(int itemId) { return SelectMaterialForForgeLayer::create(itemId); }

Node* trialTower() { return TrialSelTowerLayerNew::create(); }

// Built by task_Call instead of create, though on the same class as trialTower; the tower number
// is handed over unchecked.
Node* trialTowerForTask(int tower) { return TrialSelTowerLayerNew::task_Call(tower); }

Node* randomTower() { return RandomSelTowerLayer::create(); }

Node* danChallenge(int danLevel) {
  RandomCheckPointLayer* screen = RandomCheckPointLayer::create();
  screen->showDefaultSelection(danLevel);
  return screen;
}

Node* arena() { return PrepareArenaLayerNew::create(0); }

Node* ladder() { return CompetitiveRankListLayer::create(); }

Node* servantHall() { return HeroPropertyLayer::create(); }
// The void type lets callers hold what was loaded ahead without knowing what it is. As with any
// shared_ptr, keeping a copy keeps the object alive, and dropping the last one releases it.
std::shared_ptr<const void> servantHallAhead() { return HeroPropertyLayer::loadAhead(); }

Node* teamFormation() { return CreateTeamLayer::create(); }

Node* servantFeeding() { return ServantUpLevelUILayer::create(); }

Node* growWash() { return GhostWashPointLayer::create(); }

Node* skillUpgrade() { return UpSkillLayer::create(); }

Node* skillForgetting() { return ForgetSkillUILayer::create(); }

Node* handbook() { return HeroHandBook::create(); }

Node* servantSale() { return SwallowHeroLayer::create(); }

Node* summoningHall(int kind) { return YingLingDianTypeLayerNew::create(kind); }

Node* commandSpells() { return LingZhouLayer::create(std::string(LingZhouLayer::kEmptyIcon)); }

Node* equipment() { return EquipmentLayer::create(); }

Node* materialShop() { return EquipmentShopLayer::create(); }

Node* topUp() { return BuyDiamondLayer::create(); }

Node* vipPrivileges(int vipLevel) { return VipTeQuanLayer::create(vipLevel); }

Node* storeReceipts() { return BuyRecharge::create(); }

Node* buyCoins() { return BuyCoinTipLayer::create(); }

Node* buyStamina() { return BuyPhysicalTipLayer::create(); }

Node* signIn(OpenedBy opener) { return QianDaoUILayer::create(opener); }

Node* novicePacks(OpenedBy opener) { return NoviceGiftLayer::create(opener); }

Node* shop(ShopTab tab) {
  ShopLayer* shop = ShopLayer::create(tab);
  // So that a pack claimed there is marked at once, whoever opened it.
  TradeModule::instance()->SetViewPage(shop);
  return shop;
}

Node* activities() { return ActivityMenuLayer::create(); }

// Comes from instance rather than create, so a caller should not count on a fresh node of its own.
Layer* chatTicker() { return Chat::instance(); }

Node* announcements(OpenedBy opener) { return BroadcastLayer::create(opener); }

Node* chatWindow() { return TalkManageLayer::create(); }

Node* friends() { return FriendListUILayer::create(); }

// The choice is made once per call, so after the player joins or leaves a corps this has to be
// called again to get the other screen.
Node* corps() {
  // The low word alone tells whether the player is in a corps.
  if (static_cast<int32_t>(LogicPlayer::instance()->CorpsId) == -1) return CorpsBgUI::create();
  // Reached for every id whose low 32 bits are not all ones. For example, 0x1FFFFFFFF casts to -1
  // and takes the branch above, while 0x100000000 casts to 0 and comes here.
  return CorpMemberUI::create();
}

Node* mail() { return EmailLayer::create(); }

// Makes the new board the active layer of RankModule before handing it out, so the module has it
// by the time the caller can show it.
Node* rankings() {
  RankListLayer* board = RankListLayer::create();
  RankModule::instance()->setActiveLayer(board);
  return board;
}

}  // namespace Screens
