/*
 * Turns a corps's level, experience and member count into an emblem path, a bar percentage and a
 * count against the level's limit, which show puts into a layout.
 */
#include "Classes/screens/corps/CorpsLook.h"

#include <fmt/core.h>

#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/SocialTables.h"

namespace {

constexpr int kLevels = 10;

const JtElement& rowOf(int level) { return JtTable::instance()->getJtElement(level); }

}  // namespace

std::string CorpsLook::emblem() const {
  if (level < 1 || level > kLevels) return {};
  return fmt::format("corpsystem/ic{}.png", level);
}

int CorpsLook::expPercent(Precision precision) const {
  const int whole = rowOf(level).EXP;
  // Keeps the division below from dividing by zero.
  if (whole <= 0) return 0;
  // The two precisions can differ by one after the cut: 29 of 100 gives 28 in double and 29 in
  // single. Neither result is capped at 100.
  if (precision == Precision::Double)
    return static_cast<int>(exp / static_cast<double>(whole) * 100);
  return static_cast<int>(static_cast<float>(exp) / static_cast<float>(whole) * 100.0f);
}

std::string CorpsLook::memberCount() const { return outOf(members, rowOf(level).MEMBER); }

void CorpsLook::show(const Layout& layout, std::string_view emblemName, std::string_view bar,
                     std::string_view count, Precision precision) const {
  // Without a picture for the level, the layout keeps the one it has.
  if (const std::string picture = emblem(); !picture.empty()) layout.setImage(emblemName, picture);
  layout.bar(bar).setPercent(static_cast<float>(expPercent(precision)));
  layout.setText(count, memberCount());
}
