/*
 * Builds the field and stands between the rules and the figures. `loadField` comes first, then
 * `addRoleLayer`, which opens the gate `m_showing`; from then on each event goes to the role
 * layer, and some also change the skill name or the portraits' owner through `onFallen`.
 * `stopShowing` and `onExit` close the gate, and events that arrive later are dropped without
 * touching the figures. The role layer must have been added before either of these is called.
 */
#include "Classes/screens/battle/BattleSceneBase.h"

#include "Classes/screens/battle/BattleContent.h"
#include "Classes/screens/battle/RoleLayerBase.h"
#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/battle/BattleHero.h"
#include "engine/Content.h"

using namespace engine;

namespace {

/// By seat.
constexpr std::string_view kSeatMarkers[] = {
    "Image_75_2", "Image_75_3", "Image_75_4", "Image_75",   "Image_75_0", "Image_75_1",
    "Image_83",   "Image_83_1", "Image_83_3", "Image_83_0", "Image_83_2", "Image_83_4"};

constexpr int kRoleLayerZ = 10;
constexpr int kHiddenDimmingZ = 100;
constexpr float kDimmingSeconds = 0.5f;
constexpr int kSkillFrameGap = 20;
constexpr float kSkillNameScale = 0.8f;
constexpr int kAlways = 100;

// An `EXCLUSION` of 1 keeps a skill's name off the bar.
bool hasNameToShow(const SkillInfo& skill) { return skill.skill.EXCLUSION != 1; }

}  // namespace

void BattleSceneBase::loadField(std::string_view layoutFile, std::string_view background) {
  loadLayout(layoutFile, TouchPriority::Dialog);
  m_layout.setImage("dyimg_Bg", background);
  // The markers only tell where the seats are. Hidden, they still give `seatPlaces` their
  // positions.
  for (const std::string_view marker : kSeatMarkers) m_layout.setVisible(marker, false);
  // Kept before the next call, which already uses the pointer, as does the frame callback below.
  m_dimming = &m_layout.get("dyimg_back");
  SetShowBackImg(false, kHiddenDimmingZ);
  hideSkillName();
  addSkillButtons();
  everyFrame([this](float seconds) { fadeDimming(seconds); });
}

SeatPlaces BattleSceneBase::seatPlaces() const {
  SeatPlaces places;
  for (size_t seat = 0; seat < places.size(); ++seat) {
    places[seat] = m_layout.get(kSeatMarkers[seat]).position();
  }
  return places;
}

void BattleSceneBase::preload(const BattleState& state) {
  // The member keeps what was loaded for as long as this layer lives.
  m_preloaded = preloadContent(battleContent(state));
}

void BattleSceneBase::addRoleLayer(RoleLayerBase* roles) {
  m_roleLayer = roles;
  // Added as a child here, so a derived class must not add it again.
  addChild(roles, kRoleLayerZ);
  m_showing = true;
}

void BattleSceneBase::stopShowing() {
  m_showing = false;
  m_roleLayer->stopPlayback();
}

void BattleSceneBase::onExit() {
  m_showing = false;
  m_roleLayer->removeAllMartyr();
  Content::purgeCaches();
}

// The portraits.

void BattleSceneBase::addSkillButtons() {
  Widget& panel = m_layout.get("dypan_skill");
  // The frame from the layout serves the first fighter and is the pattern that the others are
  // cloned from.
  const Layout firstFrame = m_layout.within("dyimg_bg_skill");
  const int width = static_cast<int>(firstFrame.root().size().width);
  const int pitch = width + kSkillFrameGap;

  int count = 0;
  for (int seat = 0; seat < battle_seats::kPerSide; ++seat) {
    // An empty seat leaves no gap: with fighters in seats 0 and 2, the second frame stands right
    // beside the first. The seat's button stays null.
    if (fighterAt(seat).isEmptySeat()) continue;
    const Layout frame = count == 0 ? firstFrame : firstFrame.clone();
    if (count > 0) {
      // Only clones are moved and added, as the first frame is already in its place.
      frame.root().setX(static_cast<float>(count * pitch));
      panel.addChild(&frame.root());
    }
    m_skillButtons[seat] = &frame.image("dyimg_skill");
    showPortrait(seat);
    ++count;
  }
  // Shifts the panel left by about half the row. Three frames 100 wide have a pitch of 120, which
  // gives 180 - 50 = 130.
  const int halfRow = count * pitch / 2 - width / 2;
  panel.setX(kStageCenter.x - static_cast<float>(halfRow));
}

ImageView* BattleSceneBase::skillButton(int seat) const {
  // Both tests guard the array, which has room for the left side only.
  return seat >= 0 && battle_seats::isLeft(seat) ? m_skillButtons[seat] : nullptr;
}

void BattleSceneBase::showPortrait(int seat) {
  ImageView* button = skillButton(seat);
  // A seat that is empty keeps its button as it was.
  if (!button || fighterAt(seat).isEmptySeat()) return;
  button->setTag(seat);
  button->load(fighterAt(seat).getShowHead());
  button->setVisible(true);
}

// The field.

void BattleSceneBase::setVisibleSkillName(std::string_view name) {
  Widget& bar = m_layout.get("skillchar_bottom");
  bar.setVisible(true);
  bar.setScale(kSkillNameScale);
  m_layout.setText("skillname", name);
}

void BattleSceneBase::hideSkillName() { m_layout.setVisible("skillchar_bottom", false); }

void BattleSceneBase::SetShowBackImg(bool show, int z) {
  m_dimming->setVisible(show);
  m_dimming->setZ(z);
}

void BattleSceneBase::fadeDimming(float seconds) {
  if (!m_dimming->isVisible()) return;
  // Counts only while the dimming is visible, so a single showing lasts just over half a second.
  // Showing it again meanwhile does not restart the count.
  m_dimmedSeconds += seconds;
  if (m_dimmedSeconds <= kDimmingSeconds) return;
  m_dimming->setVisible(false);
  m_dimmedSeconds = 0;
}

void BattleSceneBase::shake() { UIUtil::setShake(*this, 0, {0, 0}, kAlways); }

// Events.

void BattleSceneBase::doAniAction(int caster, std::span<const int> targets, const SkillInfo& skill,
                                  bool handSkill) {
  if (!m_showing) return;
  // The role layer takes a list of its own, since the span only borrows the caller's seats.
  m_roleLayer->doAniAction(caster, {targets.begin(), targets.end()}, skill, handSkill);
  // A skill that is passive or keeps its name hidden also clears the bar, so the name of the skill
  // before does not stay beside the wrong action.
  hasNameToShow(skill) && !isPassive(skill) ? setVisibleSkillName(skill.skill.NAME)
                                            : hideSkillName();
}

void BattleSceneBase::doRecoverHPAction(int source, int target, int amount,
                                        const SkillInfo& skill) {
  if (!m_showing) return;
  m_roleLayer->doRecoverHPAction(source, target, amount, skill);
  // Unlike in `doAniAction`, a passive that heals is named.
  hasNameToShow(skill) ? setVisibleSkillName(skill.skill.NAME) : hideSkillName();
}

void BattleSceneBase::doHeroDead(int seat) {
  // A fighter who still has a soul is not shown falling, and `onFallen` is not told, so the button
  // stays.
  if (!m_showing || fighterAt(seat).hasSoul()) return;
  // The figures hear of the death first, then the derived scene adjusts its controls.
  m_roleLayer->doDeadAction(seat);
  onFallen(seat);
}

void BattleSceneBase::pauseServant(const std::vector<int>& seats) {
  if (m_showing) m_roleLayer->pauseServant(seats);
}

void BattleSceneBase::resumeServant() {
  if (m_showing) m_roleLayer->resumeServant();
}

void BattleSceneBase::doStateDamageAction(int, int target, int amount, const SkillInfo& skill) {
  // The source is dropped here, because the role layer shows such damage at the target alone.
  if (m_showing) m_roleLayer->doStateDamageAction(target, amount, skill);
}

void BattleSceneBase::doDamageAction(int, int target, int amount, const SkillInfo& skill) {
  if (m_showing) m_roleLayer->doDamageAction(target, amount, skill);
}

void BattleSceneBase::doDoubleDamageAction(int attacker, int target, int, const SkillInfo& skill) {
  // The amount is not passed on; the role layer gets just the two seats and the skill.
  if (m_showing) m_roleLayer->doDoubleDamageAction(attacker, target, skill);
}

void BattleSceneBase::doCritAction(int target, const SkillInfo& skill) {
  if (m_showing) m_roleLayer->doCritAction(target, skill);
}

void BattleSceneBase::doMissAction(int target, const SkillInfo& skill) {
  if (m_showing) m_roleLayer->doMissAction(target, skill);
}

void BattleSceneBase::doStateChange(int seat, int state) {
  // This form carries a bare state for one seat; the overload below carries the skill and who set
  // it.
  if (m_showing) m_roleLayer->doStateChange(seat, state);
}

void BattleSceneBase::doStateChange(int setter, int target, const SkillInfo& skill) {
  if (m_showing) m_roleLayer->doStateChange(setter, target, skill);
}

void BattleSceneBase::doStateRecoverHPAction(int source, int target, int amount,
                                             const SkillInfo& skill) {
  if (m_showing) m_roleLayer->doStateRecoverHPAction(source, target, amount, skill);
}

void BattleSceneBase::doChangeHero(int code) {
  if (m_showing) m_roleLayer->doChangeHero(code);
}

void BattleSceneBase::doStoneRestrain(int attackerStone) {
  if (m_showing) m_roleLayer->doStoneRestrain(attackerStone);
}
