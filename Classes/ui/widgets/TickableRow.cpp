/*
 * Joins a check box and a touch area so that either flips the tick.
 */
#include "Classes/ui/widgets/TickableRow.h"

void TickableRow::bind(engine::CheckBox& box, engine::Widget& area, Handler onChange) {
  m_box = &box;
  // A copy, as the area's handler below takes the original.
  box.onChange(onChange);
  area.onTap([weakBox = m_box, onChange = std::move(onChange)] {
    engine::CheckBox* box = weakBox;
    if (box == nullptr || !box->isEnabled()) return;
    box->setChecked(!box->isChecked());
    // `setChecked` does not tell the handler, so the tap does.
    if (onChange) onChange(box->isChecked());
  });
}

bool TickableRow::isTicked() const {
  const engine::CheckBox* box = m_box;
  return box != nullptr && box->isChecked();
}

void TickableRow::setTicked(bool ticked) {
  if (engine::CheckBox* box = m_box) box->setChecked(ticked);
}
