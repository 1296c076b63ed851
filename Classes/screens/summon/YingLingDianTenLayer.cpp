/*
 * Shows the servants of a ten-draw summon as dark cards that fly out from one spot, and opens the
 * panel of a tapped one. init() shrinks the cards to nothing and starts the opening, whose end
 * only sets m_animationDone; the next poll() then deals the cards from m_result. dealCard() leaves
 * on each card the pack index that openCard() reads back for the panel. m_openCard and m_panelOpen
 * are set while a panel is up, and onTouchEnded() clears both.
 */
#include "Classes/screens/summon/YingLingDianTenLayer.h"

#include <fmt/core.h>

#include "Classes/modules/EggModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/summon/PqTuoyuanBy.h"
#include "Classes/screens/summon/YingLingDianTypeLayerNew.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantCard.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/Actions.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/Sprite.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/zhaohuan_4.json";
constexpr float kPollSeconds = 0.1f;
constexpr float kLuckyDelay = 0.5f;
// The cards are the layout's dyimg_yingling2 to dyimg_yingling11, so a card's number is its place
// in the deal plus one.
constexpr int kFirstCard = 2;
constexpr int kPictureTag = 100;
constexpr Color kDark{10, 10, 10};
constexpr Color kLit{255, 255, 255};
constexpr float kTintSeconds = 0.5f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kSemiMajorAxis = 300;
constexpr float kFocalDistance = 270;
// One sweep for each card in dealing order; dealCard() indexes it with i - 1, so it needs at least
// kCards entries.
constexpr std::array<float, 10> kSweeps = {0.27f, 0.43f, 0.57f, 0.71f, 1.0f,
                                           1.27f, 1.43f, 1.57f, 1.71f, 2.0f};
// Indexed by the grade's Class, 0 to 4.
constexpr std::string_view kFrames[] = {"cocosui/bottom_role_d.png", "cocosui/bottom_role_c.png",
                                        "cocosui/bottom_role_b.png", "cocosui/bottom_role_a.png",
                                        "cocosui/bottom_role_s.png"};
constexpr float kStarScale = 0.5f;
constexpr float kStarY = -50;

constexpr KindStrip::Places kPlaces = {.labels = {"dylab_coin", "dylab_diamond", "dylab_friend"},
                                       .chosenPlace = "dylab_friend",
                                       .moved = {"dylab_coin", "dylab_friend", "dylab_diamond"}};

std::string cardName(int number) { return "dyimg_yingling" + std::to_string(number); }

// Lays the stars out in a row centred on x = 0 of the card. Three stars stand at -1, 0 and 1
// steps, four at -1.5, -0.5, 0.5 and 1.5; a count of 0 adds nothing. As children of the card they
// grow with it when it is dealt.
void addStars(ImageView& card, int stars) {
  for (int star = 0; star < stars; ++star) {
    Sprite* sprite = Sprite::create("cocosui/icon_star_1.png");
    sprite->setScale(kStarScale);
    // The width as drawn, after scaling, plus a gap of 1.
    const float step = sprite->size().width * kStarScale + 1;
    sprite->setPosition(
        {(static_cast<float>(star) - static_cast<float>(stars - 1) / 2) * step, kStarY});
    card.addChild(sprite);
  }
}

}  // namespace

bool YingLingDianTenLayer::init(int kind, std::vector<unsigned> result, int luckyBefore) {
  m_kind = kind;
  m_luckyBefore = luckyBefore;
  m_result = std::move(result);
  // Counted from the member, since the parameter has just been moved from.
  m_loading = static_cast<int>(m_result.size());
  loadLayout(kLayoutFile);
  m_layout.root().setName("zhaohuan_4.json");

  // The place of the last card, number 11. The other cards are moved there, so all ten start their
  // flight from the same spot.
  const Vec2 gathering = card(kFirstCard + kCards - 1).position();
  for (int number = kFirstCard; number < kFirstCard + kCards; ++number) {
    ImageView& each = card(number);
    each.setScale(0);
    if (number < kFirstCard + kCards - 1) each.setPosition(gathering);
    each.onTap([this, number] { openCard(number); });
  }
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });
  m_layout.onTap("dybtn_finish", [this] {
    GameMainScene::switchActiveLayer(YingLingDianTypeLayerNew::create(m_kind));
  });
  m_layout.onTap("dyimg_friend", [this] { toHall(EggModule::kFriendship); });
  m_layout.onTap("dyimg_coin", [this] { toHall(EggModule::kCoins); });
  m_layout.onTap("dyimg_diamond", [this] { toHall(EggModule::kDiamonds); });
  // Stays disabled until the last dealt card has finished its flight; see dealCard().
  m_layout.setEnabled("dybtn_finish", false);
  m_layout.setVisible("dyimg_bg", false);

  // The callback deals nothing itself. It lets toHall() work and leaves the dealing to the next
  // poll(), at most about a tenth of a second later.
  SummonKinds::playOpening(*this, m_layout.get("dyimg_yinglingbg"), [this] {
    m_opening = false;
    m_animationDone = true;
  });
  if (m_luckyBefore != -1) {
    // Captures the value and not the layer, so the delayed call reads no member.
    after(kLuckyDelay, [before = m_luckyBefore](float) { SummonKinds::showLuckyValue(before); });
  }
  m_strip.attach(m_layout, kPlaces);
  updateLab();
  return true;
}

ImageView& YingLingDianTenLayer::card(int number) const { return m_layout.image(cardName(number)); }

void YingLingDianTenLayer::onEnter() {
  LayoutLayer::onEnter();
  // Ahead of the cards and buttons, without taking their touches: any touch closes a panel.
  setTouchPriority(TouchPriority::Window);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  // The counters are shown here too, so they are asked for as on the other result screens.
  KindStrip::subscribe();
  every(kPollSeconds, [this](float) { poll(); });
}

void YingLingDianTenLayer::onExit() {
  KindStrip::unsubscribe();
  setTouchEnabled(false);
  LayoutLayer::onExit();
}

// Runs every kPollSeconds while the layer is on stage. The cards are dealt in a single pass, since
// m_animationDone is cleared right after it.
void YingLingDianTenLayer::poll() {
  m_strip.showCounters(m_kind);
  if (m_animationDone) {
    showServant(m_result);
    m_animationDone = false;
    m_result.clear();
  }
  m_cardsTappable = true;
  // Repeated at each poll, so that the button stays disabled for as long as a card is open, even
  // if something else enabled it meanwhile.
  if (m_openCard != -1) m_layout.setEnabled("dybtn_finish", false);
}

void YingLingDianTenLayer::showServant(const std::vector<unsigned>& result) {
  if (result.size() < 2) return;
  // Entries beyond the tenth are left out: there is no card and no sweep for them.
  const int dealt = std::min(static_cast<int>(result.size()), kCards);
  for (int i = 1; i <= dealt; ++i) {
    // Entry i - 1 goes on card i + 1: the first entry on dyimg_yingling2, the tenth on
    // dyimg_yingling11.
    if (!dealCard(i, result[i - 1], i == dealt)) return;
  }
}

bool YingLingDianTenLayer::dealCard(int i, unsigned packIndex, bool last) {
  const auto servant = LogicPlayer::instance()->getServantPack(static_cast<int>(packIndex));
  const ModelElement& model = ServantLook::modelOfFighter(servant.IdType);
  if (!model.valid) return false;
  ImageView& each = card(i + 1);
  Sprite* picture = Sprite::create(fmt::format("cocosui/zhcard/{}.png", model.MODEL));
  // The silhouette is the normal picture tinted almost black; openCard() finds it by its tag and
  // tints it back to white.
  picture->setColor(kDark);
  picture->setTag(kPictureTag);
  each.addChild(picture, 0);
  // The pack index, which openCard() hands to showServantInfo() when the card is tapped.
  each.setUserData(static_cast<int>(packIndex));

  const HeroLevelElement& grade = HeroLevelTable::instance()->getHeroLevelElement(servant.Tone);
  // A Class outside the list of frames leaves the card with the picture it has from the layout.
  if (grade.valid && grade.Class >= 0 && grade.Class < std::ssize(kFrames)) {
    each.load(kFrames[grade.Class]);
  }
  if (grade.valid) addStars(each, grade.ClassNumber);

  const Widget& finish = m_layout.get("dybtn_finish");
  // The ellipse is centred on the finish button. Its world position is converted to the space of
  // the card's parent, because that is where the card's own position is measured.
  const PqTuoyuanBy::_pqTuoyuanConfig flight{
      .center = each.parent()->toLocal(finish.worldPosition()),
      .semiMajorAxis = kSemiMajorAxis,
      .focalDistance = kFocalDistance,
      .sweep = kSweeps[i - 1]};
  // Later cards start sooner but fly longer. Card 1 waits 0.9 s and flies 0.2 s, though its
  // growing takes 0.3 s, so it is done at 1.2 s; card 10 starts at once and flies 2 s. The end
  // never comes earlier for a higher i, so the last card is also the last to settle.
  const float seconds = static_cast<float>(i) * 0.2f;
  std::vector<ActionPtr> steps = {act::delay(1 - static_cast<float>(i) * 0.1f),
                                  act::spawn({PqTuoyuanBy::actionWithDuration(seconds, flight),
                                              act::scaleTo(kGrowSeconds, 1)})};
  if (last) {
    // Runs after the last card's flight, when the other cards have settled too.
    steps.push_back(act::call([this] { m_layout.setEnabled("dybtn_finish", true); }));
  }
  each.runAction(act::sequence(std::move(steps)));
  return true;
}

void YingLingDianTenLayer::openCard(int number) {
  // One panel at a time: a tap counts only when no card is open and a poll() has run since the
  // last panel opened.
  if (!m_cardsTappable || m_openCard != -1 || m_panelOpen) return;
  ImageView& each = card(number);
  Node* picture = each.childByTag(kPictureTag);
  // A card that was not dealt has no picture. With a result of six, cards 8 to 11 ignore taps.
  if (!picture) return;
  // The panel opens only when the tint has ended. The flags are set then, and not at the tap, so
  // the touch that tapped the card finds m_panelOpen still false in onTouchEnded() and closes
  // nothing.
  picture->runAction(act::sequence({act::tintTo(kTintSeconds, kLit), act::call([this, number] {
                                      m_openCard = number;
                                      m_panelOpen = true;
                                      showServantInfo(card(number).userData());
                                      m_layout.setVisible("dyimg_bg", true);
                                      m_cardsTappable = false;
                                      m_layout.setEnabled("dybtn_finish", false);
                                    })}));
}

void YingLingDianTenLayer::showServantInfo(int packIndex) {
  const auto servant = LogicPlayer::instance()->getServantPack(packIndex);
  // The details are filled in first and the name label is written after them, so the model's NAME
  // is the text that remains.
  ServantCard::showDetails(m_layout, servant, nullptr);
  m_layout.setText("dylab_name", ServantLook::modelOf(servant.IdType).NAME);
}

// Claims the touch, so that its end reaches onTouchEnded().
bool YingLingDianTenLayer::onTouchBegan(const Touch&) { return true; }

void YingLingDianTenLayer::onTouchEnded(const Touch&) {
  if (!m_panelOpen) return;
  m_layout.setVisible("dyimg_bg", false);
  m_panelOpen = false;
  // Undoes the disabling by openCard() and poll(). m_openCard goes back to -1 in the same call, so
  // the next poll() leaves the button enabled.
  Widget& finish = m_layout.get("dybtn_finish");
  finish.setVisible(true);
  finish.setTouchable(true);
  finish.setEnabled(true);
  m_openCard = -1;
}

void YingLingDianTenLayer::toHall(int kind) {
  // The kind pictures do nothing until the opening has played to its end.
  if (m_opening) return;
  GameMainScene::switchActiveLayer(YingLingDianTypeLayerNew::create(kind));
}

void YingLingDianTenLayer::LoadServantData(std::string_view file) {
  // The load may finish after the layer is gone, so the callback touches m_loading only if the
  // weak pointer still locks.
  ArmatureStore::loadAsync(file, [this, alive = weak_from_this()] {
    if (alive.lock()) --m_loading;
  });
}
