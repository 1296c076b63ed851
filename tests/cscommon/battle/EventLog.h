/*
 * Turns the callbacks of a battle into one comma-separated line, so that a test can compare a
 * whole fight, order included, with a string. The overrides format their numbers through note, and
 * take hands the line over and starts an empty one. Callbacks without an override here aren't
 * written down.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>

#include "cscommon/battle/BattleEventEmpty.h"

/// Writes a battle down as text: "0 casts 1 at 6, 0 hits 6 for 100, 6 dies".
class EventLog : public BattleEventEmpty {
 public:
  /// What happened since the last call.
  std::string take() { return std::exchange(m_text, {}); }

  void doAniAction(int caster, std::span<const int> targets, const SkillInfo& skill,
                   bool handSkill) override {
    // Several targets are joined by + and not by a comma: the first comma therefore ends the
    // announcement, which the skill tests rely on to strip it.
    note("{} {} {} at {}", caster, handSkill ? "hand-casts" : "casts", skill.skill.ID,
         fmt::join(targets, "+"));
  }
  void doDamageAction(int attacker, int target, int amount, const SkillInfo&) override {
    note("{} hits {} for {}", attacker, target, amount);
  }
  void doDoubleDamageAction(int attacker, int target, int amount, const SkillInfo&) override {
    note("{} hits {} for twice {}", attacker, target, amount);
  }
  void doStateDamageAction(int, int target, int amount, const SkillInfo&) override {
    note("{} bleeds {}", target, amount);
  }
  void doRecoverHPAction(int source, int target, int amount, const SkillInfo&) override {
    note("{} heals {} by {}", source, target, amount);
  }
  void doStateRecoverHPAction(int, int target, int amount, const SkillInfo&) override {
    note("{} regains {}", target, amount);
  }
  void doStateChange(int setter, int target, const SkillInfo& skill) override {
    // An effect from 100 up begins the state of that number less 100, so this prints the same
    // number as the loss below.
    note("{} puts {} on {}", setter, skill.buff.EFFECT - 100, target);
  }
  void doStateChange(int seat, int state) override { note("{} loses {}", seat, state); }
  void doCritAction(int target, const SkillInfo&) override { note("crit on {}", target); }
  void doMissAction(int target, const SkillInfo&) override { note("{} dodges", target); }
  void doHeroDead(int seat) override { note("{} dies", seat); }
  void doChangeHero(int code) override { note("{} enters", code); }
  void doStoneRestrain(int stone) override { note("stone {} prevails", stone); }

 private:
  template <class... Args>
  void note(fmt::format_string<Args...> format, Args&&... args) {
    if (!m_text.empty()) m_text += ", ";
    m_text += fmt::format(format, std::forward<Args>(args)...);
  }

  std::string m_text;
};
