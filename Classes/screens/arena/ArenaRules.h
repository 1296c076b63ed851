#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The arena's and the ladder's rules, apart from their widgets.
namespace ArenaRules {

/// A platform that no row has, or none chosen yet.
inline constexpr int kNoPlatform = -2;

/// The platform to select on entry: `requested`, or for 0 the one that is held. `kNoPlatform` for
/// one outside the `platforms` rows.
int platformToSelect(int requested, int held, int platforms);

/// The diamonds for one more challenge after `boughtToday`: a first price that rises by a step a
/// purchase, up to a cap.
int challengePrice(int first, int step, int cap, int boughtToday);

/// How many of a platform's items the exchange shows: what the score buys, and at least one.
int unitsOnOffer(int score, int ring);
/// How many the score buys; none for a price that is no price.
int unitsAffordable(int score, int ring);

/// The longest start of the text that ends on a whole UTF-8 character and has at most `bytes`.
std::string_view cutToWholeCharacters(std::string_view text, size_t bytes);

/// "59" and the seconds' word up to a minute, "2" and the minutes' word above; none once run out.
std::string boostTimeText(int secondsLeft, std::string_view seconds, std::string_view minutes);

/// The buffs of the boost steps that the percentages have reached, in the table's order.
struct BoostStep {
  int type;
  int percent;
  int skill;
};
std::vector<int> boostBuffs(const std::vector<BoostStep>& steps, int lifePercent,
                            int attackPercent);

/// The four places that a ladder place may challenge, each a tenth (rounded up) above the one
/// before; 0 ends the chain.
std::array<int, 4> reachablePlaces(int place);
bool isReachable(int place, int target);

/// How far down the ladder's list opens, in percent, so that the own row at 1-based position
/// `own` of `rows` is in view; nothing to move for the first two.
float ladderJumpPercent(int own, int rows);

/// Where a leaderboard's rows end: the first four, or up to the one after the player's.
size_t leaderboardRowsShown(int ownIndex, size_t entries);

}  // namespace ArenaRules
