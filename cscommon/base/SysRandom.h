#pragma once

#include <vector>

/// Random values from the C library's process-wide 48-bit generator.
namespace SysRandom {

/// The next value, 0 to 2^31 - 1.
int randValue();

/// A value from `low` up to but not including `high`; `low`, with no draw, when the two are equal.
int randValue(int low, int high);

/// An index below `count`, from a draw scaled in single precision as the game server does; the
/// highest draws, which round up to `count`, give `count` - 1. 0 when `count` is 0.
int clampedDraw(int count);
/// The same for a given draw of 0 to 2^31 - 1.
int clampedDraw(int count, long draw);

/// True `rate` times in a thousand.
bool checkRandRate(int rate);

/// An index drawn in proportion to its weight; -1 when a weight is negative or none is positive.
int randRangePick(const std::vector<int>& weights);

/// Seeds the generator anew from the clock, differently on every call.
void reset();

}  // namespace SysRandom
