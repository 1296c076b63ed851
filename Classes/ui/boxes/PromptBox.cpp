/*
 * Shows a text in a box and closes it after the given seconds.
 */
#include "Classes/ui/boxes/PromptBox.h"

bool PromptBox::init(std::string_view text, float seconds) {
  loadLayout("cocosui/PromptBox_1.json", TouchPriority::Window);
  m_layout.setText("dylab_content", text);
  after(seconds, [this] { close(); });
  return true;
}
