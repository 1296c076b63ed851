#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The layout of the synced values that pack a player's progress into bits and bytes. A place that
/// a layout does not have reads as false or 0, and writing to it changes nothing.
namespace Progress {

/// A checkpoint can be passed at the star grades 1 to this.
constexpr int kMaxStar = 4;

/// `TaskState` has eight bytes a chapter, a nibble a section and a bit a star grade.
bool isPassed(std::string_view taskState, int chapter, int section, int star);
/// Grows the state with zeros as far as needed.
void markPassed(std::string& taskState, int chapter, int section, int star);

/// `GuideStepArray` has a byte for each guide module, counted from 1, and four bytes an entry.
int guideStep(std::span<const int32_t> guideSteps, int module);
/// Stores the step's low byte. Returns the entry that holds it.
std::optional<int> setGuideStep(std::span<int32_t> guideSteps, int module, int step);

/// `ArrNormalCopyFightTimes` and its elite twin have a byte a section and 16 sections a chapter.
int fightCount(std::string_view counts, int chapter, int section);
/// Grows the counts with zeros as far as needed.
void setFightCount(std::string& counts, int chapter, int section, uint8_t count);

}  // namespace Progress
