/*
 * Turns stored broadcast records and UI texts into title and content pairs for the announcement
 * board.
 */
#include "Classes/screens/chat/BoardNotice.h"

#include <algorithm>

#include "Classes/modules/TalkModule.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/StringOpt.h"

namespace {

constexpr char kFieldSeparator = '#';
enum Field { kEndTime = 1, kServerId, kTitle, kContent, kFieldCount };

}  // namespace

std::vector<BoardNotice> BoardNotice::currentBroadcasts(std::string_view stored, int serverId,
                                                        int now) {
  std::vector<BoardNotice> notices;
  for (const std::string& record : StringOpt::split(stored, TalkModule::kBroadcastSeparator)) {
    const auto fields = StringOpt::split(record, kFieldSeparator);
    // A record needs exactly five fields, so a '#' inside its text drops it. One whose end time
    // equals now has ended.
    if (fields.size() == kFieldCount && now < StringOpt::convert<int>(fields[kEndTime]) &&
        StringOpt::convert<int>(fields[kServerId]) == serverId) {
      notices.push_back({fields[kTitle], fields[kContent]});
    }
  }
  std::ranges::reverse(notices);
  return notices;
}

BoardNotice BoardNotice::fromText(std::string_view text) {
  auto lines = StringOpt::split(withLineBreaks(text), '\n');
  // A missing second line becomes empty content, and lines after the second are dropped.
  lines.resize(2);
  return {lines[0], lines[1]};
}
