#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

/// A vector of at most `Capacity` values that lives where it is declared and never allocates.
/// Going past the capacity throws `std::out_of_range`.
template <class T, std::size_t Capacity>
class InlineVector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  InlineVector() = default;
  InlineVector(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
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
  std::array<T, Capacity> m_items{};
  std::size_t m_size = 0;
};
