#pragma once

#include <cstdint>

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/widgets/TickableRow.h"
#include "cscommon/protocol/Replies.h"

/// A row of the friends screen: a player's name, level and captain, whether stamina went between
/// the two today, and a tick that chooses the row.
class FriendWidget {
 public:
  static FriendWidget create(const SCPlayerInfoWraper& info);

  engine::Widget& root() const { return m_layout.root(); }
  const Layout& layout() const { return m_layout; }
  int64_t playerId() const { return m_info.PlayerID; }

  /// Hides the stamina marks, takes the fetch button away and clears the tick, which can be set
  /// again.
  void setInitState();
  bool getSelectedState() const { return m_tick.isTicked(); }
  void setSelectedState(bool selected) { m_tick.setTicked(selected); }

 private:
  FriendWidget(Layout layout, const SCPlayerInfoWraper& info);

  Layout m_layout;
  SCPlayerInfoWraper m_info;
  TickableRow m_tick;
};
