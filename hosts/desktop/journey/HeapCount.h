#pragma once

#include <cstddef>

/// The bytes that the game holds through `new`, counted when the build has no sanitizer, which
/// counts them its own way. What C libraries and the graphics driver take with `malloc` is apart.
namespace journey::heap {

bool isCounted();
size_t inUse();
/// The most in use since the start.
size_t peak();

}  // namespace journey::heap
