#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "cscommon/servant/ServantStats.h"
#include "engine/Geometry.h"

/// One of the seven growths that a wash draws anew. `type` is what a save names it by, `corner` its
/// place on the chart, which runs Life, AP, MP, Crit, Dodge, MD, PD.
struct WashAttribute {
  int type;
  std::string_view button;
  std::string_view nameKey;
  std::string_view valueLabel;
  std::string_view panel;
  ServantStat::Field growth;
  ServantStat::Field tone;
  /// The range from which a growth is drawn.
  int HeroElement::*top;
  int HeroElement::*low;
  size_t corner;
};

// clang-format off
inline constexpr WashAttribute kWashAttributes[] = {
    {0, "dybtn_hp", "sheng_ming", "dylab_hp_0", "dypan_hp",
     &PBPlayerServantCoreWraper::Lifeadd, &PBPlayerServantCoreWraper::GrowLifeTone,
     &HeroElement::LVHP1, &HeroElement::LVHP2, 0},
    {1, "dybtn_ad", "wu_gong", "dylab_at1_0", "dypan_ad",
     &PBPlayerServantCoreWraper::APadd, &PBPlayerServantCoreWraper::GrowApTone,
     &HeroElement::LVAP1, &HeroElement::LVAP2, 1},
    {2, "dybtn_df", "wu_fang", "dylab_df1_0", "dypan_df",
     &PBPlayerServantCoreWraper::PDadd, &PBPlayerServantCoreWraper::GrowPDTone,
     &HeroElement::LVPD1, &HeroElement::LVPD2, 6},
    {3, "dybtn_ap", "mo_gong", "dylab_at2_0", "dypan_ap",
     &PBPlayerServantCoreWraper::MPadd, &PBPlayerServantCoreWraper::GrowMpTone,
     &HeroElement::LVMP1, &HeroElement::LVMP2, 2},
    {4, "dybtn_pf", "mo_fang", "dylab_df2_0", "dypan_pf",
     &PBPlayerServantCoreWraper::MDadd, &PBPlayerServantCoreWraper::GrowMDTone,
     &HeroElement::LVMD1, &HeroElement::LVMD2, 5},
    {5, "dybtn_crt", "bao_ji", "dylab_cr_0", "dypan_crt",
     &PBPlayerServantCoreWraper::Critadd, &PBPlayerServantCoreWraper::GrowCirtTone,
     &HeroElement::LVCrit1, &HeroElement::LVCrit2, 3},
    {6, "dybtn_dg", "shan_bi", "dylab_dg_0", "dypan_dg",
     &PBPlayerServantCoreWraper::Dodgeadd, &PBPlayerServantCoreWraper::GrowDodgeTone,
     &HeroElement::LVDodge1, &HeroElement::LVDodge2, 4},
};
// clang-format on

/// The rules of the grow wash, apart from its widgets.
namespace GrowWash {

/// A non-negative random number, as `lrand48` gives.
using Random = std::function<long()>;

/// A servant's washes so far; a record that was never washed holds -1.
int washCount(int washPointNumber);
/// The fee table's row of the wash after `count` washes: 1 to 10, the tenth for all later ones.
int washRow(int count);

struct Fee {
  int amount = 0;
  bool inCoins = false;
};
/// A missing row costs nothing, in diamonds.
Fee feeOf(int row);

/// The tone of a roll of 0 to 99: 8, 30, 40, 20 and 2 in a hundred for tones 0 to 4.
int randomTone(int roll);

struct Draw {
  int value = 0;
  int tone = 0;
};
/// A growth of that tone between `low` and `top`, in five bands. Below a span of five the offset
/// is the tone too; a span of none draws the low end, tone 0.
Draw calculateGrowTone(int tone, int low, int top, const Random& random);
/// A whole draw: the tone, then the growth.
Draw draw(const WashAttribute& attribute, const HeroElement& hero, const Random& random);

/// From the centre towards the outer point, by that ratio.
engine::Vec2 calculatePoint(float ratio, engine::Vec2 centre, engine::Vec2 outer);
/// A growth as a part of its top; 0 when the top is 0.
float growthRatio(int value, int top);

/// Whether the server counted a wash: the servant's count rose, or the fee's currency fell.
bool washCounted(int countBefore, int countAfter, int64_t balanceBefore, int64_t balanceAfter);

}  // namespace GrowWash
