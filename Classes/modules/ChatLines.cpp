/*
 * Reads a line's kind from its receiver field, and turns templated notices into text through the
 * servant and UI text tables.
 */
#include "Classes/modules/ChatLines.h"

#include "Classes/modules/TalkModule.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"

namespace ChatLines {

namespace {

/// An `IsEgg` that makes the line a UI text about a player and a servant.
constexpr int kTemplatedNotice = 11;

}  // namespace

Kind kindOf(const SCTalkWraper& line) {
  switch (line.ToPlayer) {
    case ChatChannel::World: return Kind::World;
    case ChatChannel::Corps: return Kind::Corps;
    case ChatChannel::System: return Kind::System;
    case ChatChannel::Broadcast: return Kind::Broadcast;
    // `ToPlayer` holds either a channel value or a player id, so a channel without a case here
    // would count as private.
    default: return Kind::Private;
  }
}

bool concernsPlayer(const SCTalkWraper& line) {
  const int64_t playerId = LogicPlayer::instance()->BaseId;
  return line.FromPlayer == playerId || line.ToPlayer == playerId;
}

bool isTemplatedNotice(const SCTalkWraper& line) { return line.IsEgg == kTemplatedNotice; }

std::string systemText(const SCTalkWraper& line) {
  // Other lines return first, so the servant lookup runs only for templated notices.
  if (!isTemplatedNotice(line)) return line.Msg;
  const HeroElement& hero = HeroTable::instance()->getHeroElement(static_cast<int>(line.ServantId));
  return UITextTableUtil::getText(line.TableId, line.PlayerName, hero.NAME);
}

int announcementKey(int index) {
  const auto rows = std::ssize(AnnouncementTable::instance()->getAllAnnouncementElement());
  // With 5 rows, 5 stays 5 and 6 gives 1; an index below 1 comes back unchanged.
  return index > rows ? 1 : index;
}

}  // namespace ChatLines
