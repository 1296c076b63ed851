/*
 * Works out the arena's and ladder's prices, texts, reachable places and list positions as pure
 * functions: each result depends on the arguments alone, so the calls need no order. Two pairs
 * build on each other: unitsOnOffer raises unitsAffordable to at least one, and isReachable
 * searches the places that reachablePlaces lists.
 */
#include "Classes/screens/arena/ArenaRules.h"

#include <algorithm>
#include <cmath>

#include "cscommon/base/StringUtil.h"

namespace ArenaRules {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kLeaderboardFirstRows = 4;
constexpr int kOwnRowFromTop = 3;
constexpr float kJumpRowsFromEnd = 3.2f;

}  // namespace

int platformToSelect(int requested, int held, int platforms) {
  const int platform = requested == 0 && held >= 0 ? held : requested;
  return platform >= 0 && platform < platforms ? platform : kNoPlatform;
}

int challengePrice(int first, int step, int cap, int boughtToday) {
  return std::min(first + step * boughtToday, cap);
}

int unitsOnOffer(int score, int ring) { return std::max(1, unitsAffordable(score, ring)); }

int unitsAffordable(int score, int ring) { return ring > 0 ? score / ring : 0; }

std::string_view cutToWholeCharacters(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // The byte at `end` is the first one left out; while it continues a character, the cut would
  // split that character. Two three-byte characters cut to 5 bytes step back from 5 to 3.
  size_t end = bytes;
  while (end > 0 && isUtf8Continuation(text[end])) --end;
  return text.substr(0, end);
}

std::string boostTimeText(int secondsLeft, std::string_view seconds, std::string_view minutes) {
  const int left = std::max(secondsLeft, 0);
  if (left <= kSecondsPerMinute) return std::to_string(left) + std::string(seconds);
  // Whole minutes only: 60 still reads in seconds, 119 reads as 1 minute.
  return std::to_string(left / kSecondsPerMinute) + std::string(minutes);
}

std::vector<int> boostBuffs(const std::vector<BoostStep>& steps, int lifePercent,
                            int attackPercent) {
  constexpr int kLife = 1;
  constexpr int kAttack = 2;
  std::vector<int> buffs;
  for (const BoostStep& step : steps) {
    if ((step.type == kLife && step.percent == lifePercent) ||
        (step.type == kAttack && step.percent == attackPercent)) {
      buffs.push_back(step.skill);
    }
  }
  return buffs;
}

std::array<int, 4> reachablePlaces(int place) {
  std::array<int, 4> places{};
  // Single precision on purpose: the game server rounds the same way.
  float current = static_cast<float>(place);
  // From 25 the steps are 3, 3, 2 and 2, giving 22, 19, 17 and 15; from 3 the chain is 2, 1, 0.
  for (int& next : places) {
    if (current <= 0) break;
    current -= std::ceil(current / 10.0f);
    next = static_cast<int>(current);
  }
  return places;
}

bool isReachable(int place, int target) {
  // Unused entries are 0, so a target of 0 would otherwise match them.
  if (target <= 0) return false;
  const std::array<int, 4> places = reachablePlaces(place);
  return std::ranges::find(places, target) != places.end();
}

float ladderJumpPercent(int own, int rows) {
  if (own < kOwnRowFromTop) return 0;
  return std::min(1.0f,
                  static_cast<float>(own - 2) / (static_cast<float>(rows) - kJumpRowsFromEnd)) *
         100;
}

size_t leaderboardRowsShown(int ownIndex, size_t entries) {
  // `ownIndex` counts from 0: 5 gives 7 rows, while -1 gives the first four.
  const size_t rows =
      ownIndex < kOwnRowFromTop ? kLeaderboardFirstRows : static_cast<size_t>(ownIndex) + 2;
  return std::min(rows, entries);
}

}  // namespace ArenaRules
