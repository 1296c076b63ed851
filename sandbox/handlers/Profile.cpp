// The player's name, family, guide steps, line-ups and stamina.

#include <algorithm>

#include "cscommon/protocol/Nicknames.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/tables/PlayerTables.h"
#include "sandbox/world/Cast.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Applies the player's own choices to the record and lets stamina grow with time. The line-up
// handlers work on `BattleArrayGroup`, addressed by the index in the request. `regainStamina` has
// no timer: it works out the gain from the time since the last counted step, and so it is hooked
// to login and to both ends of a request.
constexpr int kNameAccepted = 1;
constexpr int kNameTaken = 2;

void setNickname(Context& context, const CSRenameNicknameWraper& request) {
  Player& player = context.player;
  const Player* holder = context.world.findByNickname(request.NickName);
  // Finding the player as the holder is fine, so keeping one's own name is accepted. A name with
  // the prefix of unnamed players is answered as taken.
  if ((holder && holder != &player) || request.NickName.starts_with(kUnnamedPrefix)) {
    return context.reply(SCRenameDuplicateWraper{.Result = kNameTaken});
  }
  require(!request.NickName.empty());
  // Has to look at the old name before it is overwritten. The family is joined with the first real
  // name, and later renames ignore the one in the request.
  if (player.BaseNickName.starts_with(kUnnamedPrefix)) joinFamily(player, request.Family);
  player.BaseNickName = request.NickName;
  player.Sex = request.Sex;
  context.reply(SCRenameDuplicateWraper{.Result = kNameAccepted});
}

void finishGuideStep(Context& context, const CSGuideStepFinishWraper& request) {
  Progress::setGuideStep(context.player.GuideStepArray, request.Module, request.Step);
}

void setLineUp(Context& context, const CSBattleArrayWraper& request) {
  for (const int packIndex : request.BattleCharIndex) {
    // A negative index is an empty place and may occur several times.
    if (packIndex < 0) continue;
    context.player.servant(packIndex);
    // A servant may stand in one place only: 4, 7, 4 is refused. The checks in this loop finish
    // before the line-up is written, so a refusal here leaves the old one whole.
    require(std::ranges::count(request.BattleCharIndex, packIndex) == 1);
  }
  auto& lineUp = at(context.player.BattleArrayGroup, request.ArrayIndex);
  lineUp.CaptainIndex = request.CaptainIndex;
  lineUp.BattleChar = request.BattleCharIndex;
}

void setRunes(Context& context, const CSBattleRuneWraper& request) {
  at(context.player.BattleArrayGroup, request.ArrayIndex).BattleRune = request.BattleRuneIndex;
}

void chooseLineUp(Context& context, const CSActiveBattleArrayWraper& request) {
  // The index is merely stored here, so a bad one would go unnoticed until something used it.
  require(hasIndex(context.player.BattleArrayGroup, request.ArrayIndex));
  context.player.BattleArrayActive = request.ArrayIndex;
}

void countLogin(Context& context) {
  ++context.player.LoginTimes;
  context.player.LastLoginTime = now();
}

void regainStamina(Context& context) {
  Player& player = context.player;
  const MasterElement& level = MasterTable::instance()->getMasterElement(player.BaseLevel);
  // At least one second, so that a zero in the table cannot cause a division by zero.
  const int64_t secondsPerStep = std::max(level.REPLY1, 1);
  // In 64 bits, since the last step's time is whatever the player's record says.
  const int64_t steps = (int64_t{now()} - player.BasePhyPreUpdateTime) / secondsPerStep;
  // Also covers a stored time that lies in the future.
  if (steps <= 0) return;
  // Moves on by whole steps and not to the present, which keeps the remainder. With steps of 300
  // seconds and 700 gone by, two steps count and 100 seconds remain for the next.
  player.BasePhyPreUpdateTime =
      static_cast<int>(player.BasePhyPreUpdateTime + steps * secondsPerStep);
  // Stamina bought beyond the level's limit stays.
  const int64_t room = std::max<int64_t>(int64_t{level.PHY} - player.BasePhysical, 0);
  // The gain stops at the level's limit: with 3 steps of 2 and room for 5, the player earns 5.
  player.earn(kStamina, static_cast<int>(std::min(steps * std::max(level.REPLY2, 0), room)));
}

const Feature kProfile([](Handlers& handlers) {
  handlers.answer(setNickname, finishGuideStep, setLineUp, setRunes, chooseLineUp);
  handlers.onLogin.push_back(countLogin);
  handlers.onLogin.push_back(regainStamina);
  // Before, so that the time spent at the limit is used up and gives nothing once a request spends.
  handlers.beforeRequest.push_back(regainStamina);
  handlers.afterRequest.push_back([](Context& context, uint16_t) { regainStamina(context); });
});

}  // namespace
}  // namespace sandbox
