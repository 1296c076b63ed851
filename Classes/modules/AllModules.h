#pragma once

/// Asks for every feature module once, so that each registers itself with the frame loop, whose
/// `initialize` then binds their handlers. The one list of the modules.
void createAllModules();
