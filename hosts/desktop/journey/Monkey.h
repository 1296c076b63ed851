#pragma once

#include "hosts/desktop/journey/Session.h"

namespace journey {

/// Taps and drags at random, mostly on what can be touched; the same seed gives the same touches.
void playMonkey(Session& session, unsigned seed, int touches);

}  // namespace journey
