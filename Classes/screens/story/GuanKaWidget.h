#pragma once

#include <string_view>

#include "Classes/ui/kit/Layout.h"

/// A chapter's marker on the map: its emblem, over a plate with its name and the player's stars.
class GuanKaWidget : public engine::Button {
 public:
  enum class GuanKaType { SomeStars = 0, AllStars = 1 };

  static GuanKaWidget* create(int chapter) { return engine::create<GuanKaWidget>(chapter); }
  bool init(int chapter);

  void setStarNum(std::string_view text) { m_plate.setText("dylab_star_num", text); }
  void setTheme(std::string_view text) { m_plate.setText("dylab_theme", text); }
  void setState(GuanKaType state);

 private:
  Layout m_plate;
};
