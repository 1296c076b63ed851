/*
 * Translates the numbers of servants, such as grades, rarities, stones, jobs and skill ids, into
 * pictures, colours and texts, and puts these on widgets. Lookups in the constant tables go
 * through entry(), whose null result ends in an untouched widget or an empty string. A grade's
 * class can be reached in two ways: kGrades fixes class and stars for the frames, while
 * tabledRankOfGrade() reads the class from HeroLevelTable for showQuality(). Nothing is stored
 * between calls.
 */
#include "Classes/ui/servant/ServantLook.h"

#include "Classes/ui/kit/Texts.h"
#include "cscommon/tables/SkillTables.h"

using namespace engine;

namespace ServantLook {
namespace {

// clang-format off
constexpr Rank kRanks[] = {
    {"cocosui/icon/bottom_d_1.png", "cocosui/bottom_d_1.png", "cocosui/icon/bottom_d_2.png",
     "cocosui/icon/icon_d.png", "bai_se", {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {"cocosui/icon/bottom_c_1.png", "cocosui/bottom_c_1.png", "cocosui/icon/bottom_c_2.png",
     "cocosui/icon/icon_c.png", "lv_se",  {78, 212, 12},   {54, 244, 45},   {54, 244, 45}},
    {"cocosui/icon/bottom_b_1.png", "cocosui/bottom_b_1.png", "cocosui/icon/bottom_b_2.png",
     "cocosui/icon/icon_b.png", "lan_se", {87, 178, 255},  {0, 180, 255},   {0, 180, 255}},
    {"cocosui/icon/bottom_a_1.png", "cocosui/bottom_a_1.png", "cocosui/icon/bottom_a_2.png",
     "cocosui/icon/icon_a.png", "zi_se",  {240, 110, 247}, {83, 0, 228},    {240, 26, 243}},
    {"cocosui/icon/bottom_s_1.png", "cocosui/bottom_s_1.png", "cocosui/icon/bottom_s_2.png",
     "cocosui/icon/icon_s.png", "jin_se", {249, 238, 54},  {255, 228, 0},   {255, 228, 0}},
};
// clang-format on

constexpr Grade kGrades[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2},
                             {3, 0}, {3, 1}, {3, 2}, {3, 3}, {4, 0}};

// Stones and jobs count from 1. The first two stones have each other's file number.
constexpr std::string_view kGems[] = {"cocosui/icon/jewel_2.png", "cocosui/icon/jewel_1.png",
                                      "cocosui/icon/jewel_3.png", "cocosui/icon/jewel_4.png"};
// The first two are swapped here as in kGems: stone 1 loads jewel_2.
constexpr std::string_view kPortraitGems[] = {"cocosui/jewel_2.png", "cocosui/jewel_1.png",
                                              "cocosui/jewel_3.png"};
constexpr std::string_view kJobKeys[] = {"jian_bing",  "qiang_bing", "gong_bing",     "qi_bing",
                                         "an_sha_zhe", "mo_fa_shi",  "kuang_zhan_shi"};

constexpr int kNoStep = -1;
constexpr int kClosedSlot = -1;
constexpr int kOpenSlot = 0;
constexpr float kSmallSkillScale = 0.25f;

// Bounds-checked lookup in a table whose first row has the number `first`. With first = 1 the four
// gems take 1 to 4: stone 4 reads index 3, while 0 and 5 give null.
template <class T, size_t N>
const T* entry(const T (&table)[N], int number, int first = 0) {
  return number >= first && number < first + std::ssize(table) ? &table[number - first] : nullptr;
}

/// The purple is too dark to be read inside a dark outline.
Color legibleEdgeOf(Color text) {
  // Of the quality colours only class A's falls below this, with a green of 0, and gets the pale
  // edge; class B, at 180, already gets the dark one.
  constexpr int kLeastGreenOfALightColor = 128;
  return text.g < kLeastGreenOfALightColor ? Color{236, 222, 255} : Color{34, 19, 46};
}

}  // namespace

const Rank* rank(int number) { return entry(kRanks, number); }

const Grade* grade(int tone) { return entry(kGrades, tone); }

const Rank* rankOfGrade(int tone) {
  const Grade* grade = entry(kGrades, tone);
  return grade ? rank(grade->rank) : nullptr;
}

// The row is tested before its Class is used, and rank() then rejects a class outside 0 to 4.
const Rank* tabledRankOfGrade(int tone) {
  const HeroLevelElement& grade = HeroLevelTable::instance()->getHeroLevelElement(tone);
  return grade.valid ? rank(grade.Class) : nullptr;
}

const HeroElement& heroOf(int heroId) { return HeroTable::instance()->getHeroElement(heroId); }

const ModelElement& modelOf(int heroId) {
  return ModelTable::instance()->getModelElement(heroOf(heroId).MODEL);
}

// Servants are looked up before monsters, so an id found in both tables gets the servant's model.
const ModelElement& modelOfFighter(int id) {
  const ModelTable& models = *ModelTable::instance();
  if (HeroTable::instance()->isHasHeroElement(id)) return models.getModelElement(heroOf(id).MODEL);
  if (MonsterTable::instance()->isHasMonsterElement(id)) {
    return models.getModelElement(MonsterTable::instance()->getMonsterElement(id).MODEL);
  }
  return models.getModelElement(-1);
}

std::string_view gradeFrameFile(int tone) {
  const Grade* grade = entry(kGrades, tone);
  // kRanks needs no check of its own, as each rank in kGrades lies within 0 to 4.
  return grade ? kRanks[grade->rank].frame : std::string_view();
}

void showGrade(const Layout& layout, int tone, std::string_view frame,
               std::span<const std::string_view> stars) {
  const Grade* grade = entry(kGrades, tone);
  if (!grade) return;
  layout.setImage(frame, gradeFrameFile(tone));
  for (size_t star = 0; star < stars.size(); ++star) {
    // Stars past the count are hidden too, so a reused layout does not keep old ones: grade 5 is
    // {2, 2} and shows the first two of those given.
    layout.setVisible(stars[star], star < grade->stars);
  }
}

void showRarity(ImageView& frame, Label& name, int rarity) {
  const Rank* look = rank(rarity);
  if (!look) return;
  frame.load(look->frame);
  name.setColor(look->nameColor);
}

void showQuality(Label& label, int tone) {
  const Rank* look = tabledRankOfGrade(tone);
  if (!look) return;
  const int step = HeroLevelTable::instance()->getHeroLevelElement(tone).ClassNumber;
  // A step of -1 adds nothing; any other, 0 included, follows a plus sign.
  label.setText(uiText(look->colorKey) + (step == kNoStep ? "" : '+' + std::to_string(step)));
  label.setColor(look->qualityColor);
  TextStyle style = label.style();
  style.edgeColor = legibleEdgeOf(look->qualityColor);
  label.setStyle(style);
}

void colorByGrowthTone(Label& label, int growthTone) {
  if (const Rank* look = rank(growthTone)) label.setColor(look->growthColor);
}

std::string_view gemFile(int stone) {
  const auto* file = entry(kGems, stone, 1);
  return file ? *file : std::string_view();
}

std::string_view portraitGemFile(int stone) {
  const auto* file = entry(kPortraitGems, stone, 1);
  return file ? *file : std::string_view();
}

void showGem(ImageView& image, int stone) {
  if (const std::string_view file = gemFile(stone); !file.empty()) image.load(file);
}

void showPortraitGem(ImageView& image, int stone) {
  if (const std::string_view file = portraitGemFile(stone); !file.empty()) image.load(file);
}

std::string jobText(int job) {
  const auto* key = entry(kJobKeys, job, 1);
  return key ? uiText(*key) : std::string();
}

bool isSkill(int skillId) { return skillId != kClosedSlot && skillId != kOpenSlot; }

std::string_view skillIconFile(int skillId) {
  return isSkill(skillId) ? SkillTable::instance()->getSkillElement(skillId).ICON
                          : std::string_view();
}

void showSkill(ImageView& image, int skillId) {
  // Unlike a missing gem, an empty slot hides its image. No new picture is loaded then, and a
  // later skill makes the image visible again.
  image.setVisible(isSkill(skillId));
  if (isSkill(skillId)) image.load(skillIconFile(skillId));
}

void showSmallSkill(ImageView& image, int skillId) {
  showSkill(image, skillId);
  image.setScale(kSmallSkillScale);
}

}  // namespace ServantLook
