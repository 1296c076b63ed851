#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "cscommon/tables/GeneralTables.h"

/// A row of the guide table, under names that say what its columns mean.
class GuideStep {
 public:
  /// Tells whether the player has come as far as that step of that guide module.
  using Progress = std::function<bool(int module, int step)>;

  /// The first of the screen's rows that is due, or that a task has to decide on. Else no step.
  static GuideStep dueOn(std::string_view screen, std::span<const NewGuideElement> rows,
                         const Progress& isFinished);

  GuideStep() = default;
  explicit operator bool() const { return m_row.valid; }

  int module() const { return m_row.RESULTPARA5; }
  int number() const { return m_row.RESULTPARA6; }

  bool waitsForTask() const { return m_row.CONDITIONTYPE == kAfterTask; }
  int taskId() const { return m_row.CONDITIONPARA2; }
  int wantedTaskAnswer() const { return m_row.CONDITIONPARA1; }

  bool isDialog() const { return m_row.RESULTTYPE == kDialog; }
  std::string_view text() const { return m_row.RESULTPARA1; }

  bool isFinger() const { return m_row.RESULTTYPE == kFinger; }
  /// The name of a widget or of a building.
  std::string_view target() const { return m_row.RESULTPARA1; }
  bool pointsAtBuilding() const { return m_row.TRIGGERTYPE == kBuilding; }
  bool pointsAtParent() const { return m_row.RESULTPARA2 != 0; }
  int fingerX() const { return m_row.RESULTPARA3; }
  int fingerY() const { return m_row.RESULTPARA4; }
  /// Whether the finger shows only to a player who has enough of the first forging material.
  bool needsMaterial() const { return m_row.REMARK1 == "8_8"; }

 private:
  enum ConditionType { kAfterStep = 1, kAfterTask = 2 };
  enum ResultType { kDialog = 1, kFinger = 2 };
  enum TriggerType { kBuilding = 1 };

  explicit GuideStep(const NewGuideElement& row) : m_row(row) {}

  NewGuideElement m_row{.valid = false};
};
