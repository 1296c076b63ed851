#pragma once

#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/widgets/Label.h"

/// A short refusal or confirmation: a label shown for two seconds, optionally on a stretchable
/// background that fits the text with a margin. It is a member of its screen.
class Notice {
 public:
  static constexpr float kSeconds = 2;
  /// Around the text, across and up.
  static constexpr engine::Size kMargin{32, 14};

  Notice();
  ~Notice();
  Notice(const Notice&) = delete;
  Notice& operator=(const Notice&) = delete;

  /// The labels of every notice that is up, on whatever screen.
  static std::vector<engine::Label*> shownLabels();

  /// Widgets of the screen's layout; both are hidden at once.
  void attach(engine::Label& label, engine::Node* background = nullptr);

  /// A notice that is still up takes the new text, and its two seconds start again.
  void show(std::string_view text);
  void hide();
  bool isShown() const;

 private:
  engine::Ref<engine::Label> m_label;
  engine::Ref<engine::Node> m_background;
  engine::TimerId m_timer = engine::TimerId::None;
};
