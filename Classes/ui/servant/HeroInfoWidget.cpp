/*
 * Shows the text, with its line breaks applied, in a loaded layout and removes itself from its
 * parent on a tap.
 */
#include "Classes/ui/servant/HeroInfoWidget.h"

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/kit/Texts.h"

bool HeroInfoWidget::init(std::string_view text) {
  const Layout layout = Layout::load("cocosui/heroinfo.json");
  layout.setText("dylab_des", withLineBreaks(text));
  layout.root().onTap([this] { removeFromParent(); });
  addChild(&layout.root());
  return true;
}
