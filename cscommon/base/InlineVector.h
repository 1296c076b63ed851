#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>

/// A vector of at most `Capacity` values that lives where it is declared and never allocates.
/// Going past the capacity throws `std::out_of_range`. Places past the size hold no value, so that
/// making one costs nothing, and copying one a single copy of fixed size.
template <class T, std::size_t Capacity>
class InlineVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  InlineVector() {}
  InlineVector(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
  }
  InlineVector(const InlineVector& other) { copyFrom(other); }
  InlineVector& operator=(const InlineVector& other) {
    if (this != &other) copyFrom(other);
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
  void copyFrom(const InlineVector& other) {
    // All places as bytes, which costs less than a loop over the size, or a call.
    std::memcpy(static_cast<void*>(m_items.data()), other.m_items.data(), sizeof(m_items));
    m_size = other.m_size;
  }

  // Left unset, unlike `std::array<T, Capacity> m_items{}`, which would clear every place.
  std::array<T, Capacity> m_items;
  std::size_t m_size = 0;
};
