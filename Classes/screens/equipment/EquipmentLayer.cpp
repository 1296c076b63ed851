/*
 * Runs the equipment hub, where one selected servant drives everything on show. `showServant`
 * fills `m_entries` and the grid in the same order, so a grid position is also an index into
 * `m_entries`; the chosen entry's pack index then feeds the figure, the texts and the slots. The
 * forge and strengthening screens are laid over the hub as children while its own layout is
 * hidden. They hold a pointer back to it, and their closing calls `showEquipment`, which uncovers
 * the layout and reads the servant afresh.
 */
#include "Classes/screens/equipment/EquipmentLayer.h"

#include "Classes/screens/equipment/EquipmentForgeLayer.h"
#include "Classes/screens/equipment/EquipmentStrengthenLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/HeadPortrait.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"

using namespace engine;

namespace {

constexpr size_t kRowsPerBounce = 4;
constexpr Size kPortraitSize{108, 130};
constexpr float kModelScale = 1.5f;

constexpr std::string_view kJobIcons[] = {
    "cocosui/jobicon/zj_jian.png",     "cocosui/jobicon/zj_qiang.png",
    "cocosui/jobicon/zj_gong.png",     "cocosui/jobicon/zj_qibing.png",
    "cocosui/jobicon/zj_anshazhe.png", "cocosui/jobicon/zj_fazhang.png",
    "cocosui/jobicon/zj_fuzi.png"};

}  // namespace

bool EquipmentLayer::init() {
  loadLayout("cocosui/zb.json");
  m_layout.onTap("dybtn_dz", [this] { menuDuanZaoEvent(); });
  m_layout.onTap("dybtn_qh", [this] { menuForgetEvent(); });
  m_layout.onTap("dybtn_SecretShop", [this] { switchToShop(); });
  m_layout.onTap("dybtn_quit", [this] { menuCloseEvent(); });

  m_stage = ModelStage::createAt(m_layout.get("dyimg_heromodel"),
                                 {.sizeFactor = kModelScale, .turn = false});
  m_slots.attach(m_layout, "dyimg_zb_icon{}", "dyimg_zb_bg{}", EquipmentRules::kSlotCount);
  ListView& list = m_layout.list("dylv_herolist1");
  m_grid.attach(list, {PagedGrid::columnsOf(list), kRowsPerBounce, kPortraitSize},
                [this](size_t position) { menuSelectServantEvent(position); });

  showServant();
  isSetVisible();
  return true;
}

void EquipmentLayer::showServant() {
  m_entries = Roster::list({.order = cmp});
  m_grid.fill(m_entries.size(),
              [this](size_t index) { return HeadPortrait::create(m_entries[index])->asCell(); });
  m_position = 0;
  // An empty roster leaves `kNobody` here, which the drawing methods and both screen openers test
  // before they look a servant up.
  m_packIndex = m_entries.empty() ? Roster::kNobody : m_entries.front().servant.getPackIndex();
  m_grid.select(0);
  upDateLeftArmation();
  showEquipment();
}

void EquipmentLayer::menuSelectServantEvent(size_t position) {
  // A repeated or out-of-range position reloads nothing; it only sets the grid's selection back to
  // the current one.
  if (position == m_position || position >= m_entries.size()) return m_grid.select(m_position);
  m_position = position;
  m_packIndex = m_entries[position].servant.getPackIndex();
  upDateLeftArmation();
  showEquipment();
}

void EquipmentLayer::upDateLeftArmation() {
  if (m_packIndex == Roster::kNobody) return;
  const auto servant = LogicPlayer::instance()->getServantPack(m_packIndex);
  const HeroElement& hero = ServantLook::heroOf(servant.IdType);
  const ModelElement& model = ServantLook::modelOf(servant.IdType);
  m_layout.setText("dyatl_atk", servant.Atk);
  m_stage->showModel(model);
  m_layout.setText("dylab_heroname", hero.NAME);
  m_layout.setText("dylab_herodes", hero.TEXT);
  // JOB counts from 1 and the icons from 0, so job 1 takes the first icon and job 7 the last. A
  // job outside that range keeps the image already there.
  if (model.JOB >= 1 && model.JOB <= std::ssize(kJobIcons)) {
    m_layout.setImage("dyimg_herojob", kJobIcons[model.JOB - 1]);
  }
}

void EquipmentLayer::showEquipment() {
  // Comes before the test for nobody, so that the hub reappears after `cover` even when there is
  // no servant to draw.
  m_layout.root().setVisible(true);
  if (m_packIndex == Roster::kNobody) return;
  const auto servant = LogicPlayer::instance()->getServantPack(m_packIndex);
  // Strengthening raises the attack too.
  m_layout.setText("dyatl_atk", servant.Atk);
  m_slots.show(servant);
}

void EquipmentLayer::menuDuanZaoEvent() {
  if (m_packIndex == Roster::kNobody) return;
  EquipmentForgeLayer* forge = EquipmentForgeLayer::create(m_packIndex);
  // Must be set for the return to work: on closing, the workshop calls `showEquipment` only when
  // it has a hub.
  forge->setEquipmentLayer(this);
  cover(forge);
}

void EquipmentLayer::menuForgetEvent() {
  if (m_packIndex == Roster::kNobody) return;
  EquipmentStrengthenLayer* strengthen = EquipmentStrengthenLayer::create(m_packIndex);
  strengthen->setEquipmentLayer(this);
  cover(strengthen);
}

void EquipmentLayer::switchToShop() { GameMainScene::switchActiveLayer(Screens::materialShop()); }

void EquipmentLayer::menuCloseEvent() { GameMainScene::switchActiveLayer(Screens::hub()); }

void EquipmentLayer::cover(Node* screen) {
  // The screen becomes a child of this layer and not of the layout's root; hiding the root would
  // otherwise hide the new screen with it.
  addChild(screen);
  m_layout.root().setVisible(false);
}
