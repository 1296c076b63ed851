/*
 * Runs the forge tab of the equipment workshop: it shows the selected piece with its growth now
 * and at the next grade, the cost and the materials, and sends the forge request.
 * showEquipmentInfomation refills the screen for a piece and rebuilds m_kinds, the stat kinds on
 * offer. m_kindIndex points into that list, and menuForgeEvent sends the kind found there.
 */
#include "Classes/screens/equipment/EquipmentForgeLayer.h"

#include <fmt/format.h>

#include "Classes/modules/EquipmentModule.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/ValueOpt.h"

using namespace engine;

namespace {

constexpr int kSourcesZ = 10;

const LogicPlayer& player() { return *LogicPlayer::instance(); }

// A growth percentage of 12 reads "x12%".
std::string growthText(const EquipmentRules::Forge& row, const EquipmentRules::StatKind& kind) {
  return "x" + ValueOpt::convert(static_cast<float>(EquipmentRules::growthPercent(row, kind))) +
         "%";
}

}  // namespace

bool EquipmentForgeLayer::init(int servantPackIndex) {
  initWorkshop(servantPackIndex, {.layout = "cocosui/duanzao.json",
                                  .iconFormat = "dyimg_equip_icon_{}",
                                  .frameFormat = "dyimg_equip_kuang_{}",
                                  .slotMarker = "dyimg_select",
                                  .close = "dybtn_close",
                                  .effectFile = "cocosui/lztx/zbdz.ExportJson",
                                  .effectArmature = "zbdz",
                                  .notYetOpen = {"dyimg_jinjie", "dyimg_xilian"},
                                  .ownTab = "dyimg_qianghua"});
  m_layout.onTap("dybtn_duanzao", [this] { menuForgeEvent(); });
  m_layout.onTap("dyimg_turn_left", [this] { menuTurnLeftEvent(); });
  m_layout.onTap("dyimg_turn_right", [this] { menuTurnRightEvent(); });
  // Only the first offered kind is ever chosen: nothing enables the arrows again.
  m_layout.setEnabled("dyimg_turn_left", false);
  m_layout.setEnabled("dyimg_turn_right", false);
  // The widgets are numbered from 1, which is why the loops over the pairs start there.
  for (size_t n = 1; n <= kMaterialPairs; ++n) {
    ImageView& material = m_layout.image(fmt::format("dyimg_{}_material", n));
    material.onTap([this, &material] { menuAddMaterialEvent(material); });
  }
  showEquipment();
  return true;
}

// An index outside the list clears the label, as happens for a piece that offers no kinds.
void EquipmentForgeLayer::showSelectedForgeProperty(size_t index) {
  m_layout.setText("dylab_propertity",
                   index < m_kinds.size() ? uiText(m_kinds[index]->forgeKey) : std::string());
}

void EquipmentForgeLayer::menuTurnLeftEvent() {
  // The index is unsigned, so going below 0 would wrap to a huge value.
  if (m_kindIndex == 0) return;
  showSelectedForgeProperty(--m_kindIndex);
}

void EquipmentForgeLayer::menuTurnRightEvent() {
  // Adding 1 on the left avoids size() - 1, which would wrap for an empty list.
  if (m_kindIndex + 1 >= m_kinds.size()) return;
  showSelectedForgeProperty(++m_kindIndex);
}

void EquipmentForgeLayer::showEquipmentInfomation(const Piece& piece) {
  const Forge& row = EquipmentRules::rowOf(piece);
  const Forge& next = EquipmentRules::nextGrade(row);
  // Without a valid next grade, the piece's own type stands in for the result.
  showPieceHeader(piece, selectedSlot(), next.valid ? next.Number : piece.IdType);

  m_kinds = EquipmentRules::offeredKinds(row);
  showKinds(m_kinds, [&](const StatKind& kind) {
    return KindTexts{uiText(kind.growthKey), growthText(row, kind), growthText(next, kind)};
  });
  // The list has just been replaced, so an index from the piece before could point past its end.
  m_kindIndex = 0;
  showSelectedForgeProperty(m_kindIndex);

  Label& cost = m_layout.label("dylab_cost_num");
  cost.setText(std::to_string(row.ForgeMoney));
  // The cost is marked as short when the player holds fewer coins than the row asks; exactly
  // enough counts as enough.
  colourByShortage(cost, player().MoneyCoin < row.ForgeMoney);
  showMaterials(row);
  colourByShortage(m_layout.label("dylab_equip_level"), piece.Level < row.ExtraLv);
}

void EquipmentForgeLayer::showMaterials(const Forge& row) {
  // The map is ordered by item id, so the pairs fill in ascending id. The local copy keeps the
  // iterator valid through the loop.
  const std::map<int, int> materials = EquipmentRules::forgeMaterials(row);
  auto material = materials.begin();
  for (size_t n = 1; n <= kMaterialPairs; ++n) {
    ImageView& image = m_layout.image(fmt::format("dyimg_{}_material", n));
    Label& count = m_layout.label(fmt::format("dylab_{}_num", n));
    if (material == materials.end()) {
      // A pair that the row needs no material for shows nothing and opens nothing.
      showMaterial(image, 0);
      count.setText("");
      continue;
    }
    // Copies the item and its amount before stepping on, so the iterator already stands at the
    // next pair's material.
    const auto [item, needed] = *material++;
    showMaterial(image, item);
    showCount(count, EquipmentRules::heldCount(player(), item), needed);
  }
}

void EquipmentForgeLayer::menuAddMaterialEvent(const Widget& material) {
  // The item comes from the tapped widget's user data, so the picture must carry the id of the
  // material that it shows.
  addChild(Screens::materialSources(material.userData()), kSourcesZ);
}

void EquipmentForgeLayer::menuForgeEvent() {
  // While a request is pending, further taps do nothing.
  if (isRequestPending()) return;
  // The servant is held in a local because piece refers into it and is used by the check below.
  const Servant owner = servant();
  const Piece& piece = owner.Equipment[static_cast<size_t>(selectedSlot())];
  if (const auto refusal = EquipmentRules::refusalToForge(player(), owner, piece)) {
    return GameMainScene::showTips(uiText(*refusal));
  }
  // Covers a piece that offers no kinds, where the list is empty and index 0 would be out of
  // range.
  if (m_kindIndex >= m_kinds.size()) return;
  // The request carries the kind's own number, not its place in the list.
  startRequest(EquipmentModule::instance()->requestEquipmentForge(
      servantPackIndex(), selectedSlot(), m_kinds[m_kindIndex]->number));
}
