#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <vector>

/// Whether a record whose delay has run down to exactly 0 is played in this frame or the next.
enum class Due { AtZero, BelowZero };

/// Records that wait for their `delay`, in seconds, to run down.
template <class Record, Due kDue>
class TimedQueue {
 public:
  void add(Record record) { m_records.push_back(std::move(record)); }
  void removeIf(std::predicate<Record> auto unwanted) { std::erase_if(m_records, unwanted); }
  bool empty() const { return m_records.empty(); }
  const std::vector<Record>& waiting() const { return m_records; }

  /// Lets time pass, and plays and drops what falls due, in the order it was added.
  void pump(float seconds, std::invocable<const Record&> auto play) {
    for (Record& record : m_records) record.delay -= seconds;
    std::vector<Record> due;
    std::ranges::copy_if(m_records, std::back_inserter(due), isDue);
    removeIf(isDue);
    std::ranges::for_each(due, play);
  }

 private:
  static bool isDue(const Record& record) {
    return kDue == Due::AtZero ? record.delay <= 0 : record.delay < 0;
  }

  std::vector<Record> m_records;
};
