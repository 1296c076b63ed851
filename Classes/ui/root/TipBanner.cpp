/*
 * Wraps a loaded layout and resizes its background strip to the text.
 */
#include "Classes/ui/root/TipBanner.h"

namespace {

constexpr float kMargins = 50;

}  // namespace

TipBanner::TipBanner() : m_layout(Layout::load("cocosui/tsplayer.json")) {}

float TipBanner::height() const { return m_layout.image("dyimg_bg").size().height; }

void TipBanner::setText(std::string_view text) const {
  engine::Label& label = m_layout.label("dylab_tips");
  label.setText(text);
  // Measured after the text is set: a label 300 wide gives a strip of 350, its height unchanged.
  m_layout.image("dyimg_bg").setFixedSize({label.size().width + kMargins, height()});
}
