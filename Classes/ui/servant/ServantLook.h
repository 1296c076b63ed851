#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Classes/ui/kit/Layout.h"
#include "cscommon/tables/ServantTables.h"

/// How a servant's grade, rarity, gem, job and skills are shown. A value that has no look leaves
/// the widget as it is.
namespace ServantLook {

/// One of the five classes D, C, B, A and S, numbered 0 to 4. A grade falls in one, a model's
/// rarity is one, and so is the tone of a growth value.
struct Rank {
  std::string_view frame;
  /// The frame of the development screens' small head cells.
  std::string_view cellFrame;
  /// What lies under a head.
  std::string_view base;
  std::string_view icon;
  /// The text key of the class's colour.
  std::string_view colorKey;
  engine::Color nameColor;
  engine::Color qualityColor;
  engine::Color growthColor;
};

/// Where a grade stands among the classes, and how many stars it shows in its class.
struct Grade {
  int rank;
  size_t stars;
};
/// Null for a grade outside 0 to 10.
const Grade* grade(int tone);

/// These three give null for a value that has no class.
const Rank* rank(int number);
const Rank* rankOfGrade(int tone);
/// By the `Class` column of the grade's row rather than by the fixed grouping.
const Rank* tabledRankOfGrade(int tone);

/// The rows of a servant type; invalid ones for an unknown type.
const HeroElement& heroOf(int heroId);
const ModelElement& modelOf(int heroId);
/// The model of a servant type, else of a monster, else the default row.
const ModelElement& modelOfFighter(int id);

/// The pictures that the functions below show, for a screen that loads them ahead; empty for
/// none.
std::string_view gradeFrameFile(int tone);
std::string_view gemFile(int stone);
std::string_view portraitGemFile(int stone);
std::string_view skillIconFile(int skillId);

/// The grade's frame, and as many of the stars as it has, counted from the first.
void showGrade(const Layout& layout, int tone, std::string_view frame,
               std::span<const std::string_view> stars = {});
/// The frame and the name's colour of a model's rarity.
void showRarity(engine::ImageView& frame, engine::Label& name, int rarity);
/// "Blue+2", in the grade's colour.
void showQuality(engine::Label& label, int tone);
void colorByGrowthTone(engine::Label& label, int growthTone);

void showGem(engine::ImageView& image, int stone);
/// A portrait has pictures of its own, and none for the fourth stone.
void showPortraitGem(engine::ImageView& image, int stone);

/// Empty for an unknown job.
std::string jobText(int job);

/// Whether a skill slot's value is a skill, rather than an open or a closed place.
bool isSkill(int skillId);
/// Shows the skill's icon, or hides the image when the slot holds none.
void showSkill(engine::ImageView& image, int skillId);
/// The same at the size of a card's row of skills.
void showSmallSkill(engine::ImageView& image, int skillId);

}  // namespace ServantLook
