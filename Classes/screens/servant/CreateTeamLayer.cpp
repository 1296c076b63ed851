/*
 * Edits a line-up on the screen: the slot panels hold the team, and formation() reads it back from
 * them whenever a rule is asked. A tap on a head in the list adds or removes a servant, while a
 * drag between slots moves one or swaps two; adding and moving ask Formation first. The team goes
 * to PlayerModule in saveAndExit(), which then leaves for the hub after a short delay.
 */
#include "Classes/screens/servant/CreateTeamLayer.h"

#include <algorithm>

#include "Classes/player/PlayerModule.h"
#include "Classes/screens/servant/LineUpPanel.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/HeadPortrait.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/tables/PlayerTables.h"

using namespace engine;

namespace {

// A button's number is not its job: dybtn_job2 lists job 4 and dybtn_job3 job 2, so go by the
// value beside the name.
constexpr TabBar::Tab kJobTabs[] = {
    {"dybtn_joball", Roster::kAllJobs},
    {"dybtn_job1", 1},
    {"dybtn_job2", 4},
    {"dybtn_job3", 2},
    {"dybtn_job4", 3},
    {"dybtn_job5", 6},
    {"dybtn_job6", 5},
    {"dybtn_job7", 7},
};

constexpr int kSlotCount = std::tuple_size_v<LogicPlayer::LineUp>;
/// Wide enough that the ninth head is cut off, which shows that the list goes on.
constexpr PagedGrid::Shape kListShape{.across = 1, .linesPerPage = 9, .cell = {115, 130}};

constexpr int kDragLift = 10;
constexpr int kOverlayZ = 100;
constexpr Size kTipMargin{10, 5};
constexpr float kTipSeconds = 2;
constexpr float kExitSeconds = 0.7f;

}  // namespace

bool CreateTeamLayer::init() {
  m_group = LogicPlayer::instance()->BattleArrayActive;
  loadLayout("cocosui/biandui.json");
  m_overlay = addLayout("cocosui/biandui_kezhi.json", TouchPriority::Screen, kOverlayZ);

  m_layout.onTap("dybtn_close", [this] { saveAndExit(); });
  m_layout.onTap("dyimg_kezhi", [this] { showRestrainInfo(); });
  m_jobTabs.attach(m_layout, kJobTabs, [this](int job) { initHeroBags(job); });
  m_list.attach(m_layout.list("dylv_herolist"), kListShape,
                [this](size_t index) { toggleHero(*m_heads[index]); });

  // The order matters: the panels must exist before the saved servants are put into them, and the
  // list then reads the filled slots to know who is in the line-up.
  initLineUp();
  initStartHeros();
  initHeroBags(Roster::kAllJobs);
  isSetVisible();
  return true;
}

void CreateTeamLayer::onEnter() {
  UIBaseGuideLayer::onEnter();
  // Ahead of the widgets, to follow a finger that one of them has taken.
  setTouchEnabled(true);
  setTouchPriority(std::min(touchPriority(), TouchPriority::Window));
}

int CreateTeamLayer::getHeroNumber() {
  // A type of -1 marks an empty place, so the size of the pack would count too many.
  return static_cast<int>(
      std::ranges::count_if(LogicPlayer::instance()->ServantPack,
                            [](const auto& servant) { return servant.IdType != -1; }));
}

// The result is a snapshot and has to be asked for again after a slot changes. Its limits follow
// the player's BaseLevel.
Formation CreateTeamLayer::formation() const {
  const MasterElement& master =
      MasterTable::instance()->getMasterElement(LogicPlayer::instance()->BaseLevel);
  Formation formation{.slots = {}, .fieldLimit = master.DEP, .benchLimit = master.ALT};
  std::ranges::transform(m_slots, formation.slots.begin(), &LineUpPanel::getServantIndex);
  return formation;
}

// The slots

void CreateTeamLayer::initLineUp() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    auto* panel = LineUpPanel::create(m_layout, formatText("dyimg_lineUp%d", slot + 1),
                                      formatText("dyimg_respond%d", slot + 1));
    panel->setLineUpIndex(slot);
    // The panel only reports the start of a drag; the moves and the end arrive through the layer's
    // own touch methods.
    panel->getImageIcon()->onTouch([this, slot](Widget&, TouchPhase phase) {
      if (phase == TouchPhase::Began) exchangeHeroServant(slot);
    });
    addChild(panel);
    m_slots.push_back(panel);
  }
}

void CreateTeamLayer::initStartHeros() {
  const LogicPlayer::LineUp lineUp = LogicPlayer::instance()->getBattleArray(m_group);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (lineUp[slot] != Roster::kNobody) createAddHero(slot, lineUp[slot]);
  }
}

void CreateTeamLayer::createAddHero(int slot, int packIndex) {
  const ModelElement& model =
      ServantLook::modelOf(LogicPlayer::instance()->getServantPack(packIndex).IdType);
  Armature* figure = ModelStage::createFigure(model);
  // The figure is a child of the layer and not of its panel, so dragTo() can place it in the
  // layer's coordinates.
  addChild(figure);
  m_slots[slot]->addHeroServant({packIndex, ModelStage::exportFile(model), figure});
}

void CreateTeamLayer::removeHero(int slot) {
  selectArmatureInfo servant = m_slots[slot]->removeHeroServant();
  UIUtil::removeExportJson(servant.exportFile, servant.armature);
}

void CreateTeamLayer::freeMemory() {
  for (int slot = 0; slot < kSlotCount; ++slot) removeHero(slot);
}

// The list

void CreateTeamLayer::initHeroBags(int job) {
  // The line-up comes from the slots, not from the saved team, so unsaved changes stay marked when
  // the tab changes. m_heads has to follow the order of m_entries, as a tap on cell 3 toggles
  // m_heads[3].
  m_entries = Roster::list({.job = job, .lineUp = formation().slots});
  m_heads.clear();
  m_list.fill(m_entries.size(), [this](size_t index) {
    HeadPortrait* head = m_heads.emplace_back(HeadPortrait::create(m_entries[index]));
    return PagedGrid::Cell{.root = head, .touchArea = head->getHeadImage()};
  });
}

void CreateTeamLayer::toggleHero(HeadPortrait& head) {
  const int packIndex = head.getServantInBagIndex();
  if (packIndex == Roster::kCaptain) return showRefusal(Formation::Refusal::FixedServant);

  if (const std::optional<int> slot = formation().slotOf(packIndex)) {
    removeHero(*slot);
    head.setInBattle(false);
    return;
  }
  const Formation::Placement placement = formation().placeNewcomer();
  // The two are checked apart: a placement with both a refusal and a slot shows the tip and still
  // adds the servant.
  if (placement.refusal) showRefusal(*placement.refusal);
  if (!placement.slot) return;
  createAddHero(*placement.slot, packIndex);
  head.setInBattle(true);
}

// Dragging

void CreateTeamLayer::exchangeHeroServant(int slot) {
  if (m_drag || !m_slots[slot]->getIsHaveServant()) return;
  m_drag = Drag{.origin = slot};
  if (Armature* figure = m_slots[slot]->getHeroArmature().armature) {
    figure->setZ(figure->z() + kDragLift);
  }
}

void CreateTeamLayer::onTouchMoved(const Touch& touch) {
  if (m_drag) dragTo(touch.position);
  UIBaseGuideLayer::onTouchMoved(touch);
}

void CreateTeamLayer::onTouchEnded(const Touch& touch) {
  if (m_drag) changeTeam(endDrag());
  UIBaseGuideLayer::onTouchEnded(touch);
}

void CreateTeamLayer::onTouchCancelled(const Touch&) {
  if (m_drag) endDrag();
}

void CreateTeamLayer::dragTo(Vec2 point) {
  if (Armature* figure = m_slots[m_drag->origin]->getHeroArmature().armature) {
    figure->setPosition(toLocal(point));
  }
  // Only this flag is reset; target keeps the last slot crossed. Letting go beside the slots after
  // crossing slot 3 leaves target at 3 and the flag false, so changeTeam() moves nobody.
  m_drag->isOverTarget = false;
  for (const LineUpPanel* panel : m_slots) {
    if (!panel->hitText(point)) continue;
    m_drag->target = panel->getLineUpIndex();
    m_drag->isOverTarget = true;
  }
  for (LineUpPanel* panel : m_slots) {
    panel->setSelectState(m_drag->isOverTarget && panel->getLineUpIndex() == m_drag->target);
  }
}

CreateTeamLayer::Drag CreateTeamLayer::endDrag() {
  const Drag drag = *std::exchange(m_drag, std::nullopt);
  for (LineUpPanel* panel : m_slots) panel->setSelectState(false);
  LineUpPanel& origin = *m_slots[drag.origin];
  // The drag has moved and raised the figure; putting the servant into its slot anew is meant to
  // bring it home, also when no move follows.
  origin.addHeroServant(origin.removeHeroServant());
  return drag;
}

void CreateTeamLayer::changeTeam(const Drag& drag) {
  if (!drag.target) return;
  const auto refusal = formation().refusalToMove(drag.origin, *drag.target);
  // The captain is warned off the bench even when he was only carried across it.
  if (refusal == Formation::Refusal::FixedServant) return showRefusal(*refusal);
  if (!drag.isOverTarget || drag.target == drag.origin) return;
  if (refusal) return showRefusal(*refusal);

  LineUpPanel& origin = *m_slots[drag.origin];
  LineUpPanel& target = *m_slots[*drag.target];
  // The dragged servant waits in a local, so each panel is emptied before it is filled. Dragging A
  // from slot 1 onto B in slot 4 leaves B in 1 and A in 4; if slot 4 was empty, slot 1 ends up
  // empty.
  selectArmatureInfo dragged = origin.removeHeroServant();
  origin.addHeroServant(target.removeHeroServant());
  target.addHeroServant(std::move(dragged));
}

// Telling the player, and leaving

void CreateTeamLayer::showRestrainInfo() {
  Widget& chart = m_overlay.get("dyimg_recommend");
  chart.setVisible(!chart.isVisible());
}

void CreateTeamLayer::showRefusal(Formation::Refusal refusal) {
  if (const std::string_view key = formation().tipKey(refusal); !key.empty()) showTip(key);
}

void CreateTeamLayer::showTip(std::string_view key) {
  Label& label = m_overlay.label("team_tip");
  label.setText(uiText(key));
  m_overlay.image("team_tip_background")
      .setFixedSize(
          {label.size().width + kTipMargin.width, label.size().height + kTipMargin.height});
  m_overlay.setVisible("team_tip_box", true);
  // Without this, a tip shown 1.5 seconds after another would vanish after half a second, when the
  // first one's timer ran out.
  cancel(m_tipTimer);
  m_tipTimer = after(kTipSeconds, [this] { m_overlay.setVisible("team_tip_box", false); });
}

void CreateTeamLayer::saveAndExit() {
  const LogicPlayer& player = *LogicPlayer::instance();
  const Formation team = formation();
  if (team.isEmpty() && m_group == player.BattleArrayActive) {
    const std::string text = uiText("kong_bian_dui_bu_ke_she_zhi_wei_mo_ren_bian_dui");
    return addChild(UITipLayer::createTip(UITipLayer::Kind::OkCancel, text), kOverlayZ);
  }

  // When the captain stands in no slot, the number already stored for this line-up is kept.
  const int captain = team.slotOf(Roster::kCaptain).value_or(player.getCaptainNum(m_group));
  PlayerModule::instance()->setBattleArray(m_group, captain, team.slots);
  showTip("dang_qian_bian_dui_bao_cun_cheng_gong");
  // A change made from here on would be lost.
  touchGroup()->setTouchEnabled(false);
  after(kExitSeconds, [] { GameMainScene::switchActiveLayer(Screens::hub()); });
}
