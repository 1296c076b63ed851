/*
 * Stages the summon of one servant: an opening flash, a dark silhouette once the answer is in, and
 * its lighting up on a tap before the card screen takes over. poll drives this through shared
 * state: take yields the result, showServant records the entry in m_shown, reveal needs that entry
 * and sets m_revealing, and poll then counts down to the switch. The flash and the answer run
 * independently, so either may finish first.
 */
#include "Classes/screens/summon/YingLingDianOneLayer.h"

#include "Classes/framework/Frontend.h"
#include "Classes/modules/EggModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/summon/YingLingDianInfoLayer.h"
#include "Classes/screens/summon/YingLingDianTypeLayerNew.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "engine/Actions.h"
#include "engine/draw/Particles.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/zhaohuan_3.json";
constexpr float kPollSeconds = 0.1f;
constexpr float kLuckyDelay = 0.5f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kBlinkSeconds = 1;
constexpr float kTintSeconds = 0.4f;
constexpr float kSilhouetteY = -110;
constexpr float kSilhouetteSize = 1.5f;
constexpr Color kSilhouette{1, 1, 1};
constexpr Color kLit{255, 255, 255};
enum Z { kModelZ = 1, kSparksZ = 2 };
constexpr int kShakeChance = 100;

constexpr KindStrip::Places kPlaces = {.labels = {"dylab_coin", "dylab_diamond", "dylab_friend"},
                                       .chosenPlace = "dylab_diamond",
                                       .moved = {"dylab_coin", "dylab_diamond", "dylab_friend"}};

}  // namespace

bool YingLingDianOneLayer::init(int kind, int luckyBefore, PendingSummon summon) {
  m_kind = kind;
  // The layer takes over the pending summon, because its result can be taken only once and poll is
  // what takes it.
  m_summon = std::move(summon);
  m_luckyBefore = luckyBefore;
  loadLayout(kLayoutFile);
  m_layout.root().setName("zhaohuan_3.json");
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  m_layout.onTap("dyimg_yinglingbg", [this] { reveal(); });
  m_layout.onTap("dyimg_friend", [this] { toHall(EggModule::kFriendship); });
  m_layout.onTap("dyimg_coin", [this] { toHall(EggModule::kCoins); });
  m_layout.onTap("dyimg_diamond", [this] { toHall(EggModule::kDiamonds); });
  m_layout.get("lab_info")
      .runAction(
          act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));

  SummonKinds::playOpening(*this, m_layout.get("dyimg_yinglingbg"), [this] { m_opening = false; });
  // A value of -1 means that there is no earlier lucky value to compare with, so no tip is
  // scheduled.
  if (m_luckyBefore != -1) {
    after(kLuckyDelay, [before = m_luckyBefore](float) { SummonKinds::showLuckyValue(before); });
  }
  m_strip.attach(m_layout, kPlaces);
  updateLab();
  isSetVisible();
  return true;
}

void YingLingDianOneLayer::onEnter() {
  UIBaseGuideLayer::onEnter();
  KindStrip::subscribe();
  every(kPollSeconds, [this](float seconds) { poll(seconds); });
}

void YingLingDianOneLayer::onExit() {
  KindStrip::unsubscribe();
  UIBaseGuideLayer::onExit();
}

void YingLingDianOneLayer::poll(float seconds) {
  m_strip.showCounters(m_kind);
  // Nothing comes back while the answer is pending or after it was taken, so one summon adds one
  // silhouette.
  if (const auto result = m_summon.take()) showServant(*result);
  if (!m_revealing) return;
  // Time counts only while revealing. In steps of about 0.1 seconds, the 0.5 seconds take around
  // five polls, longer than the 0.4 second tint, so the figure is fully lit before the switch.
  m_revealTimer += seconds;
  if (m_revealTimer < kRevealSeconds) return;
  // The flag is cleared before the switch, so a further poll would not create a second card.
  m_revealing = false;
  m_revealTimer = 0;
  GameMainScene::switchActiveLayer(YingLingDianInfoLayer::create(m_kind, m_shown));
}

void YingLingDianOneLayer::showServant(const std::vector<unsigned>& result) {
  m_result = result;
  // An empty list comes from a refusal, or from a lost reply after which no free entry was filled.
  // It returns before m_shown is set, so there is no servant to reveal.
  if (result.empty()) {
    Frontend::instance()->showMessageBox("没有得到英灵", "message");
    return;
  }
  // Only the first entry is displayed, as this screen stands for a single summon.
  const int packIndex = static_cast<int>(result.front());
  const auto servant = LogicPlayer::instance()->getServantPack(packIndex);
  const ModelElement& model = ServantLook::modelOfFighter(servant.IdType);
  Widget& stage = m_layout.get("dyimg_yinglingbg");
  if (model.valid) {
    m_model = ModelStage::createFigure(model, {.sizeFactor = kSilhouetteSize, .movement = ""});
  }
  // The figure is optional: without a valid model the sparks still appear and m_shown is still
  // set, so the player can go on to the card.
  if (m_model) {
    m_model->pause();
    m_model->setPosition({m_model->position().x, kSilhouetteY});
    // A tint of 1, 1, 1 darkens the figure almost to black, and reveal fades it to 255, 255, 255,
    // which shows its own colours.
    m_model->setColor(kSilhouette);
    stage.addChild(m_model.get(), kModelZ);
  }
  stage.addChild(Particles::create("cocosui/zhaohuan1.plist"), kSparksZ);
  m_shown = packIndex;
}

void YingLingDianOneLayer::reveal() {
  // Ignores taps before a servant has arrived, and repeated taps during the reveal, which would
  // add more sparks and another shake.
  if (m_shown == -1 || m_revealing) return;
  m_layout.get("dyimg_yinglingbg").addChild(Particles::create("cocosui/zhaohuan2.plist"), kSparksZ);
  if (m_model) m_model->runAction(act::tintTo(kTintSeconds, kLit));
  UIUtil::setShake(*this, 0, {0, 0}, kShakeChance);
  m_revealing = true;
}

void YingLingDianOneLayer::toHall(int kind) {
  // The hall buttons wait for the opening flash to end; the close button does not.
  if (m_opening) return;
  GameMainScene::switchActiveLayer(YingLingDianTypeLayerNew::create(kind));
}
