// How RoleLayerBase plans an action, and plays the plan.

#include <algorithm>
#include <utility>

#include "Classes/device/SoundMgr.h"
#include "Classes/screens/battle/FloatingTexts.h"
#include "Classes/screens/battle/RoleLayerBase.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/base/SysRandom.h"
#include "cscommon/battle/SkillKinds.h"

using namespace engine;

namespace {

// Measured past zero: the countdown has to fall below -0.5 before hasCountdownRunOut is true.
constexpr float kPauseBetweenActions = 0.5f;
constexpr float kSoundLag = 0.1f;
constexpr double kDoubleAttackStretch = 1.8;
constexpr float kReplaySeconds = 1;
/// A damage number is up to this much, less one, above the damage.
constexpr int kDamageFlourish = 10;

// The order of these three matters. SetShowBackImg dims what lies below 43, so an ordinary
// attacker at 42 goes dark while the caster of a hand skill at 44 stays bright.
constexpr int kAttackerZ = 42;
constexpr int kDimmingZ = 43;
constexpr int kHandCasterZ = 44;

constexpr std::string_view kFlinch = "hit";

bool makesFlinch(const SkillInfo& skill) { return skill.buff.TYPE == 0; }
bool callsOutName(const SkillInfo& skill) { return skill.skill.DISPLAY == 1; }
// A SKILLID of -1 means there is no animation to follow: doAniAction then skips planAttack, and
// planEffects plans no volleys.
bool hasMovements(const SkillInfo& skill) { return skill.animation.SKILLID != -1; }

}  // namespace

// Planning.

void RoleLayerBase::doAniAction(int caster, const std::vector<int>& targets, const SkillInfo& skill,
                                bool handSkill) {
  // Returning before m_handMode is set leaves the queues of the previous action in use.
  if (targets.empty()) return;
  m_handMode = handSkill;
  if (handSkill) {
    m_handPlaying = true;
    // The position is noted before anything is planned, because planAttack may move the caster at
    // once. thaw puts the caster back here.
    m_interrupted = {caster, figureAt(caster).position()};
  }

  Vec2 from;
  if (isGiven(skill.skill.ACT)) {
    from = getPosTar(m_homes, caster, targets, skill);
    from.x += static_cast<float>(skill.skill.CHARPOS) * forwardOf(caster);
    if (hasMovements(skill)) planAttack(caster, from, skill);
  }
  // Without an ACT, from is still the default Vec2 at this point.
  if (isGiven(skill.buff.SPECIAL)) planEffects(caster, targets, from, skill);
  if (makesFlinch(skill)) {
    for (const int target : targets) playDefActionTimes(target, skill);
  }

  if (callsOutName(skill)) {
    FloatingTexts::playAniString(*this, m_homes[caster], figureAt(caster).z() + 1, skill.skill.NAME,
                                 0);
  }
  if (!isPassive(skill)) doStateShowLableAction(caster, skill, 0);
}

void RoleLayerBase::planAttack(int caster, Vec2 from, const SkillInfo& skill) {
  if (!figureAt(caster).armature()) return;
  // An ATKNUM of 0 plays ACT itself as one movement, above 0 plays a series from attackMovements,
  // and below 0 plans nothing.
  if (skill.animation.ATKNUM == 0) {
    const float end = toSeconds(skill.animation.ATTACKTIME1);
    figureAt(caster).setPosition(from);
    queues().actions.add({0, caster, std::string(skill.skill.ACT)});
    playAnimationFinish(caster, end);
    // A countdown that has not yet fallen below zero is left as it is, even if this attack ends
    // later.
    if (m_countdown < 0) waitUntil(end);
  } else if (skill.animation.ATKNUM > 0) {
    const AttackMovements attack = attackMovements(skill.animation);
    queues().moves.add({0, from, caster});
    for (const auto& [name, start] : attack.movements) {
      queues().actions.add({start, caster, std::string(name)});
    }
    playAnimationFinish(caster, attack.end);
    waitUntil(attack.end);
  }
}

void RoleLayerBase::playAnimationFinish(int seat, float delay) {
  // The same moment serves twice: deathDelay reads it from the figure, and the queued finish sends
  // the figure home.
  figureAt(seat).setEndTime(delay);
  queues().finishes.add({delay, seat});
}

void RoleLayerBase::planEffects(int caster, const std::vector<int>& targets, Vec2 from,
                                const SkillInfo& skill) {
  const HeroskillElement& row = skill.animation;
  const float lead = toSeconds(row.EFFDELAYTIME);
  // With a lead of 0.2 s, an EFFECTTIME of 0.3 s and two volleys, the effects start at 0.2 and
  // 0.5, moment ends at 0.8, and the countdown is raised to 1.0.
  float moment = hasMovements(skill) && row.ATKEFFECTNUM != 0 ? lead : 0;
  for (int volley = 0; hasMovements(skill) && volley < row.ATKEFFECTNUM; ++volley) {
    for (EffectProcess& effect : attackEffects(m_homes, caster, targets, from, skill, moment)) {
      queues().effects.add(std::move(effect));
    }
    moment += toSeconds(row.EFFECTTIME);
  }
  if (moment > m_countdown) waitUntil(moment + lead);
}

void RoleLayerBase::playDefActionTimes(int seat, const SkillInfo& skill) {
  for (const float hit : hitsOn(seat, skill)) {
    queues().actions.add({hit, seat, std::string(kFlinch)});
    // The sound trails the flinch: a hit at 0.5 s is heard at 0.6 s.
    if (isGiven(skill.buff.BUFFMUSIC))
      queues().sounds.add({hit + kSoundLag, std::string(skill.buff.BUFFMUSIC)});
    if (isGiven(skill.buff.BLOW)) queues().effects.add(showDefEffect(seat, skill, hit));
  }
  // Reads the unfiltered hit times, so the battle waits for the last hit even when the target's
  // seat is empty and hitsOn gives nothing. The list must have at least one entry.
  waitUntil(getHitTime(skill).back());
}

std::vector<float> RoleLayerBase::hitsOn(int seat, const SkillInfo& skill) const {
  std::vector<float> hits;
  if (figureAt(seat).armature()) {
    // Times of exactly 0 are dropped, so such entries bring no flinch, number or label.
    std::ranges::remove_copy(getHitTime(skill), std::back_inserter(hits), 0.0f);
  }
  return hits;
}

void RoleLayerBase::waitUntil(float moment) {
  // The countdown can only be raised here, so several plans for one action may call this in any
  // order. A hand skill leaves it alone, since the battle's countdown stands still while the field
  // is frozen.
  if (!m_handMode) m_countdown = std::max(m_countdown, moment);
}

bool RoleLayerBase::hasCountdownRunOut() const { return m_countdown < -kPauseBetweenActions; }

void RoleLayerBase::doDamageAction(int target, int amount, const SkillInfo& skill) {
  if (amount <= 0) return;
  const std::vector<float> hits = hitsOn(target, skill);
  const int count = static_cast<int>(hits.size());
  // With no hits the loop body never runs, which also keeps the division below from meeting a
  // count of 0.
  for (int i = 0; i < count; ++i) {
    // Both strikes of a double hit are reported for the same moment.
    const bool leads = effectOf(skill) == SkillEffect::DamageTwice && queues().damage.empty();
    // The division drops the remainder. Damage of 100 over three hits gives 33 each, shown as 33
    // to 42 after the random addition, so the numbers need not add up to the damage dealt.
    const int shown = wrappingSum(amount / count, SysRandom::randValue(0, kDamageFlourish));
    // If the hit falls at 0.6 s, the first strike's number is due at 0.3. The second strike finds
    // the queue filled and keeps 0.6. The last field marks the first hit, which alone brings up
    // the weakness labels in PlayDamage.
    queues().damage.add({leads ? hits[i] / 2 : hits[i], shown, target, i == 0});
  }
}

void RoleLayerBase::doDoubleDamageAction(int attacker, int target, const SkillInfo& skill) {
  if (!m_replay) m_replay = Replay{};
  m_replay->attacker = attacker;
  // Kept as a pointer and read in a later frame by playBattle, so the skill must still exist then.
  m_replay->skill = &skill;
  // Targets gather over several calls, so that one replay covers them together.
  m_replay->targets.push_back(target);
  m_countdown = static_cast<float>(m_countdown * kDoubleAttackStretch);
}

void RoleLayerBase::doCritAction(int target, const SkillInfo& skill) {
  for (const float hit : hitsOn(target, skill)) queues().criticals.add({hit, target});
}

void RoleLayerBase::doMissAction(int target, const SkillInfo& skill) {
  for (const float hit : hitsOn(target, skill)) queues().dodges.add({hit, target});
  // This reaches only flinches that are already queued, so the miss has to be reported after the
  // doAniAction that planned them.
  m_queues.actions.removeIf(
      [](const EffectRoleAction& action) { return action.movement.starts_with(kFlinch); });
}

// Playing.

void RoleLayerBase::update(float seconds) {
  // Read before the hand skill plays, because playHandSkill may thaw the field. The battle then
  // resumes in the next frame instead of losing part of this one.
  const bool wasFrozen = m_frozen;
  if (m_handPlaying) playHandSkill(seconds);
  if (!wasFrozen && !m_heldByLabel) playBattle(seconds);
}

void RoleLayerBase::playHandSkill(float seconds) {
  pump(m_handQueues, seconds);
  // Thawing also clears m_handPlaying, which ends the calls to this method.
  if (m_handQueues.empty()) thaw();
}

void RoleLayerBase::playBattle(float seconds) {
  m_countdown -= seconds;
  pump(m_queues, seconds);
  m_deaths.pump(seconds, [this](SeatCue death) { PlayDieHero(figureAt(death.seat)); });
  m_substitutions.pump(seconds, [this](SeatCue change) { PlayChangeHero(change.seat); });

  // Deaths and substitutions have queues of their own and do not hold the replay back.
  if (m_replay && m_queues.empty()) {
    // m_replay is emptied before the attack is planned again, otherwise it would repeat without
    // end.
    const Replay replay = *std::exchange(m_replay, std::nullopt);
    // Set before planning, so that doAniAction can lengthen this second but not shorten it.
    m_countdown = kReplaySeconds;
    doAniAction(replay.attacker, replay.targets, *replay.skill, m_handMode);
  }
  // Comes last, so a movement started in this frame is not taken for idleness.
  for (RoleShowData* figure : m_figures) figure->standIfIdle();
}

void RoleLayerBase::pump(PlaybackQueues& queues, float seconds) {
  const bool handSkill = &queues == &m_handQueues;
  queues.moves.pump(seconds, [&](const MoveProcess& move) { PlayMove(move, handSkill); });
  queues.dodges.pump(seconds, [this](SeatCue dodge) { PlayFightText(dodge.seat, "dodge"); });
  queues.criticals.pump(seconds, [this](SeatCue crit) { PlayFightText(crit.seat, "crit"); });
  queues.damage.pump(seconds, [this](const DamageProcess& damage) { PlayDamage(damage); });
  queues.effects.pump(seconds, [this](const EffectProcess& effect) {
    m_effects.PlayEffect(effect, effect.seat ? static_cast<Node&>(figureAt(*effect.seat)) : *this);
  });
  queues.actions.pump(seconds, [this](const EffectRoleAction& action) {
    figureAt(action.seat).play(action.movement);
  });
  // Runs after the moves: if a long frame makes both due together, the figure ends up at home and
  // not at its target.
  queues.finishes.pump(seconds, [this](SeatCue finish) { figureAt(finish.seat).goHome(); });
  queues.sounds.pump(
      seconds, [](const EffectAudio& sound) { SoundMgr::instance()->playEffect(sound.file); });
}

void RoleLayerBase::PlayMove(const MoveProcess& move, bool handSkill) {
  // goHome later restores the depth that belongs to the lane.
  figureAt(move.seat).setZ(handSkill ? kHandCasterZ : kAttackerZ);
  figureAt(move.seat).setPosition(move.target);
  if (handSkill) m_owner->SetShowBackImg(true, kDimmingZ);
}
