#pragma once

#include <functional>
#include <memory>

#include "engine/Application.h"

namespace desktop {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

/// Runs the application as the command line says, in a window or through a journey, and returns the
/// exit code.
int run(int argc, char** argv, const ApplicationFactory& makeApplication);

}  // namespace desktop
