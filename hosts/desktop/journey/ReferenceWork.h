#pragma once

#include <span>
#include <vector>

/// A fixed piece of work timed beside every measured frame, in the same thread and on the same
/// core, so that a frame's processor time can be read at the speed that the core has at that
/// moment: a loaded machine slows the core's caches and clock for both alike.
namespace journey {

/// The reference work's processor time beside the game's frames on this kind of machine.
constexpr double kReferenceMilliseconds = 0.2;

/// Sorts a few thousand numbers, and keeps none of them.
void doReferenceWork();

/// Each frame's milliseconds as they would read if the reference work beside it took
/// `kReferenceMilliseconds`: scaled by the median of the references around it, which a lone slow
/// reference does not move.
std::vector<double> framesAtReferenceSpeed(std::span<const double> frames,
                                           std::span<const double> references);

}  // namespace journey
