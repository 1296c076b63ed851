#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// A picture with a mark that a tap turns on and off. It starts touchable.
class CheckBox : public ImageView {
 public:
  CheckBox() { setTouchable(true); }
  CheckBox(const CheckBox& other)
      : ImageView(other), m_mark(other.m_mark), m_checked(other.m_checked) {}

  void setMarkPicture(Picture picture) { m_mark = std::move(picture); }
  bool isChecked() const { return m_checked; }
  void setChecked(bool checked) { m_checked = checked; }
  /// Hears of the user's changes only, not of `setChecked`.
  void onChange(std::function<void(bool checked)> handler) { m_onChange = std::move(handler); }

 protected:
  Widget* copy() const override { return make<CheckBox>(*this); }
  void draw(Renderer& renderer, const Paint& paint) override;
  void react(TouchPhase phase) override;

 private:
  Picture m_mark;
  bool m_checked = false;
  std::function<void(bool)> m_onChange;
};

}  // namespace engine
