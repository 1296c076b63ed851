// Training servants in the five slots, making them forget skills, and feeding them to one another.

#include <algorithm>
#include <set>
#include <vector>

#include "cscommon/lookups/SkillTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/servant/Feeding.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SkillTables.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Slots from this number on are opened by paying in openSlot; the lower two are opened by
// openEarnedSlots.
constexpr int kFirstBoughtSlot = 2;
constexpr int kLevelledSlot = 1;
// The number of a config option that holds the price, not the price itself.
constexpr int kFinishPriceOption = 25;
constexpr int kPerMille = 1000;
/// A skill learnt in training stays below this level.
constexpr int kTrainedSkillLimit = 8;
// Places 0 and 1 of SkillId are never emptied by forgetSkill.
constexpr int kFirstForgettable = 2;
constexpr int kRandomForget = -1;
// This and the next are row numbers in PriceTable; the amounts paid are those rows' NUMBER.
constexpr int kCoinForgetPrice = 3;
constexpr int kDiamondForgetPrice = 4;

const TrainElement& seat(int slot) { return TrainTable::instance()->getTrainElement(slot); }

/// Slot 0 is open to everyone, slot 1 from its level on.
void openEarnedSlots(Context& context) {
  auto& slots = context.player.Train;
  slots[0].IsOpened = 1;
  // Runs at login and after each handled request, so a player who reaches RANK during a request
  // gets the slot with that request's changes. It only ever sets 1, so repeating it does no harm.
  if (context.player.BaseLevel >= seat(kLevelledSlot).RANK) slots[kLevelledSlot].IsOpened = 1;
}

void openSlot(Context& context, const CSTrainOpenSlotWraper& request) {
  require(request.TrainSlot >= kFirstBoughtSlot);
  PBTrainSlotWraper& slot = at(context.player.Train, request.TrainSlot);
  // An open slot is refused before the payment, so nobody pays twice for it.
  require(slot.IsOpened == 0);
  context.player.pay(kDiamonds, seat(request.TrainSlot).PRICE);
  slot.IsOpened = 1;
}

void startTraining(Context& context, const CSTrainServantWraper& request) {
  Player& player = context.player;
  PBTrainSlotWraper& slot = at(player.Train, request.TrainSlot);
  // A TrainServantIndex of -1 marks an empty slot.
  require(slot.IsOpened != 0 && slot.TrainServantIndex == -1);
  player.servant(request.ServantIndex);
  // One servant can sit in only one slot at a time.
  require(std::ranges::count(player.Train, request.ServantIndex,
                             &PBTrainSlotWraper::TrainServantIndex) == 0);
  const TrainElement& row = seat(request.TrainSlot);
  player.pay(kCoins, row.MONEY1);
  slot.TrainServantIndex = request.ServantIndex;
  slot.StartTime = now();
  slot.EndTime = now() + row.TIME;
}

void finishTraining(Context& context, const CSFinishTrainWraper& request) {
  PBTrainSlotWraper& slot = at(context.player.Train, request.TrainSlot);
  // Only a training still under way can be cut short; one that has run out is collected without
  // paying.
  require(request.UseDiamond == 1 && slot.TrainServantIndex >= 0 && slot.EndTime > now());
  context.player.pay(kDiamonds, TableUtil::getOptionalConfig(kFinishPriceOption));
  // Moving the end to now is all that finishing does: collectTraining then accepts the slot, and
  // the rewards still wait for that request.
  slot.EndTime = now();
}

/// Raises the level and the bar by the levels' own needs, never past `cap`.
void gainExperience(Servant& servant, int64_t amount, int cap) {
  // What the servant had already gathered on its level goes in with the gain, and what the walk
  // leaves over becomes the new CurLevelExp.
  const LevelWalk walk =
      walkLevels(servant.IdType, servant.Level, servant.CurLevelExp + amount, cap - 1);
  servant.Level = walk.level;
  servant.CurLevelExp = static_cast<int>(walk.pool);
}

/// One level up of the skill's class, or 0 when it has none below the trained limit.
int raised(int skill) {
  const SkillElement& now = SkillTable::instance()->getSkillElement(skill);
  // With the limit at 8, a skill of level 6 may become 7, but one of level 7 gives 0 and stays.
  if (!now.valid || now.LV + 1 >= kTrainedSkillLimit) return 0;
  return SkillTableUtil::instance()->getSkillByClassLevel(now.CLASS, now.LV + 1);
}

/// Raises the auto or the passive skill by a level, or fills an empty one with the type's own.
void learn(Servant& servant) {
  const HeroElement& hero = HeroTable::instance()->getHeroElement(servant.IdType);
  std::vector<std::pair<int32_t*, int>> choices;
  // Each pair points at the servant's own field, so writing through the chosen pointer changes the
  // servant.
  for (const auto& [skill, own] : {std::pair{&servant.AutoSkillID, hero.AutoSkill},
                                   std::pair{&servant.PassiveSkillID, hero.PassiveSkill}}) {
    // An empty skill (0) is offered the type's own, a positive one its next level, and a negative
    // one nothing.
    const int next = *skill == 0 ? own : *skill > 0 ? raised(*skill) : 0;
    if (next > 0) choices.emplace_back(skill, next);
  }
  // Without this return the modulo below would divide by zero when neither skill can improve.
  if (choices.empty()) return;
  // If the auto skill is empty and the passive one is at level 7, only the auto skill is in the
  // list and is sure to be picked; with two choices each is about as likely.
  const auto& [skill, next] = choices[lrand48() % choices.size()];
  *skill = next;
}

void collectTraining(Context& context, const CSTrainCheckResultWraper& request) {
  Player& player = context.player;
  PBTrainSlotWraper& slot = at(player.Train, request.TrainSlot);
  require(slot.TrainServantIndex >= 0 && slot.EndTime <= now());
  // Copied out because the slot is cleared below, before the stats are recomputed.
  const int packIndex = slot.TrainServantIndex;
  Servant& servant = player.servant(packIndex);
  const TrainElement& row = seat(request.TrainSlot);
  // A servant at or above the player's level gains no experience here, but may still learn a
  // skill.
  if (servant.Level < player.BaseLevel) gainExperience(servant, row.EXP, player.BaseLevel);
  // GRASP counts in thousandths: at 250, the rolls 0 to 249 out of 0 to 999 succeed, a quarter of
  // them.
  if (lrand48() % kPerMille < row.GRASP) learn(servant);
  // Resets the slot's other fields to their defaults; IsOpened is carried over, or the player
  // would lose the slot itself.
  slot = {.IsOpened = slot.IsOpened};
  player.recomputeStats(packIndex);
}

/// A chosen place of 2 to 5 costs diamonds, a random one coins.
void forgetSkill(Context& context, const CSForgetSkillWraper& request) {
  Player& player = context.player;
  Servant& servant = player.servant(request.ServantIndex);
  std::vector<int> filled;
  for (int place = kFirstForgettable; place < std::ssize(servant.SkillId); ++place) {
    if (servant.SkillId[place] > 0) filled.push_back(place);
  }
  int place = request.SkillSlot;
  const PriceElement* price = nullptr;
  if (place == kRandomForget) {
    // Keeps the modulo below from dividing by zero when there is nothing to forget.
    require(!filled.empty());
    place = filled[lrand48() % filled.size()];
    price = &PriceTable::instance()->getPriceElement(kCoinForgetPrice);
    player.pay(kCoins, price->NUMBER);
  } else {
    // One test turns down places 0 and 1, places outside the list and places already empty, since
    // none of these is in filled.
    require(std::ranges::count(filled, place) == 1);
    price = &PriceTable::instance()->getPriceElement(kDiamondForgetPrice);
    player.pay(kDiamonds, price->NUMBER);
  }
  servant.SkillId[place] = 0;
}

/// The materials must be distinct, owned, free and not the target; the -1 padding is skipped.
void feed(Context& context, const CSUpgradeServantWraper& request) {
  Player& player = context.player;
  const int target = request.UpServant;
  player.servant(target);
  std::set<int> materials;
  for (const int packIndex : request.ExpServants) {
    if (packIndex == -1) continue;
    // insert reports false for an index already in the set, so a servant listed twice refuses the
    // whole request.
    require(packIndex != target && materials.insert(packIndex).second);
    player.servant(packIndex);
  }
  // A list of nothing but padding is refused.
  require(!materials.empty());

  int64_t experience = 0;
  int coins = 0;
  for (const int packIndex : materials) {
    // Experience and price are summed while the materials still exist; they are removed only near
    // the end.
    const Servant& material = player.servant(packIndex);
    experience += feedExperience(material);
    coins += HeroTable::instance()->getHeroElement(material.IdType).MONEY;
  }
  Servant& servant = player.servant(target);
  // Taken before the experience is added, because feedItems needs the level on both sides of the
  // gain.
  const int from = servant.Level;
  const int job = ModelTable::instance()
                      ->getModelElement(HeroTable::instance()->getHeroElement(servant.IdType).MODEL)
                      .JOB;
  gainExperience(servant, experience, player.BaseLevel);
  const auto items = feedItems(job, from, servant.Level);
  // The level has already risen here. If a payment is refused, GameService::transact puts the
  // whole player back, so the gain does not stay.
  player.pay(kCoins, coins);
  if (!items.empty()) player.take(items.front().id, items.front().count);
  for (const int packIndex : materials) player.removeServant(packIndex);
  player.recomputeStats(target);
}

/// "learn PACK ENTRY SKILL": puts the skill into that entry of the servant's learnt skills.
void learnByCommand(Context& context, Arguments& arguments) {
  // Read in separate statements because C++ does not fix the order in which a call's arguments are
  // evaluated.
  const int packIndex = arguments.integer();
  const int entry = arguments.integer();
  const int skill = arguments.integer();
  at(context.player.servant(packIndex).SkillId, entry) = skill;
}

// Being a constant at namespace scope, this registers the handlers during static initialization,
// with no call from main.
const Feature kTraining([](Handlers& handlers) {
  handlers.commands["learn"] = learnByCommand;
  handlers.answer(openSlot, startTraining, finishTraining, collectTraining, forgetSkill, feed);
  handlers.onLogin.push_back(openEarnedSlots);
  handlers.afterRequest.push_back([](Context& context, uint16_t) { openEarnedSlots(context); });
});

}  // namespace
}  // namespace sandbox
