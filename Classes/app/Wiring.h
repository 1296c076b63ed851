#pragma once

/// Hands the lower floors what they cannot reach for themselves: the shared code its files and
/// clock, the frame loop its modules and what it polls, the layouts their texts, and all of them
/// the display.
void wireUp();
