/*
 * Picks a screen's guide step by walking the table in order, so earlier rows win.
 */
#include "Classes/ui/guide/GuideStep.h"

GuideStep GuideStep::dueOn(std::string_view screen, std::span<const NewGuideElement> rows,
                           const Progress& isFinished) {
  for (const NewGuideElement& row : rows) {
    if (row.TRIGGERPARA != screen) continue;
    // With CONDITIONPARA1 at 1 the earlier step must be finished; with 0 it must not be.
    const bool isDue =
        row.CONDITIONTYPE == kAfterStep && !isFinished(row.RESULTPARA5, row.RESULTPARA6) &&
        int{isFinished(row.CONDITIONPARA2, row.CONDITIONPARA3)} == row.CONDITIONPARA1;
    if (isDue || row.CONDITIONTYPE == kAfterTask) return GuideStep(row);
  }
  return {};
}
