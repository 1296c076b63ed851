#pragma once

#include <string>
#include <string_view>

#include "Classes/ui/kit/Layout.h"

/// How a corps shows its level: the emblem, the experience bar and the member count against the
/// level's limit, from the corps level table.
struct CorpsLook {
  /// The browser works the bar out in double precision, the home in single.
  enum class Precision { Double, Single };

  int level = 0;
  int exp = 0;
  int members = 0;

  /// "corpsystem/ic1.png" to "ic10.png"; empty for a level outside 1 to 10.
  std::string emblem() const;
  /// 0 for a level without a row, or one whose experience is 0 or less.
  int expPercent(Precision precision) const;
  /// "12/20"; the limit as read when the level has no row.
  std::string memberCount() const;

  /// Sets the emblem, unless there is none, the bar and the count.
  void show(const Layout& layout, std::string_view emblem, std::string_view bar,
            std::string_view count, Precision precision) const;
};
