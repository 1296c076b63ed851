/*
 * Covers the screen during a finger step and decides for each touch whether it may pass.
 * `onTouchBegan` asks `isOpenAt`: false leaves the touch to whatever lies beneath, true takes it
 * and shows the reminder.
 */
#include "Classes/ui/guide/UIBaseShadeLayer.h"

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"

using namespace engine;

namespace {

constexpr Size kOpeningAroundNode{200, 200};

bool isWithinReach(const Node& widget) {
  return widget.isShownOnStage() && widget.worldFrame().intersects({{}, kStageSize});
}

}  // namespace

UIBaseShadeLayer* UIBaseShadeLayer::create(Node* target, modleType mode) {
  return make<UIBaseShadeLayer>(target, mode);
}

UIBaseShadeLayer::UIBaseShadeLayer(Node* target, modleType mode) : m_target(target), m_mode(mode) {
  setName("guide_mask");
  setTouchEnabled(true);
}

bool UIBaseShadeLayer::onTouchBegan(const Touch& touch) {
  if (isOpenAt(touch.position)) return false;
  GameMainScene::showTips(uiText("xin_shou_zhi_dao"));
  return true;
}

bool UIBaseShadeLayer::isOpenAt(Vec2 point) const {
  // A mask whose target has gone, is hidden or lies off the stage would shut the player out.
  if (!m_target || !m_target->isOnStage()) return true;
  // A widget with no part on the stage cannot be touched, so the mask opens everywhere.
  if (m_mode == modleType::Widget) return m_target->contains(point) || !isWithinReach(*m_target);
  // The position is the square's centre: a target at (500, 300) opens from (400, 200) to (600,
  // 400).
  const Vec2 corner = m_target->worldPosition() - kOpeningAroundNode.center();
  return Rect{corner, kOpeningAroundNode}.contains(point);
}
