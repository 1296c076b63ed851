#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// The protocol's lists have fixed lengths, and the indexes into them come from the server, so any
// index must be safe to use.

template <class T, std::size_t N>
constexpr std::array<T, N> filledArray(const T& fill) {
  std::array<T, N> array{};
  array.fill(fill);
  return array;
}

template <class T, std::size_t N>
constexpr bool hasIndex(const std::array<T, N>&, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(N);
}

/// A copy of the element, or `fallback` when the index lies outside the array.
template <class T, std::size_t N>
constexpr T elementOr(const std::array<T, N>& array, int64_t index,
                      const std::type_identity_t<T>& fallback = {}) {
  return hasIndex(array, index) ? array[index] : fallback;
}

/// False, with nothing changed, when the index lies outside the array.
template <class T, std::size_t N>
constexpr bool setElement(std::array<T, N>& array, int64_t index,
                          const std::type_identity_t<T>& value) {
  if (!hasIndex(array, index)) return false;
  array[index] = value;
  return true;
}

/// Copies as many of `values` as fit and sets the rest of the array to `fill`.
template <class T, std::size_t N, class Range>
constexpr void assignPadded(std::array<T, N>& array, const Range& values,
                            const std::type_identity_t<T>& fill) {
  auto next = values.begin();
  for (T& element : array) element = next != values.end() ? *next++ : fill;
}
