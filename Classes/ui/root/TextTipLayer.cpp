/*
 * Moves lines from a waiting queue to the screen. Each line shown carries a timed sequence that
 * first calls for the next line and later removes the oldest.
 */
#include "Classes/ui/root/TextTipLayer.h"

#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr float kSecondsToNextLine = 0.2f;
constexpr float kSecondsToStay = 1.5f;
/// The newest line stands this far above the tip banner's place, which is the layout's.
constexpr float kLowestY = 50;

}  // namespace

void TextTipLayer::push_back(const std::vector<std::string>& lines) {
  m_pending.insert(m_pending.end(), lines.begin(), lines.end());
  showText();
}

void TextTipLayer::hideTextTips() {
  while (!m_shown.empty()) removeOldest();
}

void TextTipLayer::showText() {
  // Ends the chain. Three lines pushed together appear at 0, 0.2 and 0.4 seconds and go at 1.7,
  // 1.9 and 2.1.
  if (m_pending.empty()) return;
  const TipBanner& banner = m_shown.emplace_front();
  banner.setText(m_pending.front());
  m_pending.pop_front();
  addChild(&banner.root());
  banner.root().runAction(act::sequence({
      act::delay(kSecondsToNextLine),
      act::call([this] { showText(); }),
      act::delay(kSecondsToStay),
      act::call([this] { removeOldest(); }),
  }));
  setShowPos();
}

void TextTipLayer::setShowPos() {
  float y = kLowestY;
  // Newest first: with strips 40 high, y is 50, 90, 130.
  for (const TipBanner& banner : m_shown) {
    banner.root().setPosition({0, y});
    y += banner.height();
  }
}

void TextTipLayer::removeOldest() {
  if (m_shown.empty()) return;
  // All lines stay equally long, so the one whose time is up is at the back.
  m_shown.back().root().removeFromParent();
  m_shown.pop_back();
}
