/*
 * Fills a cloned row with one tier's condition and up to four items, then switches it between its
 * states. The button, the stamp and the cover are exclusive, and show turns visibility and touch
 * on or off together. A page sets the handler with onTake and the state with show; until show
 * runs, the stamp and the cover stay hidden. After freeze the row takes no touches on these three
 * until the next show.
 */
#include "Classes/screens/activity/RewardRow.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/tables/ItemTables.h"

using namespace engine;

namespace {

constexpr int kSlots = 4;

std::array<std::pair<int, int>, kSlots> itemsOf(const Act02Element& tier) {
  return {{{tier.item_id1, tier.item_num1},
           {tier.item_id2, tier.item_num2},
           {tier.item_id3, tier.item_num3},
           {tier.item_id4, tier.item_num4}}};
}

}  // namespace

RewardRow::RewardRow(Layout row, const Act02Element& tier) : m_row(std::move(row)), m_tier(tier) {
  m_row.root().setTouchable(true);
  m_row.setText("dylab_condition", m_tier.condition_des);
  for (int slot = 1; const auto& [id, count] : itemsOf(m_tier)) {
    // An empty slot is hidden and its number blanked, since the clone still carries the template's
    // contents.
    const bool isEmpty = id == Goods::kNone;
    ImageView& icon = m_row.image(fmt::format("dyimg_icon{}", slot));
    icon.setVisible(!isEmpty);
    if (!isEmpty) icon.load(ItemTable::instance()->getItemElement(id).RESOURCES);
    m_row.setText(fmt::format("dylab_num{}", slot),
                  isEmpty ? std::string() : std::to_string(count));
    ++slot;
  }
  m_row.button("dybtn_get").setUserData(m_tier.reward_id);
  Widget& stamp = m_row.get("dyimg_parcel");
  stamp.setVisible(false);
  stamp.setTouchable(false);
  Widget& cover = m_row.get("dyimg_unget");
  cover.setVisible(false);
  cover.onTap([] { GameMainScene::showTips(uiText("ling_qu_tiao_jian_bu_zu")); });
  cover.setTouchable(false);
}

void RewardRow::onTake(std::function<void()> take) const {
  // The handler is copied here and moved below, so button and stamp both run it.
  m_row.onTap("dybtn_get", take);
  m_row.onTap("dyimg_parcel", std::move(take));
}

void RewardRow::show(TierState state) const {
  // A taken tier's stamp stands in for its button and takes its touches.
  const bool taken = state == TierState::Taken;
  const bool inReach = state != TierState::OutOfReach;
  for (const auto& [name, shown] :
       {std::pair{"dybtn_get", inReach && !taken}, std::pair{"dyimg_parcel", taken},
        std::pair{"dyimg_unget", !inReach}}) {
    Widget& widget = m_row.get(name);
    widget.setVisible(shown);
    widget.setTouchable(shown);
  }
  // Undoes the dimming that freeze leaves, so a row can be shown afresh after being frozen.
  m_row.button("dybtn_get").setBright(true);
  m_row.setVisible("dyimg_lingqu", state == TierState::CanTake);
}

void RewardRow::freeze() const {
  Widget& button = m_row.get("dybtn_get");
  button.setTouchable(false);
  button.setBright(false);
  m_row.get("dyimg_parcel").setTouchable(false);
  m_row.get("dyimg_unget").setTouchable(false);
}

std::vector<std::string> RewardRow::rewardTexts() const {
  std::vector<std::string> texts;
  for (const auto& [id, count] : itemsOf(m_tier)) {
    // Empty slots give no line, so a tier with two items yields two texts.
    if (id == Goods::kNone) continue;
    texts.push_back(uiText("gong_xi_nin_huo_de") +
                    nameWithCount(ItemTable::instance()->getItemElement(id).NAME, count));
  }
  return texts;
}

void RewardRow::announceAndMark() const {
  GameMainScene::showTextTips(rewardTexts());
  // show must come before freeze: it makes the stamp touchable, and freeze then takes that away.
  show(TierState::Taken);
  freeze();
}
