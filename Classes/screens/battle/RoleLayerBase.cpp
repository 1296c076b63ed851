/*
 * Sets up a figure for each seat and starts the frame timer that drives the playback. Deaths and
 * substitutions are queued behind the blows still waiting for that seat, and the countdown is held
 * up until the last substitute has walked in. For a hand skill the field is frozen by pausing
 * running actions and armatures, and thaw undoes this and puts the caster back. The figures hang
 * on the owner's ground and not on this layer, so they have to be removed separately.
 */
#include "Classes/screens/battle/RoleLayerBase.h"

#include <algorithm>
#include <utility>

#include "cscommon/battle/BattleHero.h"
#include "engine/Director.h"
#include "engine/armature/Armature.h"

using namespace engine;

namespace {

constexpr float kAppearDelay = 1;
/// How long a fighter stays up after the blow that kills it, at the least.
constexpr float kStaggerSeconds = 0.2f;
constexpr float kSubstituteDelay = 0.5f;
/// The countdown while a substitute is awaited, and once it has arrived.
constexpr float kUntilFurtherNotice = 999;
// The battle goes on once the countdown is below -0.5, so a little over 0.6 s after the arrival.
constexpr float kAfterArrival = 0.1f;

}  // namespace

bool RoleLayerBase::init(const SeatPlaces& homes, RoleLayerOwner& owner) {
  // The owner and the places must be set first, since createRoleData uses both.
  m_owner = &owner;
  m_homes = homes;
  bool anyoneComes = false;
  for (int seat = 0; seat < battle_seats::kCount; ++seat) {
    RoleShowData& figure = createRoleData(seat);
    figure.playCharOutAni(kAppearDelay, [this] { m_figuresAppeared = true; });
    anyoneComes |= figure.armature() != nullptr;
  }
  // An empty seat never calls back, so with no models at all the flag has to be set here.
  // Otherwise the first figure to appear sets it.
  m_figuresAppeared = !anyoneComes;
  m_playback = everyFrame([this](float seconds) { update(seconds); });
  return true;
}

RoleShowData& RoleLayerBase::createRoleData(int seat) {
  m_figures[seat] = RoleShowData::create(fighterAt(seat), seat, m_homes[seat]);
  m_owner->ground().addChild(m_figures[seat]);
  return figureAt(seat);
}

// Deaths and substitutes.

void RoleLayerBase::doDeadAction(int seat) { m_deaths.add({deathDelay(seat), seat}); }

float RoleLayerBase::deathDelay(int seat) const {
  float delay = figureAt(seat).endTime();
  for (const DamageProcess& blow : m_queues.damage.waiting()) {
    // With an endTime of 0.8 and blows due at 0.5 and 1.0, the fighter falls at 1.2. A hand
    // skill's blows need no counting, as m_deaths stands still while the field is frozen.
    if (blow.seat == seat) delay = std::max(delay, blow.delay + kStaggerSeconds);
  }
  return delay;
}

void RoleLayerBase::doChangeHero(int code) {
  const int seat = battle_seats::seatOfSubstitute(code);
  // From here on the old figure's life bar shows 0 and not the substitute's life.
  figureAt(seat).giveUpSeat();
  m_substitutions.add({deathDelay(seat) + kSubstituteDelay, seat});
  ++m_awaitedSubstitutes;
  // Set directly, because waitUntil would ignore it after a hand skill.
  m_countdown = kUntilFurtherNotice;
}

void RoleLayerBase::PlayChangeHero(int seat) {
  // The old figure must be told to leave first: createRoleData puts the new one in its place in
  // m_figures.
  figureAt(seat).fadeAway();
  createRoleData(seat).walkIn([this, seat] { welcome(seat); });
}

void RoleLayerBase::welcome(int seat) {
  m_owner->doChangeHeroSkillView(seat);
  // A hand skill can strike it down while its seat still shows the one before.
  if (fighterAt(seat).isDead()) m_owner->doHeroDead(seat);
  if (--m_awaitedSubstitutes == 0) m_countdown = kAfterArrival;
}

// Holding still.

void RoleLayerBase::pauseServant(const std::vector<int>& seats) {
  for (const int seat : seats) {
    if (Armature* armature = figureAt(seat).armature()) armature->setPaused(true);
  }
}

void RoleLayerBase::pauseServant() {
  for (int seat = 0; seat < battle_seats::kCount; ++seat) pauseServant({seat});
}

void RoleLayerBase::resumeServant() {
  for (const RoleShowData* figure : m_figures) {
    if (figure->armature()) figure->armature()->setPaused(false);
  }
}

void RoleLayerBase::setAllAniStop(bool stop) {
  if (m_frozen) return;
  Director& director = *Director::instance();
  director.resumeActions(std::exchange(m_heldNodes, {}));
  if (stop) m_heldNodes = director.pauseRunningActions();
  for (const RoleShowData* figure : m_figures) {
    if (Armature* armature = figure->armature()) stop ? armature->pause() : armature->resume();
  }
  m_frozen = stop;
  // It is the hand playback that thaws, so it must run even for a skill with nothing to show.
  m_handPlaying = stop;
}

void RoleLayerBase::thaw() {
  // Cleared first, or setAllAniStop would return at once.
  m_frozen = false;
  setAllAniStop(false);
  if (const auto caster = std::exchange(m_interrupted, std::nullopt)) {
    figureAt(caster->seat).setPosition(caster->position);
  }
}

void RoleLayerBase::stopPlayback() {
  thaw();
  cancel(m_playback);
}

void RoleLayerBase::removeAllMartyr() {
  // Playback stops before the figures go, so that no frame still plays on them.
  stopPlayback();
  removeAllChildren();
  m_effects.unloadFiles();
  for (RoleShowData* figure : m_figures) {
    // m_figures still holds the figure after this, so it can go on to unload its files.
    figure->removeFromParent();
    figure->unloadFiles();
  }
}
