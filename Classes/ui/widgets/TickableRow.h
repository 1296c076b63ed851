#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/widgets/CheckBox.h"

/// The tick of a list row: its check box, and a touch area (usually the row's picture) that flips
/// the box as well. A disabled box flips neither way.
///
/// The box holds the state. The row keeps a `TickableRow` beside its widgets and reads it there.
class TickableRow {
 public:
  using Handler = std::function<void(bool ticked)>;

  /// `onChange` hears each change that the player makes, through the box or the area, and no other.
  void bind(engine::CheckBox& box, engine::Widget& area, Handler onChange = {});

  bool isTicked() const;
  /// Sets the box without telling `onChange`.
  void setTicked(bool ticked);

 private:
  engine::Weak<engine::CheckBox> m_box;
};
