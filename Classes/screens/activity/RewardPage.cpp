/*
 * Loads an activity page and its reward tiers, then clones a row from a detached template whenever
 * the list asks for more.
 */
#include "Classes/screens/activity/RewardPage.h"

#include "Classes/ui/kit/Paging.h"

namespace {

constexpr size_t kRowsAtATime = 3;

}  // namespace

void RewardPage::loadRewards(int type) {
  loadPage(type, "cocosui/huodong_03.json", "dybtn_cls");
  m_layout.setImage("dyimg_title", activity().pic2);
  m_layout.setText("dylab_time", activity().time);
  m_layout.setText("dylab_des", activity().des);
  m_tiers = ActivityRules::tiersOf(type);
  m_rowTemplate = m_layout.within("dypan_reward_item");
  m_rowTemplate.root().removeFromParent();
}

void RewardPage::listTiers(std::function<void(const RewardRow&)> prepare) {
  fillPageByPage(m_layout.list("dylv_rewardlist"), m_tiers.size(), kRowsAtATime,
                 [this, prepare = std::move(prepare)](size_t index) {
                   // The reference stays valid while further rows are appended, because a deque
                   // does not move its elements on emplace_back, so a handler set in prepare can
                   // keep it.
                   const RewardRow& row =
                       m_rows.emplace_back(m_rowTemplate.clone(), m_tiers[index]);
                   prepare(row);
                   return &row.root();
                 });
}
