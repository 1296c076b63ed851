#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/layout/Blueprint.h"

namespace engine {

/// Gives the text for a key that a layout writes as "@key".
using TextSource = std::function<std::string(std::string_view key)>;

/// Makes the nodes of a blueprint, placed on the stage. What is wrong is reported under `file`.
Node* buildNodes(const Blueprint& blueprint, std::string_view file, const TextSource& texts);

/// Reports the keys that mean nothing to any node, which are mostly slips of the pen.
void reportUnknownKeys(const Blueprint& blueprint, std::string_view file);

}  // namespace engine
