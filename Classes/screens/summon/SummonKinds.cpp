/*
 * Works out what a summon costs and whether the player can pay it, and draws the pieces that the
 * summon screens share. The rules read the player's scrolls, balances and pack afresh on each
 * call. KindStrip must be attached to a loaded layout before show or showCounters, since both work
 * on the layout it saved.
 */
#include "Classes/screens/summon/SummonKinds.h"

#include <algorithm>

#include "Classes/modules/EggModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/armature/ArmatureStore.h"

using namespace engine;

namespace SummonKinds {
namespace {

// Rows are found by their kind, not by position. KindStrip::show dereferences the looks of kinds
// 1, 2 and 3 without a test, so all three must stay.
constexpr Look kLooks[] = {
    {1, "cocosui/wp_yinglingjuanzhou01.png", "cocosui/icon_money_2.png", "cocosui/lv_l.png",
     "cocosui/lv_r.png", "jin_bi_zhao_huan_ti_shi_xin_xi", "dyimg_coin", "jy_up", "jy_down"},
    {2, "cocosui/wp_yinglingjuanzhou03.png", "cocosui/icon_money_1.png", "cocosui/zi_l.png",
     "cocosui/zi_r.png", "zuan_shi_zhao_huan_ti_shi_xin_xi", "dyimg_diamond", "ss_up", "ss_down"},
    {3, "cocosui/wp_yinglingjuanzhou02.png", "cocosui/icon_friendship.png", "cocosui/lan_l.png",
     "cocosui/lan_r.png", "you_qing_zhao_huan_ti_shi_xin_xi", "dyimg_friend", "cq_up", "cq_down"},
};

constexpr int kNoType = -1;
constexpr std::string_view kOpeningFile = "cocosui/zhdt1/zh_eff.ExportJson";
constexpr std::string_view kOpeningArmature = "zh_eff";
constexpr int kOpeningZ = 50;

}  // namespace

const Look* lookOf(int kind) {
  const auto found = std::ranges::find(kLooks, kind, &Look::kind);
  return found != std::end(kLooks) ? found : nullptr;
}

int scrollCount(int kind) {
  const Summoning::Kind* found = Summoning::kindOf(kind);
  return found
             ? ServantUtil::getPlayerItemCount(LogicPlayer::instance()->ItemPack, found->scrollItem)
             : 0;
}

int currencyOf(int kind) {
  const Summoning::Kind* found = Summoning::kindOf(kind);
  // The kind holds a pointer to a member of LogicPlayer, so one expression reads whichever balance
  // belongs to it.
  return found ? LogicPlayer::instance()->*found->currency : 0;
}

int priceOf(int kind, int pickNumType) {
  const EggElement& row = EggTable::instance()->getEggElement(kind);
  // A pick type other than kOne is priced as a ten-fold summon, and costType counts scrolls the
  // same way.
  return pickNumType == EggModule::kOne ? row.MONEY1 : row.MONEY2;
}

bool canPay(int kind, int pickNumType) {
  if (!Summoning::kindOf(kind) || !EggTable::instance()->getEggElement(kind).valid) return false;
  // Scrolls or currency pay the whole summon; the two are never mixed. Note that costType takes
  // the pick type first and priceOf takes the kind first: both are ints, so a swap would still
  // compile.
  return costType(pickNumType, kind) == 0 || currencyOf(kind) >= priceOf(kind, pickNumType);
}

int costType(int pickNumType, int kind) {
  const int scrolls =
      pickNumType == EggModule::kOne ? Summoning::kScrollsForOne : Summoning::kScrollsForTen;
  return scrollCount(kind) >= scrolls ? 0 : 1;
}

int ownedServants() {
  return static_cast<int>(std::ranges::count_if(
      LogicPlayer::instance()->getAllServant(),
      [](const auto& servant) { return servant.IdType != 0 && servant.IdType != kNoType; }));
}

bool hasRoomForOne(int owned) { return owned < LogicPlayer::getMaxServantNum(); }
// Nine more must still be below the limit: with a limit of 100, 90 owned servants pass because 99
// is below 100, and 91 fail.
bool hasRoomForTen(int owned) { return owned + 9 < LogicPlayer::getMaxServantNum(); }

void playOpening(Node& screen, Node& marker, std::function<void()> done) {
  ArmatureStore::load(kOpeningFile);
  Armature* opening = Armature::create(kOpeningArmature);
  // The marker may sit deep in the layout while the flash is a child of the screen, so its place
  // is converted through world coordinates.
  opening->setPosition(screen.toLocal(marker.worldPosition()));
  opening->play(0, Armature::Repeat::Once);
  opening->onComplete([opening, done = std::move(done)] {
    opening->onComplete(Armature::Listener{});
    ArmatureStore::unload(kOpeningFile);
    opening->removeFromParent();
    done();
  });
  screen.addChild(opening, kOpeningZ);
}

void showLuckyValue(int before) {
  const int lucky = LogicPlayer::instance()->Luckyvalue;
  // A rise from 40 to 45 shows 5; an equal or lower value shows nothing.
  if (lucky > before) {
    GameMainScene::showTips(uiText("jin_ka_xin_yun_zhi_zeng_jia") + std::to_string(lucky - before));
  }
}

}  // namespace SummonKinds

namespace {

constexpr std::string_view kStripFile = "cocosui/zhbtn.ExportJson";
constexpr std::string_view kStripArmature = "zhbtn";
constexpr int kStripZ = 5;
/// The order in which the counters are asked for.
constexpr int kSubscribed[] = {3, 1, 2};

}  // namespace

void KindStrip::attach(const Layout& layout, const Places& places) {
  m_layout = layout;
  m_places = places;
  // These places must be read before show moves the labels, otherwise a moved position would be
  // saved as the laid-out one.
  m_chosenPlace = layout.get(places.chosenPlace).position();
  m_otherPlace = layout.get("dylab_coin").position();
}

void KindStrip::show(int kind) {
  // Clears what an earlier call built, so that repeated calls do not stack armatures on the
  // buttons. On the first call the slots are still empty.
  for (auto& armature : m_armatures) {
    if (armature) armature->removeFromParent();
    armature = nullptr;
  }
  ArmatureStore::unload(kStripFile);
  ArmatureStore::load(kStripFile);
  size_t made = 0;
  for (const SummonKinds::Look& look :
       {*SummonKinds::lookOf(1), *SummonKinds::lookOf(2), *SummonKinds::lookOf(3)}) {
    Widget& button = m_layout.get(look.button);
    for (const bool chosen : {false, true}) {
      Armature* armature = Armature::create(kStripArmature);
      armature->setAnchor({0.5f, 0.5f});
      armature->play(chosen ? look.downMovement : look.upMovement);
      m_armatures[made++] = armature;
      // Both states are created and kept for each kind, six armatures in all, but only the fitting
      // one is placed. For kind 2 that is the pressed state on button 2 and the raised state on
      // buttons 1 and 3.
      if (chosen != (look.kind == kind)) continue;
      // On the button's parent, so that it stands where the button does.
      armature->setPosition(button.position());
      button.parent()->addChild(armature, kStripZ);
    }
  }
  // All labels go to the common place first, and then the chosen one is moved away. In the reverse
  // order this loop would undo the choice.
  for (const std::string_view label : m_places.labels) {
    m_layout.get(label).setPosition(m_otherPlace);
  }
  if (EggModule::isKind(kind)) {
    // Kinds count from 1, so kind 2 reads moved[1]; the isKind test guards the index.
    m_layout.get(m_places.moved[kind - 1]).setPosition(m_chosenPlace);
  }
  if (Node* fresh = m_layout.root().find("dyimg_fresh_des")) {
    fresh->setVisible(kind == EggModule::kDiamonds || kind == EggModule::kFriendship);
  }
}

void KindStrip::showCounters(int kind) const {
  const EggModule::Counters counters = EggModule::instance()->getLeftEggs(kind);
  for (size_t i = 0; i < counters.size(); ++i) {
    // Widget names count from 1, so counters[0] goes to "dylab_servant1".
    m_layout.setText("dylab_servant" + std::to_string(i + 1), counters[i]);
  }
}

void KindStrip::subscribe() {
  for (const int kind : kSubscribed) EggModule::instance()->interestInEgg(kind);
}

void KindStrip::unsubscribe() {
  for (const int kind : kSubscribed) EggModule::instance()->uninterestInEgg(kind);
}
