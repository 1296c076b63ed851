#pragma once

#include <functional>
#include <memory>

#include "engine/Application.h"

namespace desktop {

/// Runs the application in a resizable window until it ends: the mouse is the finger, Escape the
/// back key, and minimising sends it to the background. `beforeLaunch` waits for whatever the
/// application needs from outside. Throws when it cannot start.
void playInWindow(std::unique_ptr<engine::Application> application,
                  const std::function<void()>& beforeLaunch);

}  // namespace desktop
