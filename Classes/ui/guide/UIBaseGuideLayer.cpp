/*
 * Runs the guide on one screen. `isSetVisible` picks the due step into `m_step` and shows it,
 * first polling for a task's answer if the step waits for one. A dialog ends with a tap; a finger
 * step ends through `menuGuideBtn`, `setMainMapEnd` or the touch handlers, which all lead to
 * `finishFingerStep`. Both ways end in `setGuideFinish`, which reports the step and calls
 * `isSetVisible` again, so steps follow one another. `onEnter` sets up touches from `m_step`, so
 * the step should be chosen before the screen enters.
 */
#include "Classes/ui/guide/UIBaseGuideLayer.h"

#include <algorithm>

#include "Classes/framework/Log.h"
#include "Classes/modules/TaskModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/ui/guide/GuideFinger.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/servant/ServantUtil.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr int kDialogTag = 10020;
constexpr int kDialogZ = 2000;
constexpr int kShadeTag = 123456;
constexpr int kShadeZ = 10;
constexpr int kFingerOnWidgetZ = 12;
constexpr int kFingerOnBuildingZ = 2000;

constexpr float kTaskPollSeconds = 0.2f;
constexpr int kGuideMaterial = 1001001;
constexpr int kGuideMaterialNeeded = 4;

constexpr Vec2 kArrowPosition{345, -236};
constexpr Vec2 kArrowBob{0, -10};
constexpr float kArrowBobSeconds = 0.5f;

bool hasGuideMaterial() {
  return ServantUtil::getPlayerItemCount(LogicPlayer::instance()->ItemPack, kGuideMaterial) >=
         kGuideMaterialNeeded;
}

Vec2 fingerPosition(const GuideStep& step) {
  return {static_cast<float>(step.fingerX()), static_cast<float>(step.fingerY())};
}

// The two moves cancel out, so the arrow does not drift: y goes from -236 to -246 and back in one
// second.
Node* makeBobbingArrow() {
  ImageView* arrow = ImageView::create("cocosui/down.png");
  arrow->setPosition(kArrowPosition);
  arrow->runAction(act::forever(act::sequence(
      {act::moveBy(kArrowBobSeconds, kArrowBob), act::moveBy(kArrowBobSeconds, -kArrowBob)})));
  return arrow;
}

}  // namespace

std::string_view UIBaseGuideLayer::guideName() const {
  return m_layout ? std::string_view(m_layout.root().name()) : std::string_view();
}

Widget* UIBaseGuideLayer::findWidget(std::string_view name) const {
  return m_layout ? m_layout.root().find<Widget>(name) : nullptr;
}

// Lower numbers hear a touch first. If the layout's group is at -200, a wanted -128 becomes -201,
// while a wanted -300 stays.
int UIBaseGuideLayer::aheadOfLayout(int priority) const {
  return touchGroup() ? std::min(priority, touchGroup()->touchPriority() - 1) : priority;
}

void UIBaseGuideLayer::isSetVisible() {
  // Replaces the old step even when nothing is due; `setGuideFinish` then has nothing to report.
  m_step = GuideStep::dueOn(
      guideName(), NewGuideTable::instance()->getAllNewGuideElement(), [](int module, int step) {
        return PlayerModule::instance()->requestIsGuideStepFinish(module, step);
      });
  if (!m_step) return;
  if (m_step.waitsForTask()) return awaitTask();
  if (m_step.isDialog()) initDialog(m_step.text());
  if (m_step.isFinger()) showFinger();
}

void UIBaseGuideLayer::awaitTask() {
  TaskModule::instance()->requestIsFinishTask(m_step.taskId());
  // Stops an earlier poll, so that asking again does not leave two timers running.
  cancel(m_taskPoll);
  m_taskPoll = every(kTaskPollSeconds, [this] { updatetask(); });
}

void UIBaseGuideLayer::updatetask() {
  // Any other answer, including none yet, keeps the poll going.
  if (TaskModule::instance()->popIsFinishTask() != m_step.wantedTaskAnswer()) return;
  cancel(m_taskPoll);
  // Another `isSetVisible` may have replaced the step during the poll with one that waits for no
  // task and has already been handled there.
  if (!m_step.waitsForTask()) return;
  if (m_step.isDialog()) initDialog(m_step.text());
  if (m_step.isFinger()) showFingerAfterTask();
}

void UIBaseGuideLayer::showFinger() {
  // The step stays unfinished, so a later `isSetVisible` can show it once the player has the
  // material.
  if (m_step.needsMaterial() && !hasGuideMaterial()) return;
  if (isHub() && !m_step.pointsAtBuilding()) return showFingerOnMenu();
  // Screens that do not override `findBuilding` get null here and go on to their widgets.
  if (Node* building = findBuilding(m_step.target())) {
    return initHand(*building, fingerPosition(m_step));
  }
  initHand(findWidget(m_step.target()), *this);
}

// Differs from `showFinger`: a building gets the finger at its own origin instead of the row's
// offset, and a widget's parent can be the target.
void UIBaseGuideLayer::showFingerAfterTask() {
  if (Node* building = findBuilding(m_step.target())) return initHand(*building, {});
  Widget* widget = findWidget(m_step.target());
  if (widget && m_step.pointsAtParent()) widget = dynamic_cast<Widget*>(widget->parent());
  initHand(widget, *this);
}

// The menu gets its own copy of the step and target, so that its `menuGuideBtn` and touch handlers
// can finish the step. The mask belongs to the menu too.
void UIBaseGuideLayer::showFingerOnMenu() {
  auto* menu = dynamic_cast<UIBaseGuideLayer*>(childByTag(kMenuTag));
  if (!menu) return;
  menu->m_step = m_step;
  menu->m_targetWidget = menu->findWidget(m_step.target());
  initHand(menu->m_targetWidget, *menu);
}

void UIBaseGuideLayer::initDialog(std::string_view text) {
  // Asked twice for one step, the screen still shows one dialog.
  removeChildByTag(kDialogTag);
  const Layout dialog =
      addLayout("cocosui/guidedialog_1.json", aheadOfLayout(TouchPriority::GuideDialog), kDialogZ);
  Node* group = dialog.root().parent();
  // The tag goes on the layout's parent node, so that removal by tag takes away the whole dialog.
  group->setTag(kDialogTag);
  dialog.setText("textlabel", withLineBreaks(text));
  dialog.get("backimage").addChild(makeBobbingArrow());
  dialog.onTap("backimage", [this, group] {
    group->removeFromParent();
    setGuideFinish();
  });
}

void UIBaseGuideLayer::initHand(Node& building, Vec2 at) {
  m_targetBuilding = &building;
  GuideFinger::pointAt(building, at, kFingerOnBuildingZ);
  switchShadeLayer(&building, UIBaseShadeLayer::modleType::Node);
}

void UIBaseGuideLayer::initHand(Widget* widget, UIBaseGuideLayer& maskOwner) {
  m_targetWidget = widget;
  // Without a target there is no mask either, so a missing widget does not block the screen.
  if (!widget) return Log::debug("没有资源");
  GuideFinger::pointAt(*widget, fingerPosition(m_step), kFingerOnWidgetZ);
  maskOwner.switchShadeLayer(widget, UIBaseShadeLayer::modleType::Widget);
  maskOwner.watchTouches();
  m_fingerOnWidget = true;
}

void UIBaseGuideLayer::watchTouches() {
  setTouchEnabled(true);
  // The touch has to travel on to the target's button after this layer has heard it.
  setSwallowsTouches(false);
  setTouchPriority(aheadOfLayout(touchPriority()));
}

void UIBaseGuideLayer::switchShadeLayer(Node* target, UIBaseShadeLayer::modleType mode) {
  removeShadeLayer();
  m_shade = UIBaseShadeLayer::create(target, mode);
  m_shade->setTouchPriority(aheadOfLayout(TouchPriority::GuideMask));
  addChild(m_shade, kShadeZ, kShadeTag);
}

void UIBaseGuideLayer::removeShadeLayer() {
  if (m_shade) m_shade->removeFromParent();
  // The pointer is not weak, so it must be cleared once the mask has left its parent.
  m_shade = nullptr;
}

// Does nothing without a target, so a button can call it whether or not a step is showing.
void UIBaseGuideLayer::menuGuideBtn() {
  if (m_targetWidget) finishFingerStep(*m_targetWidget);
}

// Entering a building other than the step's target leaves the step open.
void UIBaseGuideLayer::setMainMapEnd(std::string_view building) {
  if (m_targetBuilding && m_step.target() == building) finishFingerStep(*m_targetBuilding);
}

void UIBaseGuideLayer::finishFingerStep(Node& target) {
  GuideFinger::removeFrom(target);
  removeShadeLayer();
  // The targets are cleared before `setGuideFinish`, which may show the next step and set new
  // ones.
  m_targetWidget = nullptr;
  m_targetBuilding = nullptr;
  setGuideFinish();
}

void UIBaseGuideLayer::setGuideFinish() {
  if (!m_step) return;
  PlayerModule::instance()->requestSetGuideStepFinish(m_step.module(), m_step.number());
  Log::debug("pelquistxinshouyindao  nConditionpara1={} nConditionpara2={}", m_step.module(),
             m_step.number());
  isSetVisible();
  m_fingerOnWidget = false;
}

void UIBaseGuideLayer::onEnter() {
  const bool listensAnyway = isHub() || guideName() == "jiaowai_zhuzhen.json";
  const bool showsStep = m_step.isFinger() || m_step.isDialog();
  // Without a step, only the hub and this one named layout listen for touches.
  setTouchEnabled(showsStep || listensAnyway);
  setTouchPriority(m_step.isFinger() ? TouchPriority::Lookout : TouchPriority::Screen);
  setSwallowsTouches(m_step.isDialog() && isHub());
  if (!showsStep && guideName() == "mainscene_1.json") {
    touchGroup()->setTouchPriority(TouchPriority::Window);
  }
}

bool UIBaseGuideLayer::onTouchBegan(const Touch&) {
  // Starts as true so that a tap without any movement counts.
  m_touchOnTarget = true;
  return true;
}

void UIBaseGuideLayer::onTouchMoved(const Touch& touch) {
  if (!m_targetWidget || !m_fingerOnWidget) return;
  // Follows the finger: sliding off the target clears the flag, and sliding back sets it again.
  m_touchOnTarget = m_targetWidget->contains(touch.position);
}

void UIBaseGuideLayer::onTouchEnded(const Touch& touch) {
  // The touch must have begun on the target and, as far as moves were followed, still be there.
  if (m_touchOnTarget && m_step.isFinger() && m_targetWidget &&
      m_targetWidget->contains(touch.start)) {
    finishFingerStep(*m_targetWidget);
  }
}
