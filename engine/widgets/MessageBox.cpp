/*
 * Builds a message as a tree: a shade over the whole stage, on it a centred column of title, text
 * and an OK button, whose tap removes the whole box.
 */
#include "engine/widgets/MessageBox.h"

#include <limits>

#include "engine/widgets/Label.h"
#include "engine/widgets/Stack.h"

namespace engine {
namespace {

constexpr Color kShade{0, 0, 0, 150};
constexpr Color kPaper{44, 46, 64};
constexpr Color kButton{86, 110, 190};
constexpr float kTextWidth = 480;
constexpr Size kButtonSize{140, 46};

Panel* makeButton(std::string_view caption) {
  Panel* button = Panel::create(kButtonSize);
  button->setName("system_ok");
  button->setFill(kButton);
  Label* label = Label::create(caption);
  label->setPosition(kButtonSize.center());
  button->addChild(label);
  return button;
}

}  // namespace

MessageBox::MessageBox(std::string_view text, std::string_view title) : m_text(text) {
  setName("system_message");
  // The lowest number an int can hold, so no other priority can be below it.
  setTouchPriority(std::numeric_limits<int>::min());

  Panel* ok = makeButton("OK");
  ok->onTap([this] { removeFromParent(); });

  Stack* box = Stack::create({.kind = Arrangement::Kind::Column, .gap = 20, .padding = 28});
  box->setFill(kPaper);
  // Anchored by its middle, the box stays centred however tall the text makes it.
  box->setAnchor({0.5f, 0.5f});
  box->setPosition(kStageCenter);
  box->addChild(Label::create(title, {.size = 26}));
  box->addChild(Label::create(text, {.wrapWidth = kTextWidth}));
  box->addChild(ok);

  Panel* shade = Panel::create(kStageSize);
  shade->setFill(kShade);
  // Makes the shade itself a target for touches beside the button.
  shade->setTouchable(true);
  shade->addChild(box);
  addChild(shade);
}

}  // namespace engine
