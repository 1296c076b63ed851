#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/ScrollView.h"

/// The tip that names and describes an icon while a finger rests on it. It opens towards the middle
/// of the stage, and the list around the icon stands still meanwhile.
class HoldTip : public engine::Node {
 public:
  struct Text {
    std::string name;
    std::string description;
  };
  /// Asked when the tip is due; nothing shows no tip.
  using Describe = std::function<std::optional<Text>(const engine::Widget& icon)>;

  /// What a touch that shows no tip does instead: a drag, or a release before the tip is due.
  using Select = std::function<void()>;

  /// How far a tip that opens to the right stands from the icon: against its edge, or a tip's
  /// width further on.
  enum class RightGap { None, TipWidth };

  /// Takes over the icon's touch handler. The tip will be a child of `screen`.
  static void attach(engine::Widget& icon, engine::Node& screen, Describe describe,
                     Select select = {}, RightGap gap = RightGap::None);
  /// For an icon whose user data is an item's id. Any other value shows no tip.
  static void attachItem(engine::Widget& icon, engine::Node& screen, Select select = {},
                         RightGap gap = RightGap::None);

  /// The lower left corner of a tip beside the icon, all in stage coordinates.
  static engine::Vec2 placeBeside(engine::Vec2 icon, float iconWidth, engine::Size tip,
                                  RightGap gap = RightGap::None);

  /// The tip stays hidden until it has held long enough.
  bool init(engine::Widget& icon, Describe describe, RightGap gap);

 private:
  void show(const Describe& describe);
  void followFinger(const engine::Touch& touch);

  engine::Weak<engine::Widget> m_icon;
  engine::Weak<engine::ScrollView> m_list;
  engine::Vec2 m_listPosition;
  RightGap m_gap = RightGap::None;
};
