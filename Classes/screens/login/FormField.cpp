/*
 * Ties a text field to its tap area and slides the form as the keyboard comes and goes.
 */
#include "Classes/screens/login/FormField.h"

#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.1f;

void slide(Node& form, Vec2 position) {
  // Drops a slide still under way, so two moves never pull the form at once.
  form.stopActions();
  form.runAction(act::moveTo(kSlideSeconds, position));
}

}  // namespace

TextField* setUpFormField(const Layout& layout, const std::string& id, Node& form, Vec2 raised) {
  TextField* field = &layout.get<TextField>("dytex_" + id);
  layout.onTap("dybtn_" + id, [field] { field->takeKeyboard(); });
  // The resting place is captured here, so the form must not be raised during setup.
  field->onEvent([&form, raised, home = form.position()](TextField::Event event) {
    if (event == TextField::Event::GotKeyboard) slide(form, raised);
    if (event == TextField::Event::LostKeyboard) slide(form, home);
  });
  return field;
}
