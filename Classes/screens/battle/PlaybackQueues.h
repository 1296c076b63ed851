#pragma once

#include <string>

#include "Classes/screens/battle/EffectProcess.h"
#include "Classes/screens/battle/TimedQueue.h"

/// A figure's jump to where it attacks from.
struct MoveProcess {
  float delay;
  engine::Vec2 target;
  int seat;
};

struct EffectRoleAction {
  float delay;
  int seat;
  std::string movement;
};

struct DamageProcess {
  float delay;
  int value;
  int seat;
  bool isFirstHit;
};

struct EffectAudio {
  float delay;
  std::string file;
};

/// Something that needs no more than a seat: a word, the way home, a death, a substitution.
struct SeatCue {
  float delay;
  int seat;
};

/// All that is still to be shown of the actions that the rules have reported.
struct PlaybackQueues {
  TimedQueue<MoveProcess, Due::AtZero> moves;
  TimedQueue<SeatCue, Due::BelowZero> dodges;
  TimedQueue<SeatCue, Due::BelowZero> criticals;
  TimedQueue<DamageProcess, Due::BelowZero> damage;
  TimedQueue<EffectProcess, Due::BelowZero> effects;
  TimedQueue<EffectRoleAction, Due::AtZero> actions;
  TimedQueue<SeatCue, Due::AtZero> finishes;
  TimedQueue<EffectAudio, Due::AtZero> sounds;

  bool empty() const {
    return moves.empty() && dodges.empty() && criticals.empty() && damage.empty() &&
           effects.empty() && actions.empty() && finishes.empty() && sounds.empty();
  }
};
