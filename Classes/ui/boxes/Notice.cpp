/*
 * Shows a short text on labels that belong to a screen and hides it again by a timer, while a
 * shared list of all living notices lets shownLabels find those on stage.
 */
#include "Classes/ui/boxes/Notice.h"

using namespace engine;

namespace {

// A static inside a function is built on first use, so the list exists before the first notice
// registers.
std::vector<const Notice*>& notices() {
  static std::vector<const Notice*> all;
  return all;
}

}  // namespace

Notice::Notice() { notices().push_back(this); }

Notice::~Notice() { std::erase(notices(), this); }

std::vector<Label*> Notice::shownLabels() {
  std::vector<Label*> labels;
  for (const Notice* notice : notices()) {
    if (notice->m_label && notice->m_label->isShownOnStage()) labels.push_back(notice->m_label);
  }
  return labels;
}

void Notice::attach(Label& label, Node* background) {
  m_label = &label;
  m_background = background;
  hide();
}

void Notice::show(std::string_view text) {
  if (!m_label) return;
  m_label->setText(text);
  m_label->setVisible(true);
  if (m_background) {
    const Size size = m_label->size();
    m_background->setSize({size.width + kMargin.width, size.height + kMargin.height});
    m_background->setVisible(true);
  }
  // Without this, a text shown 1.5 seconds after another would vanish after half a second, by the
  // older timer.
  m_label->cancel(m_timer);
  m_timer = m_label->after(kSeconds, [this] { hide(); });
}

void Notice::hide() {
  if (!m_label) return;
  m_label->cancel(m_timer);
  m_timer = TimerId::None;
  m_label->setVisible(false);
  if (m_background) m_background->setVisible(false);
}

bool Notice::isShown() const { return m_label && m_label->isVisible(); }
