// The corps: eleven made up at the first start, whose members are neighbours, and those that
// players found. All of them are kept in the store, a record each.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "cscommon/lookups/CorpsTableUtil.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/lookups/PriceTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/lookups/VipTableUtil.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/SocialTables.h"
#include "sandbox/handlers/CorpsRegistry.h"
#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

using namespace corps;

// foundFullCorps adds the member's slot to this, so the member in slot 1 gets the id 500001.
constexpr int64_t kFirstMadeUpMemberId = 500000;
constexpr int kRemoved = 1;
constexpr int kNameTaken = 0;
constexpr int kFounded = 1;
constexpr int kCoinDonation = 1;
constexpr int kDiamondDonation = 2;

/// The detail of a corps, then each member in its slot, with the attack that the ladder shows.
void describe(Context& context, const Corps& corps) {
  SCCorpsDataDetailWraper detail{.Head = corps.BaseData,
                                 .Skill = corps.Skill,
                                 .ShopServant = corps.ShopServant,
                                 .RequestJoinMember = corps.RequestJoinMember};
  // The head count is worked out from the slots each time it is sent, so joining, leaving and
  // kicking have no counter to keep in step.
  detail.Head.Member = membersWithAJob(corps);
  context.reply(detail);
  for (int slot = 0; slot < std::ssize(corps.Member); ++slot) {
    const Member& member = corps.Member[slot];
    // Free slots are skipped, yet MemberIndex stays the position in the array: with slot 1 empty,
    // the indices sent are 0, 2 and so on.
    if (member.PlayerId == kNobody || member.Job == kNoJob) continue;
    SCCorpsMemberWraper shown{
        .MemberIndex = slot, .CorpsId = corps.BaseData.CorpsId, .Member = member};
    // The stored attack dates from the moment memberOf made the record. For a player that the
    // world can find it is computed afresh, in the outgoing copy only; for others the stored
    // figure is shown.
    if (const Player* who = context.world.findById(member.PlayerId)) {
      shown.Member.PlayerAtk = FightTableUtil::getFightPower(who->team());
    }
    context.reply(shown);
  }
}

void listPage(Context& context, const CSCorpsRequestDataHeadWraper& request) {
  Registry registry(context);
  SCCorpsDataHeadWraper page{.Page = request.PageIndex};
  // Pages count from zero. If a page held 5 entries, page 2 would start at record 10.
  const int first = request.PageIndex * static_cast<int>(page.Data.size());
  for (int i = 0; i < std::ssize(page.Data); ++i) {
    // The test for a negative index covers a negative page number. A page past the end is still
    // answered, with its entries left at their defaults.
    if (first + i < 0 || first + i >= registry.count()) break;
    page.Data[i] = registry.all()[first + i].BaseData;
    page.Data[i].Member = membersWithAJob(registry.all()[first + i]);
  }
  context.reply(page);
}

void showDetail(Context& context, const CSCorpsRequestDataDetailWraper& request) {
  Registry registry(context);
  Store& store = context.world.store();
  Corps* corps = registry.find(request.CorpsId);
  const bool removed = store.read(removalKey(context.player.BaseId)).has_value();
  // Three cases end in the same reply: the player carries the removal mark that removePlayer sets,
  // the corps does not exist, or the player is not among its members. So the detail goes only to
  // the corps' own members.
  if (removed || corps == nullptr || !memberWithId(*corps, context.player.BaseId)) {
    if (removed) store.write(removalKey(context.player.BaseId), {});
    context.reply(SCCorpsDataDetailReplyWraper{.RequestResult = kRemoved});
    return;
  }
  describe(context, *corps);
}

// The registry works on its own copies of the records, and only save writes them back. If a
// requirement fails after add, in enter for example, the new corps is therefore never stored.
void found(Context& context, const CSCorpsOptCreateWraper& request) {
  Player& player = context.player;
  Registry registry(context);
  require(player.CorpsId == kNobody && !request.Name.empty());
  // A taken name gets a reply of its own instead of a refusal, and is tested before the price is
  // paid.
  if (registry.isNameTaken(request.Name)) {
    context.reply(SCCorpsOptCreateWraper{.CreateResult = kNameTaken});
    return;
  }
  const int level =
      FunctionopenTable::instance()->getFunctionopenElement("jun_tuan_kai_qi").CONDITIONS;
  require(player.BaseLevel >= level);
  player.pay(kDiamonds, TableUtil::getOptionalConfig(Option::CorpsFoundingPrice));
  Corps& corps = registry.add(request.Name, 1);
  // The count already includes the new corps, so it starts in last place: with eleven corps before
  // it, its rank is 12.
  corps.BaseData.Rank = registry.count();
  enter(player, corps, kCommander);
  player.CorpsNum = registry.count();
  registry.save(corps);
  context.reply(SCCorpsOptCreateWraper{.CreateResult = kFounded});
}

void askToJoin(Context& context, const CSCorpsOptJoinWraper& request) {
  Player& player = context.player;
  Registry registry(context);
  require(player.CorpsId == kNobody);
  Corps& corps = registry.get(request.CorpsId);
  // Asking twice is no error: the first request stays as it is and takes up no second slot.
  if (requestWithId(corps, player.BaseId)) return;
  Member* free = freeRequest(corps);
  require(free != nullptr);
  *free = memberOf(player, kNoJob);
  // The player's own list of requests is only a note of where they asked. When it has no empty
  // entry, the request is still filed with the corps and just goes unlisted here.
  const auto slot = std::ranges::find(player.CorpsRequestJoin, kNobody);
  if (slot != player.CorpsRequestJoin.end()) *slot = corps.BaseData.CorpsId;
  registry.save(corps);
}

void leave(Context& context, const CSCorpsOptLeaveWraper&) {
  Player& player = context.player;
  Registry registry(context);
  Corps& corps = registry.get(player.CorpsId);
  Member& own = ownRecord(corps, player);
  // A commander cannot leave, which would strand the corps without one.
  require(own.Job != kCommander);
  // Free slots are found by PlayerId being kNobody, so resetting a record to its defaults is what
  // gives the slot back. The player's CorpsId has to be cleared along with it, or later requests
  // would look for a record that is gone.
  own = {};
  player.CorpsId = kNobody;
  registry.save(corps);
}

// The requested job selects the action: kNoJob kicks the target, kViceCommander promotes an
// ordinary member and kMember demotes a vice commander. Members cannot act on themselves, and the
// commander's job cannot be handed out or taken away here.
void setJob(Context& context, const CSCorpsOptSetJobWraper& request) {
  Player& player = context.player;
  Registry registry(context);
  Corps& corps = registry.get(player.CorpsId);
  const int own = ownRecord(corps, player).Job;
  Member* target = memberWithId(corps, request.MemberId);
  require(target != nullptr && target->PlayerId != player.BaseId);
  switch (request.Job) {
    case kNoJob:
      // A commander may kick anyone but a commander; a vice commander may kick ordinary members
      // only; an ordinary member fails both branches.
      require(own == kCommander ? target->Job != kCommander
                                : own == kViceCommander && target->Job == kMember);
      // This has to come before the record is cleared, because the id is read from it.
      if (Player* kicked = context.world.findById(target->PlayerId)) kicked->CorpsId = kNobody;
      *target = {};
      break;
    case kViceCommander:
      require(own == kCommander && target->Job == kMember);
      target->Job = kViceCommander;
      break;
    case kMember:
      require(own == kCommander && target->Job == kViceCommander);
      target->Job = kMember;
      break;
    default: require(false);
  }
  registry.save(corps);
}

/// The asker's corps, when they may handle its join requests.
Corps& corpsHandlingRequests(Registry& registry, const Player& player) {
  // The result refers into the registry, so the registry must outlive it and must not grow while
  // it is in use.
  Corps& corps = registry.get(player.CorpsId);
  const int own = ownRecord(corps, player).Job;
  require(own == kCommander || own == kViceCommander);
  return corps;
}

void accept(Context& context, const CSCorpsOptAcceptWraper& request) {
  Registry registry(context);
  Corps& corps = corpsHandlingRequests(registry, context.player);
  Member* asker = requestWithId(corps, request.MemberId);
  // The second test keeps a player who already has a slot from getting another through an old
  // request.
  require(asker != nullptr && !memberWithId(corps, request.MemberId));
  const auto free = std::ranges::find(corps.Member, kNobody, &Member::PlayerId);
  // Two limits apply: a slot must be free in the array, and the members must be fewer than the
  // corps' level allows. When either fails, the request stays on file.
  require(free != corps.Member.end() && membersWithAJob(corps) < memberLimit(corps),
          Tip::CorpsFull);
  *free = *asker;
  // Requests are stored with kNoJob and the time of asking, so both fields must be replaced after
  // the copy. With kNoJob left in place, membersWithAJob would not count the new member and
  // describe would not show them.
  free->Job = kMember;
  free->JoinTime = now();
  *asker = {};
  registry.save(corps);
}

void reject(Context& context, const CSCorpsOptRejectWraper& request) {
  Registry registry(context);
  Corps& corps = corpsHandlingRequests(registry, context.player);
  Member* asker = requestWithId(corps, request.MemberId);
  require(asker != nullptr);
  *asker = {};
  registry.save(corps);
}

void donate(Context& context, const CSCorpsOptUpSkillWraper& request) {
  Player& player = context.player;
  Registry registry(context);
  Corps& corps = registry.get(player.CorpsId);
  Member& own = ownRecord(corps, player);
  PBCorpsSkillWraper& skill = at(corps.Skill, request.SkillType);
  const int kind = request.ContributeType;
  require(kind == kCoinDonation || kind == kDiamondDonation);

  // A reference, so that the increment below reaches the counter of the chosen currency. Coins and
  // diamonds are limited separately.
  int32_t& today = kind == kCoinDonation ? player.DayLimitCorpsContribute10Times
                                         : player.DayLimitCorpsContribute20Times;
  const int limit = VipTableUtil::getVipConfig(VipConfig::CorpsDonations, player.VipLevel);
  // A negative limit means no limit. With a limit of 3, donations pass while the counter is 0, 1
  // or 2.
  require(limit < 0 || today < limit);
  const int maxLevel = CorpsTableUtil::instance()->getMaxLevel();
  require(skill.Level < maxLevel);
  player.pay(kind == kCoinDonation ? kCoins : kDiamonds,
             PriceTableUtil::getCorpsContributePrice(kind));
  ++today;

  // A lambda, because the row depends on the current level and must be looked up again after each
  // rise. Skill type 3 at level 2 reads row 32. Ten ids belong to each type, so a level of 10
  // would run into the next type's rows.
  const auto row = [&] {
    return CorpsTable::instance()->getCorpsElement(10 * request.SkillType + skill.Level);
  };
  // The gain comes from the row of the level held before any rise.
  skill.Exp += kind == kCoinDonation ? row().VALUE1 : row().VALUE2;
  // One donation can raise several levels, and the rest is carried over. With 130 points and rows
  // asking 100 and then 200, the skill rises once and keeps 30. A row that asks nothing ends the
  // loop, which could otherwise climb without using up points.
  while (skill.Level < maxLevel && row().EXP > 0 && skill.Exp >= row().EXP) {
    skill.Exp -= row().EXP;
    ++skill.Level;
  }
  // The same points are credited three times: to the player's spendable contribution, to their
  // member record and to the experience of the corps.
  const int points = PriceTableUtil::getCorpsContributePoint(kind);
  player.earn(kContribution, points);
  own.Contribute += points;
  corps.BaseData.Exp += points;
  syncSkills(player, corps);
  registry.save(corps);
  describe(context, corps);
}

void buy(Context& context, const CSCorpsOptBuyItemWraper& request) {
  Player& player = context.player;
  Registry registry(context);
  const Corps& corps = registry.get(player.CorpsId);
  // The offer belongs to the player, so a purchase changes nothing for other members and the corps
  // needs no saving.
  auto& shop = player.CorpsShopServants;
  const auto slot =
      std::ranges::find(shop, request.IdType, &PBCorpsShopServantWraper::ServantTypeId);
  // The test against kNobody stops a request for -1 from matching a slot whose type is -1.
  require(request.IdType != kNobody && slot != shop.end());
  // The price must be read before the redraw, which replaces what the slot holds.
  player.pay(kContribution, slot->Price);
  player.grant(request.IdType);

  CorpsTableUtil::Shop offer(shop.begin(), shop.end());
  // Draw levels start at zero, so corps level 1 draws at 0. The inner max keeps the upper bound
  // from falling below the lower one, for which std::clamp is undefined.
  const int drawLevel = std::clamp(corps.BaseData.Level - 1, 0,
                                   std::max(CorpsTableUtil::instance()->getMaxLevel() - 1, 0));
  CorpsTableUtil::instance()->generateOneShopServant(offer, static_cast<int>(slot - shop.begin()),
                                                     drawLevel);
  std::copy_n(offer.begin(), std::min(offer.size(), shop.size()), shop.begin());
}

void countCorps(Context& context) {
  Registry registry(context);
  Player& player = context.player;
  player.CorpsNum = registry.count();
  // Uses find and not get, because a player without a corps must still be able to log in. The copy
  // picks up skills that were raised since the player last synced.
  if (const Corps* corps = registry.find(player.CorpsId)) syncSkills(player, *corps);
}

// Zeroes the two counters that donate holds against the VIP limit.
void renewDonations(Context& context) {
  context.player.DayLimitCorpsContribute10Times = 0;
  context.player.DayLimitCorpsContribute20Times = 0;
}

// The commands, as "corps WORD …".

/// A neighbour, by name or the first who has not asked, asks to join the player's corps.
void askByNeighbour(Context& context, Registry& registry, Arguments& words) {
  Corps& corps = registry.get(context.player.CorpsId);
  const std::string name = words.isEmpty() ? std::string() : words.word();
  for (const Player& neighbour : context.world.neighbours()) {
    if (!name.empty() && neighbour.BaseNickName != name) continue;
    // Whoever has already asked or joined is passed over, even when named, so repeating the
    // command for the same neighbour ends in the error below.
    if (requestWithId(corps, neighbour.BaseId) || memberWithId(corps, neighbour.BaseId)) continue;
    Member* free = freeRequest(corps);
    // Thrown directly rather than through require, so that this text gets past the handler in
    // command, which catches only Refusal.
    if (free == nullptr) throw std::invalid_argument("the corps has thirty requests");
    *free = memberOf(neighbour, kNoJob);
    registry.save(corps);
    return;
  }
  throw std::invalid_argument("no neighbour is left to ask");
}

/// The first corps that the player asked to join takes them in.
void acceptPlayer(Context& context, Registry& registry) {
  Player& player = context.player;
  for (Corps& corps : registry.all()) {
    Member* asked = requestWithId(corps, player.BaseId);
    if (asked == nullptr) continue;
    *asked = {};
    // enter may refuse for lack of room. The save is then not reached, so the stored corps still
    // has the request.
    enter(player, corps, kMember);
    registry.save(corps);
    return;
  }
  throw std::invalid_argument("the player has asked no corps");
}

void removePlayer(Context& context, Registry& registry) {
  Player& player = context.player;
  Corps& corps = registry.get(player.CorpsId);
  // Unlike leave, this also removes a commander, and it carries on when the corps holds no record
  // of the player.
  if (Member* own = memberWithId(corps, player.BaseId)) *own = {};
  player.CorpsId = kNobody;
  registry.save(corps);
  context.world.store().write(removalKey(player.BaseId), "1");
}

/// Neighbours who are not yet members join the player's corps as ordinary members.
void fillWithNeighbours(Context& context, Registry& registry, int count) {
  // Only the slots of the array limit the filling; the member limit of the corps' level is not
  // consulted. Neighbours who are already members do not use up the count.
  Corps& corps = registry.get(context.player.CorpsId);
  for (const Player& neighbour : context.world.neighbours()) {
    if (count <= 0) break;
    if (memberWithId(corps, neighbour.BaseId)) continue;
    const auto free = std::ranges::find(corps.Member, kNobody, &Member::PlayerId);
    if (free == corps.Member.end()) break;
    *free = memberOf(neighbour, kMember);
    --count;
  }
  registry.save(corps);
}

void setScience(Context& context, Registry& registry, int skill, int level) {
  Corps& corps = registry.get(context.player.CorpsId);
  // The experience starts again from zero, so the next donation counts from the bottom of the new
  // level.
  at(corps.Skill, skill) = {.Level = level, .Exp = 0};
  syncSkills(context.player, corps);
  registry.save(corps);
}

/// The player, in no corps yet, becomes the commander of a full corps of made-up players, who are
/// added to the neighbours for as long as the sandbox runs.
void foundFullCorps(Context& context, Registry& registry) {
  Player& player = context.player;
  require(player.CorpsId == kNobody);
  std::vector<Player>& neighbours = context.world.neighbours();
  // Fixed before the loop, since the list grows inside it: only neighbours from the original list,
  // at most 24 of them, serve as models.
  const size_t known = std::min<size_t>(neighbours.size(), 24);
  require(known > 0);
  // The name uses the count before the addition, so the first one after the eleven made-up corps
  // is Hundred11.
  Corps& corps = registry.add(fmt::format("Hundred{}", registry.count()), 10);
  corps.BaseData.Rank = registry.count();
  // The slots are filled directly instead of through enter, so the member limit does not apply.
  // The player's fields must therefore be set by hand after the loop.
  corps.Member[0] = memberOf(player, kCommander);
  for (size_t slot = 1; slot < corps.Member.size(); ++slot) {
    // A copy, not a reference, because push_back may move the whole list. With 24 models, slot 25
    // copies neighbour 1, gets the id 500025 and has 25 added to its name.
    Player made = neighbours[slot % known];
    made.BaseId = kFirstMadeUpMemberId + static_cast<int64_t>(slot);
    made.BaseNickName = fmt::format("{}{}", made.BaseNickName, slot);
    // The record must be made before the player is moved into the list.
    corps.Member[slot] = memberOf(made, kMember);
    neighbours.push_back(std::move(made));
  }
  player.CorpsId = corps.BaseData.CorpsId;
  syncSkills(player, corps);
  player.CorpsShopServants = corps.ShopServant;
  player.CorpsNum = registry.count();
  registry.save(corps);
}

void command(Context& context, Arguments& words) {
  Registry registry(context);
  const std::string what = words.word();
  try {
    if (what == "ask") return askByNeighbour(context, registry, words);
    if (what == "accept") return acceptPlayer(context, registry);
    if (what == "remove") return removePlayer(context, registry);
    if (what == "fill") return fillWithNeighbours(context, registry, words.integer());
    if (what == "full") return foundFullCorps(context, registry);
    if (what == "science") {
      // Read into a variable first, because C++ does not fix the order in which arguments are
      // evaluated and the two numbers could be swapped.
      const int skill = words.integer();
      return setScience(context, registry, skill, words.integer());
    }
  } catch (const Refusal&) {
    throw std::invalid_argument("the player's corps does not allow that");
  }
  throw std::invalid_argument("corps takes ask, accept, remove, fill, full or science");
}

const Feature kCorps([](Handlers& handlers) {
  handlers.answer(listPage, showDetail, found, askToJoin, leave, setJob, accept, reject, donate,
                  buy);
  // Appended rather than assigned, since the lists are shared: the Dan feature adds its own
  // handler for the new day.
  handlers.onLogin.push_back(countCorps);
  handlers.onNewDay.push_back(renewDonations);
  handlers.commands["corps"] = command;
});

}  // namespace
}  // namespace sandbox
