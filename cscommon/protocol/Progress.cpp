/*
 * Reads and writes single bits and bytes inside synced texts and word lists. The helpers
 * passBit(), stepByte() and countPosition() turn game numbers into a place. For the texts,
 * byteAt() and setByte() then do the access and cope with places outside them.
 */
#include "cscommon/protocol/Progress.h"

#include <utility>

#include "cscommon/protocol/SyncStream.h"

namespace Progress {
namespace {

constexpr int64_t kStateBytesPerChapter = 8;
constexpr int64_t kSectionsPerChapter = 16;
constexpr int kModulesPerEntry = 4;
constexpr uint32_t kStepMask = 0xFF;

/// Whether a text long enough to have this byte could be synced at all.
bool isPossible(int64_t position) {
  return position >= 0 && std::cmp_less(position, SyncStream::kMaxBlobSize);
}

// Bytes past the end read as 0, so a text need only be as long as its last written place.
uint8_t byteAt(std::string_view bytes, int64_t position) {
  return position >= 0 && position < std::ssize(bytes) ? bytes[position] : 0;
}

void setByte(std::string& bytes, int64_t position, uint8_t value) {
  // Tested before the resize, which would otherwise take a negative position or grow the text
  // beyond what a blob can carry.
  if (!isPossible(position)) return;
  if (position >= std::ssize(bytes)) bytes.resize(position + 1);
  bytes[position] = static_cast<char>(value);
}

struct PassBit {
  int64_t position;
  uint8_t mask;
};

std::optional<PassBit> passBit(int chapter, int section, int star) {
  if (chapter < 0 || section < 0 || star < 1 || star > kMaxStar) return std::nullopt;
  // Chapter 2, section 5, star 3 gives byte 18 and mask 0x40: odd sections use the high nibble,
  // even ones the low.
  return PassBit{chapter * kStateBytesPerChapter + section / 2,
                 static_cast<uint8_t>(1 << (star - 1 + kMaxStar * (section % 2)))};
}

struct StepByte {
  int entry;
  int shift;
};

std::optional<StepByte> stepByte(std::span<const int32_t> guideSteps, int module) {
  if (module < 1 || module > std::ssize(guideSteps) * kModulesPerEntry) return std::nullopt;
  // Module 6 is in entry 1 at shift 8.
  return StepByte{(module - 1) / kModulesPerEntry, (module - 1) % kModulesPerEntry * 8};
}

int64_t countPosition(int64_t chapter, int64_t section) {
  // Chapters and sections count from 1 here: chapter 2, section 3 is byte 18. The 64-bit
  // arithmetic keeps a huge chapter number from overflowing.
  return (chapter - 1) * kSectionsPerChapter + (section - 1);
}

}  // namespace

bool isPassed(std::string_view taskState, int chapter, int section, int star) {
  const auto bit = passBit(chapter, section, star);
  return bit && (byteAt(taskState, bit->position) & bit->mask) != 0;
}

void markPassed(std::string& taskState, int chapter, int section, int star) {
  if (const auto bit = passBit(chapter, section, star)) {
    setByte(taskState, bit->position, byteAt(taskState, bit->position) | bit->mask);
  }
}

int guideStep(std::span<const int32_t> guideSteps, int module) {
  const auto place = stepByte(guideSteps, module);
  // The cast keeps the lowest byte, dropping the modules above it and any copies of the sign bit.
  return place ? static_cast<uint8_t>(guideSteps[place->entry] >> place->shift) : 0;
}

std::optional<int> setGuideStep(std::span<int32_t> guideSteps, int module, int step) {
  const auto place = stepByte(guideSteps, module);
  if (!place) return std::nullopt;
  int32_t& entry = guideSteps[place->entry];
  // Clears this module's byte alone, so the other three in the entry keep their steps.
  const uint32_t otherModules = entry & ~(kStepMask << place->shift);
  entry = static_cast<int32_t>(otherModules | (step & kStepMask) << place->shift);
  return place->entry;
}

int fightCount(std::string_view counts, int chapter, int section) {
  return byteAt(counts, countPosition(chapter, section));
}

void setFightCount(std::string& counts, int chapter, int section, uint8_t count) {
  setByte(counts, countPosition(chapter, section), count);
}

}  // namespace Progress
