#pragma once

#include <string_view>

#include "Classes/framework/CallbackListener.h"
#include "Classes/ui/kit/StackedGroup.h"

/// A modal message box that is put together from pictures and needs no layout. A button tells the
/// listener, with the box as the sender, and then closes the box.
class TipLayer : public StackedGroup {
 public:
  /// The buttons, to be combined; each is also the result of pressing it.
  enum Button { kOk = 1, kCancel = 2 };

  /// Null for a box without buttons.
  static TipLayer* createTip(int buttons, std::string_view text, CallbackListener listener);

  bool init(int buttons, std::string_view text, CallbackListener listener);
  /// Three lines, of which the second is a number.
  bool init(int buttons, std::string_view first, std::string_view second, std::string_view third,
            CallbackListener listener);

  Button getResult() const { return m_result; }

 private:
  bool initBg(int buttons);
  void addButton(Button button, float offsetX);
  void addLine(std::string_view text, std::string_view font, float y);
  void answer(Button button);

  Button m_result = kCancel;
  CallbackListener m_listener;
};
