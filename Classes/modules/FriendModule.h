#pragma once

#include "Classes/framework/IModule.h"
#include "Classes/modules/AnswerQueue.h"
#include "cscommon/protocol/Replies.h"

/// Asks for other players' public information, and sends the actions between friends.
///
/// Ids are the low 32 bits of a player's. An action is sent whether or not the player is listed,
/// and shows in the local friend data at once.
class FriendModule : public Module<FriendModule> {
 public:
  static constexpr int kNotSent = -1;

  ErrorCode initialize() override { return bindHandlers(&FriendModule::msgPlayerInfo); }

  /// Returns the request's number, or `kNotSent` for the ids 0 and -1.
  int requestPlayerInfo(uint32_t id);
  /// Takes the oldest answer, whichever screen asked for it. Answers that nobody asked for are
  /// dropped as they come.
  ErrorCode popPlayerInfo(SCPlayerInfoWraper& info);

  void requestFriendGivePhy(uint32_t id);
  void requestFriendFetchPhy(uint32_t id);
  /// Refused with a tip when the player is a friend already.
  void requestFriendRequest(uint32_t id);
  void requestFriendRemove(uint32_t id);
  /// The caller clears the request from its list.
  void requestFriendAccept(uint32_t id);
  void requestFriendIgnore(uint32_t id);

 private:
  void msgPlayerInfo(const SCPlayerInfoWraper& info) { m_playerInfos.add(info); }

  AnswerQueue<SCPlayerInfoWraper> m_playerInfos;
};
