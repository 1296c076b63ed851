/*
 * Looks up what a summon kind pays with, and splits the guided summon's setting into a group and a
 * step to compare with packed guide progress.
 */
#include "cscommon/lookups/Summoning.h"

#include <algorithm>

#include "cscommon/lookups/TableUtil.h"

namespace Summoning {
namespace {

constexpr int kGroupsPerWord = 4;
constexpr int kBitsPerGroup = 8;
constexpr int kStepsPerGroup = 100;

}  // namespace

const Kind* kindOf(int kind) {
  const auto found = std::ranges::find(kKinds, kind, &Kind::kind);
  return found != std::end(kKinds) ? found : nullptr;
}

std::optional<GuidePoint> guidePoint() {
  const int value = TableUtil::getOptionalConfig(Option::GuidedTenSummonStep);
  // A setting of 1203 gives group 12, step 3. Anything below 100, such as the 0 of a missing
  // setting, gives none.
  if (value / kStepsPerGroup < 1) return std::nullopt;
  return GuidePoint{value / kStepsPerGroup, value % kStepsPerGroup};
}

bool isGuideStep(std::span<const int32_t> progress, int group, int step) {
  if (group < 1) return false;
  const auto word = static_cast<size_t>((group - 1) / kGroupsPerWord);
  const uint32_t bits = word < progress.size() ? static_cast<uint32_t>(progress[word]) : 0;
  // Group 6 lies in word 1, shifted down by 8.
  const auto byte = (bits >> ((group - 1) % kGroupsPerWord * kBitsPerGroup)) & 0xffu;
  return static_cast<int>(byte) == step;
}

}  // namespace Summoning
