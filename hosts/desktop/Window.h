#pragma once

#include <memory>

#include "engine/Application.h"

namespace desktop {

/// Runs the application in a resizable window until it ends: the mouse is the finger, Escape the
/// back key, and minimising sends it to the background. Throws when it cannot start.
void playInWindow(std::unique_ptr<engine::Application> application);

}  // namespace desktop
