#pragma once

#include <functional>
#include <map>
#include <string>

#include "hosts/desktop/journey/Script.h"

namespace journey {

/// The texts that `remember` has kept, by the path or the alias it was given.
using Memory = std::map<std::string, std::string>;

/// Something about the game that holds right now, or does not.
using Condition = std::function<bool()>;

/// The condition that all of the words spell.
Condition parseCondition(Words words, const Memory& memory);

}  // namespace journey
