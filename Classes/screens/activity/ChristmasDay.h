#pragma once

#include <string>

#include "Classes/ui/kit/Layout.h"

/// One day's cell of a holiday calendar. No screen shows such a calendar yet.
class ChristmasDay {
 public:
  enum class State { Taken, CanTake, Overdue };

  ChristmasDay(Layout cell, std::string date) : m_cell(std::move(cell)), m_date(std::move(date)) {}

  const std::string& date() const { return m_date; }
  void showReward(std::string_view icon, int count) const;
  void showState(State state) const;

 private:
  Layout m_cell;
  std::string m_date;
};
