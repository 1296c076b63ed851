/*
 * Builds the shared registry at first use, so that static features can register in whatever order
 * they start.
 */
#include "sandbox/world/Feature.h"

namespace sandbox {

Handlers& Handlers::instance() {
  static Handlers handlers;
  return handlers;
}

}  // namespace sandbox
