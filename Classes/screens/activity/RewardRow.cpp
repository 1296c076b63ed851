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
    const bool isEmpty = id == Goods::kNone;
    ImageView& icon = m_row.image(fmt::format("dyimg_icon{}", slot));
    icon.setVisible(!isEmpty);
    if (!isEmpty) icon.load(ItemTable::instance()->getItemElement(id).RESOURCES);
    m_row.setText(fmt::format("dylab_num{}", slot),
                  isEmpty ? std::string() : std::to_string(count));
    ++slot;
  }
  m_row.button("dybtn_get").setUserData(m_tier.reward_id);
  m_row.setVisible("dyimg_parcel", false);
  Widget& cover = m_row.get("dyimg_unget");
  cover.setVisible(false);
  cover.onTap([] { GameMainScene::showTips(uiText("ling_qu_tiao_jian_bu_zu")); });
  cover.setTouchable(false);
}

void RewardRow::onTake(std::function<void()> take) const {
  m_row.onTap("dybtn_get", std::move(take));
}

void RewardRow::show(TierState state) const {
  Widget& button = m_row.get("dybtn_get");
  Widget& cover = m_row.get("dyimg_unget");
  const bool inReach = state != TierState::OutOfReach;
  button.setVisible(inReach);
  button.setTouchable(inReach);
  cover.setVisible(!inReach);
  cover.setTouchable(!inReach);
  if (!inReach) return;
  button.setBright(state != TierState::Taken);
  m_row.setVisible("dyimg_lingqu", state == TierState::CanTake);
  m_row.setVisible("dyimg_parcel", state == TierState::Taken);
}

void RewardRow::freeze() const {
  Widget& button = m_row.get("dybtn_get");
  button.setTouchable(false);
  button.setBright(false);
  m_row.get("dyimg_unget").setTouchable(false);
}

std::vector<std::string> RewardRow::rewardTexts() const {
  std::vector<std::string> texts;
  for (const auto& [id, count] : itemsOf(m_tier)) {
    if (id == Goods::kNone) continue;
    texts.push_back(uiText("gong_xi_nin_huo_de") +
                    nameWithCount(ItemTable::instance()->getItemElement(id).NAME, count));
  }
  return texts;
}

void RewardRow::announceAndMark() const {
  GameMainScene::showTextTips(rewardTexts());
  m_row.setVisible("dyimg_lingqu", false);
  m_row.setVisible("dyimg_parcel", true);
  freeze();
}
