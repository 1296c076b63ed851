/*
 * Tracks open requests by sequence number and turns that set into blocked touches and a delayed
 * animation. Beginning a request blocks at once; ending one only erases its number, and the next
 * update lifts the block if none remain.
 */
#include "Classes/ui/root/WaitRequestLayer.h"

#include "Classes/ui/kit/UIUtil.h"

using namespace engine;

namespace {

constexpr std::string_view kAnimationFile = "cocosui/loading.ExportJson";
constexpr int kAnimationZ = 20000;
constexpr float kSecondsBeforeAnimation = 1.5f;
/// Once it is up the animation stays this long, so that it never flickers.
constexpr float kShortestAnimationSeconds = 1.5f;

}  // namespace

bool WaitRequestLayer::init() {
  m_pLayer = this;
  loadLayout("cocosui/waitrequest_1.json");
  // Nothing is pending yet, so the layer starts by letting touches through.
  blockTouches(false);

  m_animation = Armature::create(kAnimationFile, "loading");
  m_animation->setName("waiting_animation");
  m_animation->play(0);
  m_animation->setVisible(false);
  m_animation->setPosition(kStageCenter);
  m_layout.root().addChild(m_animation, kAnimationZ);
  return true;
}

WaitRequestLayer::~WaitRequestLayer() {
  if (m_pLayer == this) m_pLayer = nullptr;
}

void WaitRequestLayer::onEnter() {
  everyFrame([this](float seconds) { update(seconds); });
}

void WaitRequestLayer::onExit() { UIUtil::removeExportJson(kAnimationFile, m_animation); }

void WaitRequestLayer::beginWaitNetRequest(uint16_t sequenceNumber) {
  if (!m_pLayer) return;
  m_pLayer->m_pending.insert(sequenceNumber);
  // Each new request restarts the clock: if a second one begins after 1.4 seconds, the animation
  // waits another 1.5 from there.
  m_pLayer->m_waitedSeconds = 0;
  // At once, or a second tap in this frame could send the request again.
  m_pLayer->blockTouches(true);
}

void WaitRequestLayer::endWaitNetRequest(uint16_t sequenceNumber) {
  if (m_pLayer) m_pLayer->m_pending.erase(sequenceNumber);
}

bool WaitRequestLayer::isRequestInProcess(uint16_t sequenceNumber) {
  return m_pLayer && m_pLayer->m_pending.contains(sequenceNumber);
}

bool WaitRequestLayer::isWaiting() { return m_pLayer && !m_pLayer->m_pending.empty(); }

// Unlike a normal end, this unblocks at once and hides the animation without its shortest stay.
void WaitRequestLayer::resetWaitLayer() {
  if (!m_pLayer) return;
  m_pLayer->m_pending.clear();
  m_pLayer->blockTouches(false);
  if (m_pLayer->m_animation) m_pLayer->m_animation->setVisible(false);
}

void WaitRequestLayer::update(float seconds) {
  if (!m_animation) return;
  const bool waiting = !m_pending.empty();
  blockTouches(waiting);
  if (waiting) m_waitedSeconds += seconds;

  if (m_animation->isVisible()) {
    m_shownSeconds += seconds;
    // If the last answer comes 0.5 seconds after the animation appeared, it stays for about one
    // more second, though touches already pass.
    m_animation->setVisible(waiting || m_shownSeconds <= kShortestAnimationSeconds);
  } else if (waiting && m_waitedSeconds > kSecondsBeforeAnimation) {
    // Counted anew for each appearance, or a later one could vanish too early.
    m_shownSeconds = 0;
    m_animation->setVisible(true);
  }
}

void WaitRequestLayer::blockTouches(bool block) {
  m_layout.root().setTouchable(block);
  // Both settings change together: the root stops taking touches and the group falls back to the
  // idle priority.
  touchGroup()->setTouchPriority(block ? TouchPriority::Dialog : TouchPriority::Idle);
}
