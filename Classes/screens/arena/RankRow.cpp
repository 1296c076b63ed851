/*
 * Compares player ids and fills one ranked row: plain texts first, then the portrait and its
 * frame, then the place as a medal picture or a number, and last the icon for the kind of ranking.
 */
#include "Classes/screens/arena/RankRow.h"

#include <fmt/core.h>

#include "Classes/ui/servant/ServantLook.h"

namespace RankRow {
namespace {

constexpr int kMedalPlaces = 3;
constexpr int kLongPlace = 99;
constexpr float kLongPlaceScale = 0.7f;

}  // namespace

uint32_t idOf(const SCRankInfoWraper& entry) { return static_cast<uint32_t>(entry.PlayerId); }

// An id of 3000000000 is compared as -1294967296, the form in which the entry must carry it to
// match.
bool isOwn(const SCRankInfoWraper& entry, int64_t playerId) {
  return entry.PlayerId == int64_t{static_cast<int32_t>(playerId)};
}

void show(const Layout& row, RankType type, const SCRankInfoWraper& entry) {
  const Layout look = row.within("dyimg_bg");
  look.setText("dylab_playerlv", entry.PlayerLv);
  look.setText("dylab_name", entry.Nickname);
  look.setText("dylab_viplv", entry.VipLv);
  look.setText("dylab_atk_diamond_num", entry.TopValue);

  const ModelElement& model = ServantLook::modelOf(entry.Head);
  look.setImage("dyimg_icon", model.HEAD);
  const ServantLook::Rank* rank =
      model.valid ? ServantLook::tabledRankOfGrade(model.TONE) : nullptr;
  look.setImage("dyimg_kuang", rank ? rank->frame : "");

  // Places 1 to 3 get a picture; 0 and 4 are written as numbers, and from 100 on the text is
  // shrunk to 0.7.
  const bool hasMedal = entry.RankPos >= 1 && entry.RankPos <= kMedalPlaces;
  look.setVisible("dyalab_rank", !hasMedal);
  look.setVisible("dyimg_top_three", hasMedal);
  if (hasMedal) {
    look.setImage("dyimg_top_three", fmt::format("cocosui/phb_shuzi{}.png", entry.RankPos));
  } else {
    look.setText("dyalab_rank", entry.RankPos);
    if (entry.RankPos > kLongPlace) look.get("dyalab_rank").setScale(kLongPlaceScale);
  }
  look.setVisible("dyimg_atk", type == RankType::FightPower);
  look.setVisible("dyimg_diamond", type == RankType::Diamonds);
}

}  // namespace RankRow
