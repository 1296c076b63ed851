#pragma once

#include <vector>

/// The highest number that a table may give a checkpoint, tower or level. Such a number sizes a
/// list, so a row beyond it is taken for damage and skipped, like one below the first number.
constexpr int kHighestPlace = 999;

/// The element at `index`, after filling the list with default elements as far as that.
template <class T>
T& growTo(std::vector<T>& list, int index) {
  if (index >= std::ssize(list)) list.resize(index + 1);
  return list[index];
}
