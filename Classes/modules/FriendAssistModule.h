#pragma once

#include <deque>
#include <vector>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// Finds the friends and strangers whose captain the player can take into a story battle. Where
/// there is no summary to give, its operations give one whose `PlayerId` is -1.
class FriendAssistModule : public Module<FriendAssistModule> {
 public:
  ErrorCode initialize() override { return bindHandlers(&FriendAssistModule::msgFriendAssistInfo); }

  /// Returns the request's number.
  uint16_t requestFriendInfo(int64_t id);
  /// Takes the oldest answer.
  PBPlayerSummaryInfoWraper getAssistFriendInfo();

  /// Takes the candidates from the player state, the first time that it holds any.
  void getStrangerAssist();
  /// A random candidate; the same one may come up again.
  PBPlayerSummaryInfoWraper requestAssistFriend() const;

  /// Tells the server whom the player took along; -1 for nobody.
  void sendAssistFriendId(int64_t id);

 private:
  void msgFriendAssistInfo(const SCFriendAssistInfoWraper& reply) {
    m_summaries.push_back(reply.Info);
  }

  std::deque<PBPlayerSummaryInfoWraper> m_summaries;
  std::vector<PBPlayerSummaryInfoWraper> m_candidates;
};
