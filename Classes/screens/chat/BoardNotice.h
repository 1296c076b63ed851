#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One entry of the announcement board.
struct BoardNotice {
  std::string title;
  std::string content;

  /// The stored broadcasts that are meant for that server and have not ended, newest first.
  static std::vector<BoardNotice> currentBroadcasts(std::string_view stored, int serverId, int now);
  /// A UI text's first line is the title and its second the content.
  static BoardNotice fromText(std::string_view text);

  bool operator==(const BoardNotice&) const = default;
};
