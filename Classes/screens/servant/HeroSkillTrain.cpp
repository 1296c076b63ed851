/*
 * Builds one widget per training slot from the player's records and lets the player open, fill,
 * finish and collect them. A per-frame callback then rereads each record and drives the
 * countdowns. Taps branch three ways: an empty slot opens the servant picker, a training slot's
 * button goes through collect, and a closed slot with a price goes through buy. Purchases and
 * results are settled in callbacks that run once the server has answered. m_current carries the
 * tapped slot from collect to the question, the result window and its closing, none of which take
 * a slot themselves.
 */
#include "Classes/screens/servant/HeroSkillTrain.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/SelSkillHero.h"
#include "Classes/screens/servant/TrainingHall.h"
#include "Classes/screens/servant/TrainingResult.h"
#include "Classes/ui/boxes/BusyOverlay.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/SkillTables.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr int kFinishPriceOption = 25;
// A closed slot 1 shows a rank requirement where the later slots show a price and an open button.
constexpr int kLevelledSlot = 1;
constexpr int kFirstBoughtSlot = 2;
constexpr float kSlotStep = 320;
constexpr float kSlotMargin = 10;
constexpr Vec2 kFigureAt{154, 200};
constexpr float kFigureScale = 0.7f;
constexpr Vec2 kFrameAt{159, 240};
constexpr int kFigureZ = 2;
constexpr int kDialogZ = 100;
constexpr float kButtonRest = 1;
constexpr float kBuyWait = 3;
constexpr float kSkillScale = 0.25f;
constexpr int kResultFontSize = 20;
constexpr float kNewLine = 281;
constexpr float kRaisedLine = 236;
constexpr float kNothingX = 341;
constexpr float kFirstSkillX = 360;
constexpr float kSkillStep = 50;
constexpr float kIconOffset = 19;

LogicPlayer& player() { return *LogicPlayer::instance(); }

const TrainElement& seat(int slot) { return TrainTable::instance()->getTrainElement(slot); }

// The value is in tenths of a percent and the division drops the remainder, so 255 reads as 25%.
std::string percentText(int grasp) { return std::to_string(grasp / 10) + '%'; }

// Positions step by 320 after a margin of 10, so slot 2 stands at (650, 10).
Vec2 slotPosition(int slot) {
  return {kSlotMargin + kSlotStep * static_cast<float>(slot), kSlotMargin};
}

// The anchor is the middle of the left edge, so x is where the text begins. showResult relies on
// that when it puts a level directly behind a name.
Label* resultLabel(Node& popup, std::string_view text, Vec2 at) {
  TextStyle style;
  style.font = "cocosui/huakangyuanti.ttf";
  style.size = kResultFontSize;
  Label* label = Label::create(text, style);
  label->setAnchor({0, 0.5f});
  label->setPosition(at);
  popup.addChild(label);
  return label;
}

}  // namespace

bool HeroSkillTrain::init() {
  loadLayout("cocosui/xunlianjineng_1.json");
  m_busy = BusyOverlay::createOn(m_layout.root());
  initUI();
  return true;
}

void HeroSkillTrain::initUI() {
  m_layout.get<ScrollView>("dysv_lingzhou").content().setSize({1640, 485});
  for (int slot = 0; slot < kSlots; ++slot) {
    const PBTrainSlotWraper record = player().getTrain(slot);
    // Only slot 0, and only while it holds a servant, is placed at y 0; the others start at the
    // margin.
    const bool trainingAtFirst = slot == 0 && record.IsOpened != 0 && record.TrainServantIndex >= 0;
    buildSlot(slot, trainingAtFirst ? Vec2{kSlotMargin, 0} : slotPosition(slot));
  }
  m_layout.onTap("dybtn_close", [] { TrainingHall::leave(); });
  m_layout.onTap("dybtn_closebtn", [] { TrainingHall::leave(); });
  TrainingHall::link(m_layout, {{"dyimg_shengji", TrainingHall::feeding},
                                {"dyimg_yiwang", TrainingHall::forgetting}});
  everyFrame([this](float seconds) {
    for (int slot = 0; slot < kSlots; ++slot) {
      // The time is counted per slot from the opening of the screen, and placeSlot carries it
      // over, so a rebuilt slot does not start again from zero.
      m_slots[slot].elapsed += seconds;
      updateTime(slot, m_slots[slot].elapsed);
    }
  });
}

// Replaces whatever widget the slot had. The old root leaves the tree first, otherwise both would
// be drawn on top of each other.
Layout HeroSkillTrain::placeSlot(int slot, std::string_view file, Vec2 position) {
  Slot& state = m_slots[slot];
  if (state.widget) state.widget.root().removeFromParent();
  // Everything but the skills and the elapsed time falls back to its default. The countdown and
  // button pointers must become null here, because they point into the widget that was just
  // removed.
  state = {.skills = state.skills, .elapsed = state.elapsed};
  state.widget = Layout::load(file);
  state.widget.root().setPosition(position);
  m_layout.get<ScrollView>("dysv_lingzhou").content().addChild(&state.widget.root());
  return state.widget;
}

void HeroSkillTrain::showEmpty(int slot, Vec2 position) {
  Widget& widget = placeSlot(slot, "cocosui/xunlianjineng_5.json", position).root();
  // The number is one-based here, so slot 0 carries 1, while the button of a training slot carries
  // the slot itself.
  widget.setUserData(slot + 1);
  UIUtil::onClick(widget, [this, slot] { choose(slot); });
}

// An opened slot is empty when its servant index is negative and in training otherwise. A closed
// slot differs by number: 0 is inert, 1 names the rank that opens it, and 2 and up offer a
// purchase.
void HeroSkillTrain::buildSlot(int slot, Vec2 position) {
  const PBTrainSlotWraper record = player().getTrain(slot);
  // Kept apart from the record because collect and showResult still need the trained servant's
  // index after the answer has changed the record.
  m_servants[slot] = record.TrainServantIndex;
  const TrainElement& row = seat(slot);
  if (record.IsOpened != 0 && record.TrainServantIndex < 0) return showEmpty(slot, position);
  if (record.IsOpened != 0) {
    const Layout widget = placeSlot(slot, "cocosui/xunlianjineng_4.json", position);
    return initHeroUI(slot, widget, record.TrainServantIndex);
  }
  if (slot == 0) {
    // An empty slot that does not react.
    placeSlot(slot, "cocosui/xunlianjineng_5.json", position).root().setTouchable(false);
    return;
  }
  if (slot == kLevelledSlot) {
    const Layout look =
        placeSlot(slot, "cocosui/xunlianjineng_6.json", position).within("Image_8_1");
    look.setText("Label_30_0_2_0", std::to_string(row.RANK) + uiText("ji_kai_qi"));
    look.setText("Label_30_0_2", percentText(row.GRASP) + uiText("ling_wu_ji_neng"));
    return;
  }
  const Layout look = placeSlot(slot, "cocosui/xunlianjineng_7.json", position).within("dyimg_bg");
  look.setText("dylab_zuanshi", std::to_string(row.PRICE) + uiText("zuan_shi_kai_qi"));
  look.setText("dylab_jilv", percentText(row.GRASP) + uiText("ling_wu_ji_neng"));
  // The handler passes on what buy returns, which is 0 when no request went out.
  onPaidTap(look, "dybtn_open", [this, slot] { return buy(slot); });
}

void HeroSkillTrain::initHeroUI(int slot, const Layout& widget, int packIndex) {
  const PBPlayerServantCoreWraper record = player().getServantPack(packIndex);
  const LogicServant servant = player().getServant(packIndex);
  const ModelElement& model = ServantLook::modelOf(record.IdType);
  // Without a figure the slot is still built, with its frame, texts and button.
  if (Armature* figure = ModelStage::createFigure(model, {.scale = kFigureScale, .movement = ""})) {
    figure->setPosition(kFigureAt);
    widget.root().addChild(figure, kFigureZ);
  }
  ImageView* frame = ImageView::create("cocosui/kuang.png");
  frame->setPosition(kFrameAt);
  widget.root().addChild(frame, kFigureZ);

  const Layout look = widget.within("dyimg_bg");
  look.setText("dylab_name", model.NAME);
  ImageView& stone = look.image("dyimg_stone");
  // Stones 1 to 4 show their gem. For other values the icon follows the servant's tone, and a tone
  // without a rank leaves the picture of the layout.
  if (record.Stone >= 1 && record.Stone <= 4) {
    ServantLook::showGem(stone, record.Stone);
  } else if (const ServantLook::Rank* rank = ServantLook::rank(record.Tone)) {
    stone.load(rank->icon);
  }
  look.setText("dylab_levelnum", record.Level);
  look.bar("dypb_lvbar")
      .setPercent(static_cast<int>(
          percentOf(record.CurLevelExp, ServantUtil::getLevelUpExp(record.IdType, record.Level))));

  // The skills as they were before the training, which showResult later compares with the current
  // ones. The first skill serves as the check that they belong to this servant: with {5, 7}
  // stored, {5, 9} now keeps the stored list, while {6, 9} replaces it.
  std::vector<int> old = TrainModule::instance()->getOldSkills(slot);
  const std::vector<int> now = servant.getSkills();
  if (old.empty() || (!now.empty() && old.front() != now.front())) {
    old = now;
    TrainModule::instance()->setOldSkills(old, slot);
  }
  m_slots[slot].skills = old;
  // Only the entries at 1 and 2 have an icon in the widget; entry 0 is not shown. Both -1 and 0
  // mean that there is no skill at that place.
  for (size_t k = 1; k < old.size() && k <= 2; ++k) {
    if (old[k] == -1 || old[k] == 0) continue;
    ImageView& icon = look.image("dyimg_skill" + std::to_string(k));
    icon.load(SkillTable::instance()->getSkillElement(old[k]).ICON);
    icon.setScale(kSkillScale);
  }
  // A non-null countdown is what tells updateTime that the slot is built in training, so the
  // button must be set along with it.
  m_slots[slot].countdown = &look.label("dylab_time");
  const TrainElement& row = seat(slot);
  look.setText("dylab_gailv", percentText(row.GRASP));
  look.setText("dylab_exp", row.EXP);
  Widget& button = look.get("dybtn_sure");
  button.setUserData(slot);
  // The button starts dead, and updateTime wakes it after a second or as soon as the training is
  // over.
  button.setTouchable(false);
  button.setBright(false);
  look.onTap("dybtn_sure", [this, slot] { collect(slot); });
  m_slots[slot].button = &button;
}

void HeroSkillTrain::updateTime(int slot, float elapsed) {
  const PBTrainSlotWraper record = player().getTrain(slot);
  Slot& state = m_slots[slot];
  // A slot rebuilt empty has nothing to count down, whatever its record says.
  if (record.IsOpened == 0 || record.TrainServantIndex == -1 || !state.countdown) return;
  const auto usable = [&state] {
    state.button->setTouchable(true);
    state.button->setBright(true);
  };
  // During training the button works too, since a tap then offers to finish at once.
  if (elapsed > kButtonRest) usable();
  const int remaining = clampedDifference(record.EndTime, player().getServerTime());
  std::string text = "00:00:00";
  if (remaining > 0) {
    text = Countdown::withHours(remaining);
    // collect reads this flag to choose between asking for diamonds and fetching the result.
    state.training = true;
  } else {
    state.training = false;
    usable();
  }
  state.countdown->setText(text);
}

// The overlay is lifted by the timer, not by the answer, and the length is the caller's: buy waits
// three seconds. showResult lifts it sooner.
void HeroSkillTrain::waitForOneSecond(float seconds) {
  m_busy->setEnabled(true);
  after(seconds, [this] { m_busy->setEnabled(false); });
}

void HeroSkillTrain::collect(int slot) {
  // Set before the branch, because the question's callback and the result window find their slot
  // only through it.
  m_current = slot;
  if (m_slots[slot].training) {
    const int price = TableUtil::getOptionalConfig(kFinishPriceOption);
    addChild(UITipLayer::createQuestion(uiText("shi_fou_shi_yong_wu_zuan_shi_qing_ling", price),
                                        this, [this] { notifyBuyQuickTrain(); }),
             kDialogZ);
    return;
  }
  waitForOneSecond(1);
  // Taken before the request, so that the callback can tell whether the answer has changed the
  // record.
  const int servant = m_servants[slot];
  whenAnswered(TrainModule::instance()->checkTrainResult(slot), [this, slot, servant] {
    // Refused: the slot keeps its servant, its countdown and its button.
    if (player().getTrain(slot).TrainServantIndex == servant) return;
    showResult();
  });
}

void HeroSkillTrain::notifyBuyQuickTrain() {
  const int price = TableUtil::getOptionalConfig(kFinishPriceOption);
  // Having exactly the price is enough.
  if (player().MoneyDiamond < price) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("zuan_shi_bu_zu")), kDialogZ);
    return;
  }
  // No callback is needed here. updateTime reads the record each frame, so once the end time has
  // passed the countdown shows zero and the next tap collects.
  TrainModule::instance()->finishTrainServant(m_current);
  waitForOneSecond(1);
}

void HeroSkillTrain::showResult() {
  // At most one result window stands at a time.
  if (m_popup) m_popup->removeFromParent();
  const Layout popup = addLayout("cocosui/jinengtip.json", TouchPriority::Window, kDialogZ);
  m_popup = &popup.root();
  const int slot = m_current;
  const LogicServant servant = player().getServant(m_servants[slot]);
  const TrainElement& row = seat(slot);
  // A servant that has reached the player's level is shown 0 experience: at level 30 with a player
  // of level 30, the row's EXP is not displayed.
  popup.setText("dylab_exps", servant.getLevel() < player().BaseLevel ? row.EXP : 0);

  const std::vector<int> now = servant.getSkills();
  const std::vector<int>& old = m_slots[slot].skills;
  // The old list is the one initHeroUI stored in the slot; the new one comes from the player state
  // after the answer.
  const auto [learnt, raised] = TrainingResult::compare(old, now);
  const auto showLine = [&popup](const std::vector<int>& skills, float y, bool withLevel) {
    Node& root = popup.root();
    if (skills.empty()) return (void)resultLabel(root, uiText("wu"), {kNothingX, y});
    for (size_t k = 0; k < skills.size(); ++k) {
      const SkillElement& skill = SkillTable::instance()->getSkillElement(skills[k]);
      // Skills stand 50 apart, so the second name begins at 410 and its icon is centred 19 to the
      // left, at 391. An empty list gets a single word instead.
      const float x = kFirstSkillX + kSkillStep * static_cast<float>(k);
      ImageView* icon = ImageView::create(skill.ICON);
      icon->setScale(kSkillScale);
      icon->setPosition({x - kIconOffset, y});
      root.addChild(icon);
      Label* name = resultLabel(root, skill.NAME, {x, y});
      if (withLevel) resultLabel(root, uiText("sheng_ji", skill.LV), {x + name->size().width, y});
    }
  };
  showLine(learnt, kNewLine, false);
  showLine(raised, kRaisedLine, true);
  m_busy->setEnabled(false);
  popup.onTap("dybtn_sure", [this] { closeResult(); });
}

void HeroSkillTrain::closeResult() {
  if (m_popup) m_popup->parent()->removeFromParent();
  m_popup = nullptr;
  // Shown empty directly rather than through buildSlot, so the look does not depend on the record.
  // The countdown is null afterwards, which stops updateTime for this slot.
  showEmpty(m_current, {kSlotStep * static_cast<float>(m_current) + kSlotMargin, kSlotMargin});
}

int HeroSkillTrain::buy(int slot) {
  // Slots 0 and 1 are not for sale, and 0 tells the caller that nothing was sent.
  if (slot < kFirstBoughtSlot) return 0;
  if (player().MoneyDiamond < seat(slot).PRICE) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("zuan_shi_bu_zu")), kDialogZ);
    return 0;
  }
  waitForOneSecond(kBuyWait);
  Widget& button = m_slots[slot].widget.get("dybtn_open");
  // The button is disabled until the answer; the rebuild then replaces it with the whole widget,
  // so nothing has to enable it again.
  button.setTouchable(false);
  button.setBright(false);
  const int sent = TrainModule::instance()->openTrainSlot(slot);
  whenAnswered(sent, [this, slot] {
    // Rebuilt from the record: open and empty when bought, closed with its price when refused.
    buildSlot(slot, {kSlotStep * static_cast<float>(slot), 0});
  });
  return sent;
}

void HeroSkillTrain::choose(int slot) {
  SelSkillHero* picker = SelSkillHero::create();
  // The picker learns the slot and this layer before it becomes the active layer.
  picker->setPtSlotLayer(this);
  picker->setSlot(slot);
  GameMainScene::switchActiveLayer(picker);
}
