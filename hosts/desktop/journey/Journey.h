#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/desktop/journey/Script.h"
#include "hosts/desktop/journey/Session.h"

namespace journey {

/// Every journey begins on Wednesday, 15 May 2024, at 12:00 UTC.
constexpr double kStartTime = 1'715'774'400;

/// Plays the steps and tells whether they held. Call it before any thread is started: the game's
/// state is process-wide, so each run that ends in a `restart` is played in a child process.
bool play(const std::vector<Step>& steps, const Setting& setting, const std::string& player);

/// Whose instructions the steps' figures count, if any of them does: the game's thread alone when
/// a frame's median, 99th percentile or worst is among them, since the decoding threads' work falls
/// in whichever frame is under way when they run.
std::optional<instructions::Threads> countedThreads(const std::vector<Step>& steps);

}  // namespace journey
