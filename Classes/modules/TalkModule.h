#pragma once

#include <deque>
#include <string_view>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// What a line's `ToPlayer` or `FromPlayer` holds in place of a player's id.
namespace ChatChannel {
enum : int { World = 1, Corps = 2, System = 3, Private = 4, Broadcast = 5 };
}

/// Sends chat lines, queues the received ones for the ticker, and stores the server's broadcasts on
/// the device for the announcement board.
class TalkModule : public Module<TalkModule> {
 public:
  static constexpr size_t kMaxLineBytes = 511;
  /// Stands between the broadcasts in the save file.
  static constexpr char kBroadcastSeparator = '$';

  ErrorCode initialize() override;

  /// To a `ChatChannel` or the low half of a player's id. An empty or overlong text is not sent.
  ErrorCode talkTo(uint32_t toPlayer, std::string_view text);
  /// Takes the oldest received line.
  bool popTalkingMsg(SCTalkWraper& line);

  /// Stores the broadcast and returns false, unless the stored ones contain its text already.
  static bool checkInSaveData(std::string_view text);
  /// Despite its name: true while the player has seen every broadcast.
  bool isExistNewBroadcast() const { return m_broadcastsSeen; }
  void setBroadcaseExistence(bool seen) { m_broadcastsSeen = seen; }

 private:
  void msgTalking(const SCTalkWraper& line);

  std::deque<SCTalkWraper> m_lines;
  bool m_broadcastsSeen = true;
};
