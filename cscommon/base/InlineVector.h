#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

/// A vector of at most `Capacity` values that lives where it is declared and never allocates.
/// Going past the capacity throws `std::out_of_range`. Places past the size hold no value: making,
/// copying and clearing one costs what its size does, not its capacity.
template <class T, std::size_t Capacity>
class InlineVector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  InlineVector() {}
  InlineVector(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
  }
  InlineVector(const InlineVector& other) : m_size(other.m_size) {
    std::copy_n(other.begin(), m_size, begin());
  }
  InlineVector& operator=(const InlineVector& other) {
    if (this == &other) return *this;
    m_size = other.m_size;
    std::copy_n(other.begin(), m_size, begin());
    return *this;
  }

  void push_back(const T& value) {
    m_items.at(m_size) = value;
    ++m_size;
  }
  void clear() { m_size = 0; }

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](std::size_t index) { return m_items[index]; }
  const T& operator[](std::size_t index) const { return m_items[index]; }

  iterator begin() { return m_items.data(); }
  iterator end() { return m_items.data() + m_size; }
  const_iterator begin() const { return m_items.data(); }
  const_iterator end() const { return m_items.data() + m_size; }

 private:
  // Left unset, unlike `std::array<T, Capacity> m_items{}`, which would clear every place.
  std::array<T, Capacity> m_items;
  std::size_t m_size = 0;
};
