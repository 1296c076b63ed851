#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/Button.h"

/// A picture button that can be marked as the chosen one by a captioned picture laid over it.
class TransparentBtn : public engine::Button {
 public:
  /// The disabled picture, shown while the button is not bright, may be left empty.
  static TransparentBtn* create(std::string_view normal, std::string_view selected,
                                std::string_view disabled = {}, std::function<void()> handler = {});

  /// Prepares the mark, hidden.
  void setSelectedPic(std::string_view picture, std::string_view text);
  void setBtnSelected() { showMark(true); }
  void setBtnNormal() { showMark(false); }

 private:
  void showMark(bool show);

  engine::Ref<engine::Node> m_mark;
};
