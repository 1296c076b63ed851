#pragma once

#include <limits>

#include "cscommon/protocol/FixedArray.h"

/// What the generated wrappers have in common in reading protobuf's messages.
namespace wrapper {

template <class Message, class Wrapper>
bool parse(Wrapper& target, const void* data, std::size_t length) {
  constexpr std::size_t kLongest = std::numeric_limits<int>::max();
  // Parsing clears it first; kept, it keeps the room of its parts from one record to the next.
  thread_local Message message;
  if (length > kLongest || !message.ParseFromArray(data, static_cast<int>(length))) return false;
  target.init(message);
  return true;
}

/// Surplus records are dropped, and missing ones become default records.
template <class Wrapper, std::size_t N, class Records>
void readRecords(std::array<Wrapper, N>& array, const Records& records) {
  auto next = records.begin();
  for (Wrapper& element : array) {
    if (next != records.end()) {
      element.init(*next++);
    } else {
      element = {};
    }
  }
}

}  // namespace wrapper
