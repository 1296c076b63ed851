#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "cscommon/protocol/Records.h"
#include "cscommon/tables/SkillTables.h"

/// The rules of raising a servant's hand, auto and passive skills, apart from the widgets.
namespace SkillUpgrade {

/// Numbered as the request names them.
enum class Kind { Hand = 0, Auto = 1, Passive = 2 };
inline constexpr std::array kKinds = {Kind::Hand, Kind::Auto, Kind::Passive};
inline constexpr int kTopLevel = 7;

/// Where a servant record keeps the skill of that kind.
int32_t PBPlayerServantCoreWraper::*fieldOf(Kind kind);

/// What raising a skill from its level costs: a material and coins. Unknown without a row for it.
struct Price {
  int itemId = -1;
  int count = 0;
  int coins = 0;
  bool known = false;
};
/// Whether the skill has a level above it to rise to.
bool canRise(const SkillElement& skill);
/// Hand and auto skills take the row's first item, passive skills its second. A skill at the top
/// has no price.
Price priceOf(const SkillElement& skill, Kind kind);

/// The skill a level higher: the last row of its class at the next level, or -1.
int nextSkill(const SkillElement& skill);
/// The first row of that class and level, or else the first row of all.
int findSkill(int skillClass, int level);

/// The reason to tell the player why the skill cannot be raised now, if any. A skill above the top
/// level is refused without a reason.
std::optional<std::string_view> refusal(const SkillElement& skill, const Price& price,
                                        int64_t coins, int owned);
bool isAboveTop(const SkillElement& skill);

/// The text key of a skill's type ("zhuang_tai" for 0 ...), empty for another value.
std::string_view typeKey(int atcType);

}  // namespace SkillUpgrade
