#pragma once

#include "engine/Node.h"

/// The animated finger that shows what to touch. A node holds at most one.
namespace GuideFinger {

/// `at` is in the target's coordinates.
void pointAt(engine::Node& target, engine::Vec2 at, int z);
void removeFrom(engine::Node& target);

}  // namespace GuideFinger
