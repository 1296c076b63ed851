#pragma once

#include <string>

#include "cscommon/protocol/Replies.h"

/// What a chat line is, as the ticker and the chat window both see it.
namespace ChatLines {

enum class Kind { World, Corps, System, Private, Broadcast };

/// By the line's `ToPlayer`: a channel, or else a player, which makes it private.
Kind kindOf(const SCTalkWraper& line);
/// Whether the player sent the line or is its receiver.
bool concernsPlayer(const SCTalkWraper& line);
/// Whether the line is a notice that the client words itself from a UI text.
bool isTemplatedNotice(const SCTalkWraper& line);
/// A templated notice's UI text, with the player's name and the servant's put into it; the line's
/// text for any other line.
std::string systemText(const SCTalkWraper& line);

/// The key of the announcement to show for the turn `index`: back to 1 once past the last.
int announcementKey(int index);

}  // namespace ChatLines
