/*
 * Loads a widget tree and passes changes made by name on to the widgets in it.
 */
#include "Classes/ui/kit/Layout.h"

using namespace engine;

Layout Layout::load(std::string_view file) {
  Widget* root = Layouts::load(file);
  // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so a bare file name is kept
  // whole.
  if (root->name().empty()) root->setName(file.substr(file.rfind('/') + 1));
  return {*root, file};
}

void Layout::setText(std::string_view name, std::string_view text) const {
  // A button is looked for with `find`, whose null only means that the name must belong to a
  // label.
  if (auto* titled = m_root->find<Button>(name)) return titled->setText(text);
  label(name).setText(text);
}

void Layout::setVisible(std::string_view name, bool visible) const {
  get<Node>(name).setVisible(visible);
}

void Layout::onTap(std::string_view name, std::function<void()> handler) const {
  get(name).onTap(std::move(handler));
}

void Layout::playAnimation(std::string_view animation) const {
  Layouts::playAnimation(*m_root, m_file, animation);
}
