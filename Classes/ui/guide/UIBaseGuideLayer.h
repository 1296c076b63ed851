#pragma once

#include <string_view>

#include "Classes/ui/guide/GuideStep.h"
#include "Classes/ui/guide/UIBaseShadeLayer.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The base of the screens that take part in the newcomer's guide. The guide table names a screen
/// by its layout's root; a step shows a dialog to tap away, or a finger on the one thing to touch.
///
/// A screen calls `isSetVisible` at the end of its `init`, and again after whatever may open the
/// next step. One that overrides `onEnter` calls this class's.
class UIBaseGuideLayer : public LayoutLayer {
 public:
  /// The name by which the guide table addresses the hub.
  static constexpr std::string_view kHubName = "GameMainScene";
  /// The tag of the hub's guide-aware child, its menu, which holds the widgets of the hub's steps.
  static constexpr int kMenuTag = 111000;

  /// Chooses this screen's current step and shows it.
  void isSetVisible();

  /// A button that the finger may point at calls this before it acts.
  virtual void menuGuideBtn();
  /// The hub calls this when the player enters a building.
  void setMainMapEnd(std::string_view building);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 protected:
  void onEnter() override;

  /// The name that the guide table knows this screen by: that of its layout's root.
  virtual std::string_view guideName() const;
  /// The hub's building of that name, or null.
  virtual engine::Node* findBuilding(std::string_view /*name*/) { return nullptr; }

  bool hasShadeLayer() const { return m_shade != nullptr; }

 private:
  bool isHub() const { return guideName() == kHubName; }
  engine::Widget* findWidget(std::string_view name) const;
  /// That touch priority, or an earlier one if the layout would come first, as a message box's
  /// does.
  int aheadOfLayout(int priority) const;

  void awaitTask();
  void updatetask();
  void showFinger();
  void showFingerAfterTask();
  void showFingerOnMenu();

  void initDialog(std::string_view text);
  void initHand(engine::Node& building, engine::Vec2 at);
  void initHand(engine::Widget* widget, UIBaseGuideLayer& maskOwner);
  /// The layout swallows the touch on the finger's target, so this layer must hear of it first.
  void watchTouches();
  void switchShadeLayer(engine::Node* target, UIBaseShadeLayer::modleType mode);
  void removeShadeLayer();

  void finishFingerStep(engine::Node& target);
  void setGuideFinish();

  GuideStep m_step;
  engine::Weak<engine::Widget> m_targetWidget;
  engine::Weak<engine::Node> m_targetBuilding;
  UIBaseShadeLayer* m_shade = nullptr;
  engine::TimerId m_taskPoll = engine::TimerId::None;
  bool m_fingerOnWidget = false;
  bool m_touchOnTarget = false;
};
