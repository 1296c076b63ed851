/*
 * Shows a ranking's remaining time and standing, and hands out its tiers once it is over. The days
 * left decide everything: they choose the labels, whether the rows are frozen, and whether the
 * live or the final standing is shown. The type picks between the two sets of player fields, for
 * the ladder or for diamonds spent. The taken tiers are copied from the player at init; a claim
 * adds to the copy and sends both lists to the server.
 */
#include "Classes/screens/activity/ActivityRank.h"

#include <algorithm>
#include <ranges>

#include "Classes/modules/SpellModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/Arithmetic.h"

namespace {

/// An unused entry of the synced lists of taken tiers.
constexpr int kNoTier = 0;

// Packs the fixed-size synced array into a list without its unused entries: {3, 0, 5, 0} becomes
// {3, 5}.
template <size_t N>
std::vector<int> takenTiers(const std::array<int32_t, N>& synced) {
  std::vector<int> taken;
  std::ranges::copy_if(synced, std::back_inserter(taken),
                       [](int index) { return index != kNoTier; });
  return taken;
}

}  // namespace

bool ActivityRank::init(int type) {
  loadRewards(type);
  const LogicPlayer& player = *LogicPlayer::instance();
  // The days and the taken lists are set before the labels and rows below, which depend on them.
  m_days = getActivityDays();
  m_competitiveTaken = takenTiers(player.ReceiveCompetitiveReward);
  m_consumeTaken = takenTiers(player.ReceiveConsumeReward);
  m_layout.setText("dylab_tip3_0", activity().result);
  m_layout.setVisible("dylab_tip3_0", true);
  m_layout.setVisible("dylab_rank", true);
  setContentBeforeActivityEnd();
  // The indexes of all tiers must be complete before a row is shown, since a competitive tier's
  // range depends on the tier before it.
  for (const Act02Element& tier : tiers()) m_indexes.push_back(tier.index);
  listTiers([this](const RewardRow& row) { initItem(row); });
  return true;
}

bool ActivityRank::isCompetitive() const {
  return type() == static_cast<int>(ActivityType::CompetitiveRanking);
}

int ActivityRank::getActivityDays() const {
  const LogicPlayer& player = *LogicPlayer::instance();
  return isCompetitive() ? player.ActivityCompetitiveDays : player.ActivityConsumeDays;
}

// While days remain this is the live standing: the current place on the ladder, or the diamonds
// spent since the start, so 500 consumed with 200 before the activity gives 300. Otherwise it is
// the final place that the server has fixed.
int ActivityRank::getActivityRankData() const {
  const LogicPlayer& player = *LogicPlayer::instance();
  if (m_days > 0) {
    return isCompetitive()
               ? player.CompetitiveRankPos
               : clampedDifference(player.DiamondConsumed, player.DiamondBeforeActivity);
  }
  return isCompetitive() ? player.ActivityCompetitivePos : player.ActivityConsumePos;
}

void ActivityRank::setContentBeforeActivityEnd() {
  if (ActivityDays::isRunning(m_days)) {
    m_layout.setText("dylab_time_remain_0", m_days);
    m_layout.setText("dylab_rank", getActivityRankData());
  } else if (m_days == ActivityDays::kOver) {
    m_layout.setText("dylab_time_remain_0", uiText("huo_dong_yi_jing_jie_shu"));
    m_layout.setText("dylab_rank", getActivityRankData());
  } else if (m_days == ActivityDays::kNotOpen) {
    m_layout.setText("dylab_time_remain_0", uiText("huo_dong_wei_kai_qi"));
    m_layout.setText("dylab_rank", uiText("huo_dong_wei_kai_qi"));
  }
}

// A row of a ranking that is running or not yet open is frozen and its state is not worked out,
// because the final place that decides it does not exist yet.
void ActivityRank::initItem(const RewardRow& row) {
  row.onTake([this, &row] { getRewardCallBack(row); });
  if (m_days == ActivityDays::kNotOpen || ActivityDays::isRunning(m_days)) {
    GameMainScene::showTips(
        uiText(m_days == ActivityDays::kNotOpen ? "huo_dong_wei_kai_qi" : "huo_dong_wei_jie_shu"));
    return row.freeze();
  }
  row.show(getActivityCondition(row.tier().index));
}

// The state comes from the player's synced lists and final place, not from the page's own copies.
TierState ActivityRank::getActivityCondition(int index) const {
  const LogicPlayer& player = *LogicPlayer::instance();
  if (isCompetitive()) {
    return ActivityRules::competitiveTier(m_indexes, index, player.ActivityCompetitivePos,
                                          takenTiers(player.ReceiveCompetitiveReward));
  }
  if (type() == static_cast<int>(ActivityType::Consumption)) {
    return ActivityRules::consumptionTier(index, player.ActivityConsumePos,
                                          takenTiers(player.ReceiveConsumeReward));
  }
  return TierState::None;
}

// Claims a tier. The copy and not the synced list is checked, so a second tap is refused even
// before the server has synced the first.
void ActivityRank::getRewardCallBack(const RewardRow& row) {
  std::vector<int>& taken = takenCopy();
  if (std::ranges::find(taken, row.tier().index) != taken.end()) {
    return GameMainScene::showTips(uiText("nin_yi_jing_ling_qu_gai_jiang_li"));
  }
  // This changes the member list itself, as takenCopy returns a reference; the report below
  // therefore already includes the new tier.
  taken.push_back(row.tier().index);
  SpellModule& spells = *SpellModule::instance();
  spells.requestGetActivityReward(row.tier().reward_id);
  row.announceAndMark();
  // Both lists are sent each time, though a claim changes just the one of this page's type.
  spells.requestSendActivityRewardData(m_competitiveTaken, m_consumeTaken);
}
