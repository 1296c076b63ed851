#pragma once

#include <array>
#include <span>
#include <vector>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// The requests that develop, train and sell servants, which they name by pack index. It checks
/// nothing, and the results come back as changes of the player state.
class TrainModule : public Module<TrainModule> {
 public:
  static constexpr int kSlotCount = 5;
  /// What `openTrainSlot` gives when it sends nothing.
  static constexpr uint16_t kNoSuchSlot = 65535;

  ErrorCode initialize() override;

  /// The counts are of the books that are left in the bag, not of those spent.
  uint16_t upHeroLv(int servantIndex, int smallBook, int middleBook, int largeBook);
  uint16_t upgradeHero(int heroIndex, int materialIndex);
  /// Feeds the servants to the target.
  uint16_t upServant(int target, std::span<const int> indices);
  /// Sells the servants.
  uint16_t swallowHeroServent(std::span<const int> indices);

  uint16_t requestWashPoint(int servantIndex, int washCount);
  uint16_t requestResetGrow(int servantIndex, int washType, int growData, int tone);

  /// The skill's type is 0 for the hand skill, 1 for the automatic and 2 for the passive one.
  uint16_t upSkills(int servantIndex, int skillType, int skillId);
  void forgetSkill(int16_t servantIndex, int16_t skillSlot);

  /// Obtains a servant of that type with its relic items.
  uint16_t callHeroBack(int heroId);
  /// The pack index that the last such call was answered with, or -1.
  int getHeroIndex() const { return m_heroIndex; }

  /// Only the slots from the third on are for sale.
  uint16_t openTrainSlot(int slot);
  uint16_t startTrainServant(int slot, int servantIndex);
  /// Ends the training at once, for diamonds.
  void finishTrainServant(int slot);
  uint16_t checkTrainResult(int slot);

  /// The skills that a slot's servant had before its training. An unknown slot keeps nothing.
  void setOldSkills(const std::vector<int>& skills, int slot);
  std::vector<int> getOldSkills(int slot) const;

 private:
  void msgCallHeroBack(const SCHeroCallBackReplyWraper& reply) {
    m_heroIndex = static_cast<int>(reply.HeroIndex);
  }

  int m_heroIndex = -1;
  std::array<std::vector<int>, kSlotCount> m_oldSkills;
};
