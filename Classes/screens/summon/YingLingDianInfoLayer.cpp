/*
 * Shows one servant from the pack as a card with the strip of summon kinds, and leads on to the
 * hub or to the hall. init loads the layout, attaches the card and the strip to it and only then
 * fills them. While the screen is entered, it subscribes to the counter reports and copies the
 * latest counters to the labels on a timer.
 */
#include "Classes/screens/summon/YingLingDianInfoLayer.h"

#include "Classes/modules/EggModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/summon/YingLingDianTypeLayerNew.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/zhaohuan_2.json";
constexpr float kPollSeconds = 0.1f;

constexpr KindStrip::Places kPlaces = {.labels = {"dylab_coin", "dylab_diamond", "dylab_friend"},
                                       .chosenPlace = "dylab_friend",
                                       .moved = {"dylab_coin", "dylab_friend", "dylab_diamond"}};

}  // namespace

bool YingLingDianInfoLayer::init(int kind, int packIndex) {
  m_kind = kind;
  m_packIndex = packIndex;
  loadLayout(kLayoutFile);
  m_layout.root().setName("zhaohuan_2.json");
  for (const auto* button : {"dybtn_close", "dybtn_summon_close"}) {
    m_layout.onTap(button, [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  }
  // Builds a tap handler that holds its own copy of the kind, because the handler runs long after
  // init has returned.
  const auto toHall = [](int hallKind) {
    return [hallKind] {
      GameMainScene::switchActiveLayer(YingLingDianTypeLayerNew::create(hallKind));
    };
  };
  m_layout.onTap("dybtn_summon_continue", toHall(kind));
  m_layout.onTap("dyimg_friend", toHall(EggModule::kFriendship));
  m_layout.onTap("dyimg_coin", toHall(EggModule::kCoins));
  m_layout.onTap("dyimg_diamond", toHall(EggModule::kDiamonds));
  m_card.attach(m_layout);
  m_strip.attach(m_layout, kPlaces);
  showServantInfo();
  updateLab();
  isSetVisible();
  return true;
}

void YingLingDianInfoLayer::onEnter() {
  UIBaseGuideLayer::onEnter();
  KindStrip::subscribe();
  // Subscribing does not hand back any counters here, so the labels are refreshed ten times a
  // second to pick up what the module holds.
  every(kPollSeconds, [this](float) { m_strip.showCounters(m_kind); });
}

void YingLingDianInfoLayer::onExit() {
  // Undoes onEnter in reverse: the subscription ends before the base class leaves.
  KindStrip::unsubscribe();
  UIBaseGuideLayer::onExit();
}

void YingLingDianInfoLayer::showServantInfo() {
  m_card.show(LogicPlayer::instance()->getServantPack(m_packIndex));
}
