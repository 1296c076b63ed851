/*
 * Packs arguments into requests and sends them through the player, handing back the send's result
 * where the method returns one. Only the opening of a slot is checked before it goes out. The
 * module itself keeps two things: the pack index from the last answered `callHeroBack`, and for
 * each training slot a list of earlier skills, which none of the requests here sends.
 */
#include "Classes/modules/TrainModule.h"

#include "Classes/player/LogicPlayer.h"
#include "cscommon/protocol/Requests.h"

namespace {

constexpr int kFirstSlotForSale = 2;
constexpr int kNobody = -1;

uint16_t send(const auto& request) { return LogicPlayer::instance()->sendGameMsg(request); }

// Gives one zero for each skill place of a servant. The count comes from the protocol's type, so
// it follows a change there.
std::vector<int> noSkills() {
  return std::vector<int>(std::tuple_size_v<decltype(PBPlayerServantCoreWraper::SkillId)>);
}

}  // namespace

ErrorCode TrainModule::initialize() {
  m_heroIndex = kNobody;
  // Fills each slot, so that reading one before it is set gives zeros and not an empty list.
  m_oldSkills.fill(noSkills());
  return bindHandlers(&TrainModule::msgCallHeroBack);
}

uint16_t TrainModule::upHeroLv(int servantIndex, int smallBook, int middleBook, int largeBook) {
  return send(CSUpHeroLevelWraper{.ServantIndex = servantIndex,
                                  .SmallBook = smallBook,
                                  .MiddleBook = middleBook,
                                  .LargeBook = largeBook});
}

uint16_t TrainModule::upgradeHero(int heroIndex, int materialIndex) {
  return send(CSHeroUpgradeWraper{.HeroIndex = heroIndex, .MaterialIndex = materialIndex});
}

uint16_t TrainModule::upServant(int target, std::span<const int> indices) {
  CSUpgradeServantWraper request{.UpServant = target};
  // The list may be shorter than the request's own; `kNobody` is the filler for the places that no
  // index takes.
  assignPadded(request.ExpServants, indices, kNobody);
  return send(request);
}

uint16_t TrainModule::swallowHeroServent(std::span<const int> indices) {
  CSSwallowServantsWraper request;
  assignPadded(request.SwallowServants, indices, kNobody);
  return send(request);
}

uint16_t TrainModule::requestWashPoint(int servantIndex, int washCount) {
  return send(CSWashPointWraper{.Servant = servantIndex, .WashPointNumber = washCount});
}

uint16_t TrainModule::requestResetGrow(int servantIndex, int washType, int growData, int tone) {
  return send(CSResetHeroGrowDataWraper{
      .ServantIndex = servantIndex, .WashType = washType, .GrowData = growData, .Tone = tone});
}

uint16_t TrainModule::upSkills(int servantIndex, int skillType, int skillId) {
  return send(CSUpSkillLevelWraper{
      .ServantIndex = servantIndex, .SkillType = skillType, .SkillID = skillId});
}

void TrainModule::forgetSkill(int16_t servantIndex, int16_t skillSlot) {
  send(CSForgetSkillWraper{.ServantIndex = servantIndex, .SkillSlot = skillSlot});
}

uint16_t TrainModule::callHeroBack(int heroId) {
  return send(CSHeroCallBackWraper{.HeroID = heroId});
}

uint16_t TrainModule::openTrainSlot(int slot) {
  // Lets 2, 3 and 4 through. For 0, 1, a negative slot or anything from 5 on, nothing is sent.
  if (slot < kFirstSlotForSale || slot >= kSlotCount) return kNoSuchSlot;
  return send(CSTrainOpenSlotWraper{.TrainSlot = slot});
}

uint16_t TrainModule::startTrainServant(int slot, int servantIndex) {
  return send(CSTrainServantWraper{.TrainSlot = slot, .ServantIndex = servantIndex});
}

void TrainModule::finishTrainServant(int slot) {
  send(CSFinishTrainWraper{.TrainSlot = slot, .UseDiamond = 1});
}

uint16_t TrainModule::checkTrainResult(int slot) {
  return send(CSTrainCheckResultWraper{.TrainSlot = slot});
}

void TrainModule::setOldSkills(const std::vector<int>& skills, int slot) {
  setElement(m_oldSkills, slot, skills);
}

// Returns a copy. An unknown slot gives the same zeros as one that was never set.
std::vector<int> TrainModule::getOldSkills(int slot) const {
  return elementOr(m_oldSkills, slot, noSkills());
}
