/*
 * Plays a scripted battle from the rows of `NGbattleTable`. The first rows, one for each seat,
 * fill the seats; the later ones are performed one by one from the frame callback. Each frame asks
 * the role layer whether its countdown has run out, and a yes has already moved `m_step` on
 * through `setcurStepFunc`, so the row performed is the new one. Dialog and finger steps set the
 * countdown and a tap cuts it short, which makes the role layer's countdown the only clock of the
 * script.
 */
#include "Classes/screens/battle/BattleFieldEVELayer.h"

#include <algorithm>
#include <charconv>

#include "Classes/ui/guide/GuideFinger.h"
#include "cscommon/battle/SelTargetPolicy.h"
#include "cscommon/servant/ServantUtil.h"

using namespace battle_seats;
using namespace engine;

namespace {

/// A step's `TYPE1`.
enum class StepKind { Dialog = 2, Attack = 3, Finger = 4, End = 5 };

// The same seed every time, so the random part of target selection starts alike in each showing.
constexpr uint32_t kSeed = 11;
/// How long the script waits for the player's touch.
constexpr float kPatienceSeconds = 10;
constexpr float kWaitIsOver = -5;
constexpr int kDialogZ = 20;
constexpr int kFingerZ = 100;

const NGbattleElement& stepRow(int step) {
  return NGbattleTable::instance()->getNGbattleElement(step);
}

/// 0 for "nil".
int numberIn(std::string_view column) {
  int number = 0;
  // Text that does not begin with a number, or one too large for an int, leaves `number` at its 0.
  // "12" gives 12.
  std::from_chars(column.data(), column.data() + column.size(), number);
  return number;
}

}  // namespace

bool BattleFieldEVELayer::init() {
  // Has to come before `loadField`, which asks `fighterAt` for each left seat to build the
  // portraits.
  seatFighters();
  m_random.reset(kSeed);
  loadField("cocosui/battlefield_EVE.json", "mapbg/brannocfield.png");
  m_roles = BattleRoleEVELayer::create(seatPlaces(), *this, *this);
  addRoleLayer(m_roles);

  m_dialog = addLayout("cocosui/guidedialog_2.json", TouchPriority::Dialog, kDialogZ);
  m_dialog.onTap("backimage", [this] {
    hideDialog();
    endWait();
  });
  hideDialog();
  return true;
}

void BattleFieldEVELayer::seatFighters() {
  std::array<PBPlayerServantCoreWraper, kCount> records;
  for (int seat = 0; seat < kCount; ++seat) {
    // Rows count from 1 and seats from 0, so seat 0 reads row 1.
    records[seat] = ServantUtil::getInitServant(numberIn(stepRow(seat + 1).TYPE2), 0);
  }
  for (int leftSeat = 0; leftSeat < kPerSide; ++leftSeat) {
    for (const int seat : {leftSeat, leftSeat + kPerSide}) {
      m_fighters[seat].reset(records[seat], nullptr, seat);
      m_fighters[seat].setIndex(seat);
    }
  }
}

BattleSide BattleFieldEVELayer::sideOf(int seat) {
  BattleSide side;
  // `seat - withinSide(seat)` is the first seat of the side. With six a side, seat 9 is fourth in
  // its own, so the side starts at 6.
  for (int i = 0; i < kPerSide; ++i) side[i] = &m_fighters[seat - withinSide(seat) + i];
  return side;
}

void BattleFieldEVELayer::openScheduleUpdate() {
  everyFrame([this] {
    // The order matters: `isActionOver` advances `m_step` when it answers true, so it is asked
    // last, once the figures are ready, and before the row is looked up.
    if (m_roles->getInitRoleFinish() && m_roles->isActionOver()) perform(stepRow(m_step));
  });
}

void BattleFieldEVELayer::perform(const NGbattleElement& step) {
  switch (StepKind{step.TYPE1}) {
    case StepKind::Dialog:
      setDialogString(step.TYPE2, step.TYPE3, step.TYPE4);
      m_roles->setCuntDownActionTime(kPatienceSeconds);
      break;
    case StepKind::Attack:
      // A dialog whose time ran out without a tap is still on the screen here.
      hideDialog();
      attack(step.TYPE4, numberIn(step.TYPE3));
      break;
    case StepKind::Finger:
      initHand(numberIn(step.TYPE3));
      m_roles->setCuntDownActionTime(kPatienceSeconds);
      break;
    case StepKind::End: m_logicFinished = true; break;
  }
}

void BattleFieldEVELayer::attack(int seat, int castKind) {
  if (seat < 0 || seat >= kCount) return;
  // Asked of a copy, so that the fighter's cast plan stays at its first turn.
  BattleHero attacker = m_fighters[seat];
  const SkillInfo& skill = attacker.getAtkCastSkill(castKind);
  // `kCount - 1 - seat` always lies on the other side: of twelve seats, 2 gives 9 and 9 gives 2.
  const BattleTargets targets = SelTargetPolicy::selTarget(
      m_random, policyOf(skill), withinSide(seat), sideOf(seat), sideOf(kCount - 1 - seat));

  std::vector<int> seats(targets.size());
  std::ranges::transform(targets, seats.begin(), &BattleHero::getIndex);
  doAniAction(seat, seats, skill, false);
}

void BattleFieldEVELayer::setDialogString(std::string_view text, std::string_view portrait,
                                          int side) {
  if (text.empty() || portrait.empty()) return;
  const bool onLeft = side == 0;
  m_dialog.root().setEnabled(true);
  m_dialog.setVisible("dyimg_left", onLeft);
  m_dialog.setVisible("dyimg_right", !onLeft);
  m_dialog.setImage(onLeft ? "dyimg_left" : "dyimg_right", portrait);
  m_dialog.setText("textlabel", text);
}

void BattleFieldEVELayer::hideDialog() { m_dialog.root().setEnabled(false); }

void BattleFieldEVELayer::initHand(int seat) {
  ImageView* button = skillButton(seat);
  // Without a button no finger appears, and the step lasts until its countdown runs out.
  if (!button) return;
  GuideFinger::pointAt(*button, {0, 0}, kFingerZ);
  button->onTap([this, button] {
    GuideFinger::removeFrom(*button);
    button->setTouchable(false);
    endWait();
  });
}

void BattleFieldEVELayer::endWait() { m_roles->setCuntDownActionTime(kWaitIsOver); }
