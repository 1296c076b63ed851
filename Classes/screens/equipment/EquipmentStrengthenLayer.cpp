/*
 * Shows what one more level brings to the selected piece and sends the request to strengthen it.
 * The workshop base drives the screen: choosing a slot or redrawing ends in
 * `showEquipmentInfomation`, which fills the stats, the price and the materials. `m_materialType`
 * ties the materials to the request, as it decides the chance shown, the refusal check and what is
 * sent. A normal strengthening goes through `startRequest` and comes back in `onAnswered`; the one
 * to the top level waits for its own answer and then redraws.
 */
#include "Classes/screens/equipment/EquipmentStrengthenLayer.h"

#include <fmt/format.h>

#include "Classes/framework/Log.h"
#include "Classes/modules/EquipmentModule.h"
#include "Classes/screens/equipment/EquipmentLayer.h"
#include "Classes/ui/guide/GuideFinger.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/protocol/Requests.h"

using namespace engine;

namespace {

// Indexed by material type, like the counts below: 0 is the piece's own material, 1 the copies of
// the slot's item.
constexpr std::string_view kMaterialImages[] = {"dyimg_need_matrial", "dyimg_matrial2_icon"};
constexpr std::string_view kMaterialCounts[] = {"dylab_cost_material_num",
                                                "dylab_cost_material2_num"};

const LogicPlayer& player() { return *LogicPlayer::instance(); }

}  // namespace

bool EquipmentStrengthenLayer::init(int servantPackIndex) {
  m_marker = Armature::create("cocosui/qiandaotx.ExportJson", "qiandaotx");
  m_marker->play("Animation1");
  initWorkshop(servantPackIndex, {.layout = "cocosui/qianghua.json",
                                  .iconFormat = "dyimg_equipicon_{}",
                                  .frameFormat = "dyimg_equipkuang_{}",
                                  .slotMarker = "dyimg_equip_selected",
                                  .close = "dybtn_colse",
                                  .effectFile = "cocosui/lztx/zbqh.ExportJson",
                                  .effectArmature = "zbqh",
                                  .notYetOpen = {"dyimg_jinjie", "dyimg_xidi"},
                                  .ownTab = "dyimg_duanzao"});
  // The marker needs its parent before `showEquipment` runs, because choosing a material places it
  // in that parent's coordinates.
  m_layout.get("dyimg_bk").addChild(m_marker);
  m_layout.setVisible("dyimg_matrial_select", false);
  m_layout.onTap("dybtn_strengthen", [this] { menuStrengthenEvent(); });
  m_layout.onTap("dybtn_all_strengthen", [this] { strengthenToTheTop(); });
  for (int type = 0; type < std::ssize(kMaterialImages); ++type) {
    m_layout.onTap(kMaterialImages[type], [this, type] { menuShowMaterialInfoEvent(type); });
  }
  showEquipment();
  isSetVisible();
  return true;
}

void EquipmentStrengthenLayer::showEquipmentInfomation(const Piece& piece) {
  const int slot = selectedSlot();
  m_layout.setText("dylab_equip_desc", EquipmentRules::slotText(servant().IdType, slot));
  showPieceHeader(piece, slot, piece.IdType);

  // Both records come from the table functions, so their difference is purely the gain of the next
  // step.
  const Piece now = EquipmentRules::statsAt(piece.IdType, piece.Level);
  const Piece after = EquipmentRules::nextLevelStats(piece);
  // A stat of 120 that rises to 135 reads "135(+15)" in the second column; where no further level
  // or grade exists it ends in "(+0)".
  showKinds(EquipmentRules::offeredKinds(EquipmentRules::rowOf(piece)), [&](const StatKind& kind) {
    return KindTexts{
        uiText(kind.nameKey), std::to_string(now.*kind.value),
        fmt::format("{}(+{})", after.*kind.value, after.*kind.value - now.*kind.value)};
  });

  // Can be read before `showMaterials` changes the type, because the coins are the same for both
  // materials.
  const int coins = EquipmentRules::strengthening(servant(), slot, m_materialType).coins;
  Label& cost = m_layout.label("dylab_cost_coin_num");
  cost.setText(std::to_string(coins));
  colourByShortage(cost, player().MoneyCoin < coins);
  showMaterials();

  const bool below = EquipmentRules::canStrengthen(piece);
  colourByShortage(m_layout.label("dylab_equip_level"), !below);
  // At the top of its grade the button stays, dimmed; a press still says why nothing happens.
  m_layout.get("dybtn_strengthen").setBright(below);
  if (!below) {
    Log::debug("{}", piece.Level);
    Log::debug("{}", EquipmentRules::rowOf(piece).ExtraLv);
  }
}

void EquipmentStrengthenLayer::showMaterials() {
  // Places the marker and the chance for the current type first, so that both are up to date even
  // if the loop finds neither material sufficient.
  menuShowMaterialInfoEvent(m_materialType);
  // Runs on every redraw: with enough of both, the choice ends on type 1 whatever was chosen
  // before.
  for (int type = 0; type < std::ssize(kMaterialImages); ++type) {
    const auto price = EquipmentRules::strengthening(servant(), selectedSlot(), type);
    showMaterial(m_layout.image(kMaterialImages[type]), price.itemId);
    // The material stays choosable, also when the slot's item is unknown.
    m_layout.get(kMaterialImages[type]).setTouchable(true);
    const int held = EquipmentRules::heldCount(player(), price.itemId);
    showCount(m_layout.label(kMaterialCounts[type]), held, price.needed);
    // The later material wins when both suffice; with neither the type stays.
    if (held >= price.needed) menuShowMaterialInfoEvent(type);
  }
}

void EquipmentStrengthenLayer::menuShowMaterialInfoEvent(int type) {
  m_materialType = type;
  const Widget& image = m_layout.get(kMaterialImages[type]);
  // The image and the marker may have different parents, so the position goes through world
  // coordinates.
  m_marker->setPosition(m_marker->parent()->toLocal(image.worldPosition()));
  const int rate = EquipmentRules::strengthening(servant(), selectedSlot(), type).rate;
  m_layout.setText("dylab_succeed_num", rate);
}

void EquipmentStrengthenLayer::menuStrengthenEvent() {
  GuideFinger::removeFrom(m_layout.get("dybtn_strengthen"));
  // One strengthening at a time: a second press while the answer is outstanding sends nothing.
  if (isRequestPending()) return;
  // A copy taken before sending, from which both the check and `m_levelBefore` are read.
  const Servant owner = servant();
  if (const auto refusal =
          EquipmentRules::refusalToStrengthen(player(), owner, selectedSlot(), m_materialType)) {
    return GameMainScene::showTips(uiText(*refusal));
  }
  const uint16_t request = EquipmentModule::instance()->requestEquipmentStrengthen(
      servantPackIndex(), selectedSlot(), m_materialType);
  m_levelBefore = owner.Equipment[static_cast<size_t>(selectedSlot())].Level;
  startRequest(request);
}

void EquipmentStrengthenLayer::onAnswered(Answer answer) {
  // Without the reply, the piece's level tells whether the strengthening took.
  if (answer == Answer::ReplyLost) {
    // Sent at level 12, a piece now at 13 counts as a success and one still at 12 as a failure.
    const bool rose =
        servant().Equipment[static_cast<size_t>(selectedSlot())].Level > m_levelBefore;
    GameMainScene::showTips(uiText(rose ? "qiang_hua_cheng_gong" : "qiang_hua_shi_bai"));
  }
  redraw();
}

// Unchecked and without the effect; the details follow once the server has answered.
void EquipmentStrengthenLayer::strengthenToTheTop() {
  GuideFinger::removeFrom(m_layout.get("dybtn_strengthen"));
  const uint16_t request = LogicPlayer::instance()->sendGameMsg(
      CSEquipStreng2TopLevelWraper{.ServantIdx = servantPackIndex(), .EquipSlot = selectedSlot()});
  // This answer bypasses `fetchMsg` and `onAnswered`, so `m_levelBefore` plays no part in it.
  whenAnswered(request, [this] { redraw(); });
}

// Needs no null check, since `menuCloseEvent` calls it only when a hub is set.
void EquipmentStrengthenLayer::onClosed() { hub()->isSetVisible(); }
