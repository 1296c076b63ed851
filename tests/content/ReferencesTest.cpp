/*
 * Checks that the built sample world agrees with itself and with the game's sources: ids lead to
 * rows, names to files and text keys to texts. The table checks rest on cellsOf, which reads a
 * packed table cell by cell as text, and on valuesOf, which gathers such cells into a set for
 * lookups. Tile maps and sources are searched as raw text with regular expressions. The checks are
 * expectations and not assertions, so one run reports every broken reference it meets.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>
#include <vector>

#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/tables/CF_TableData.h"
#include "cscommon/tables/Catalogue.h"
#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/SkillTables.h"
#include "cscommon/tables/SocialTables.h"
#include "cscommon/tables/WorldTables.h"
#include "tests/content/SampleWorld.h"

namespace {

namespace fs = std::filesystem;

// The build passes this path in. The sources are read from here, while the built world is read
// from kFolder, relative to the working directory.
const fs::path kSources = SIXFOLD_SOURCE_DIR;

/// Some columns of a table. Their name is a regular expression.
struct Columns {
  // The file name in the table folder without ".bin", which is also the name to find in the
  // catalogue.
  std::string table;
  std::string name;
};

struct Cell {
  std::string value;
  /// Its table, row and column, for the failure message.
  std::string place;
};

// Takes the next cell from the reader and moves it on, so the kind must be that of the column at
// hand. Numbers become decimal text, which lets an id in a number column equal the same id in a
// string column: 7 and "7" both give "7".
std::string readAsText(table::TableReader& reader, table::CellKind kind) {
  if (kind == table::CellKind::Int) {
    int number = 0;
    reader.read(number);
    return std::to_string(number);
  }
  std::string_view text;
  reader.read(text);
  return std::string(text);
}

/// The cells of those columns that are not blank.
std::vector<Cell> cellsOf(const Columns& wanted) {
  const auto columns = table::findEntry(wanted.table)->columns();
  const std::regex name(wanted.name);
  std::set<std::string_view> matching;
  for (const auto& column : columns) {
    // The whole name must match: "hero\\d" takes hero1 but not hero_id, and would need "\\d+" to
    // take hero10.
    if (std::regex_match(std::string(column.name), name)) matching.insert(column.name);
  }
  // A misspelt column would otherwise yield no cells, and a test that loops over them would pass
  // without checking anything.
  EXPECT_FALSE(matching.empty()) << wanted.table << " has no column " << wanted.name;

  const auto content = CF_TableData::loadFileContent("table", wanted.table + ".bin");
  table::TableReader reader(content, wanted.table, columns);
  std::vector<Cell> cells;
  for (size_t row = 0; row < reader.rowCount(); ++row) {
    std::string key;
    // Cells come in column order and cannot be skipped, so unwanted columns are read too. Leaving
    // one unread would shift every later value of the table.
    for (const auto& column : columns) {
      const auto value = readAsText(reader, column.kind);
      // The first value of the row that is not empty names the row in messages. It is taken before
      // the filter below, as its column is often not among the wanted ones.
      if (key.empty()) key = value;
      // Both "-1" and "nil" mark a blank cell. An empty string is not counted as blank and is
      // returned.
      if (!matching.contains(column.name) || value == "-1" || value == "nil") continue;
      cells.push_back({value, fmt::format("{} {}, {}", wanted.table, key, column.name)});
    }
  }
  return cells;
}

// Joins the columns of several tables into one set, so a value counts as known when at least one
// of them has it. Duplicates collapse.
std::set<std::string> valuesOf(const std::vector<Columns>& sources) {
  std::set<std::string> values;
  for (const auto& source : sources) {
    for (const auto& cell : cellsOf(source)) values.insert(cell.value);
  }
  return values;
}

/// The first group of every match.
std::vector<std::string> findAll(const std::string& text, const std::regex& pattern) {
  // The 1 picks the first group, so the pattern must have one. The matches are copied into strings
  // and do not depend on the text afterwards.
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

const Columns kHeroes{"hero", "ID"};
const Columns kMonsters{"singlemonster", "ID"};
const Columns kItems{"item", "ID"};
const Columns kSkills{"skill", "ID"};
const Columns kMaps{"map", "ID"};

using References = SampleWorld;

TEST_F(References, EveryIdNamesARow) {
  // Each entry reads as: every value in the source columns must occur in at least one of the
  // target columns. A checkpoint's FORMATION cell, for example, may name a hero or a monster. An
  // entry that has kHeroes as its source asks the reverse, that each hero has a row in the target
  // table.
  const struct {
    std::vector<Columns> targets;
    std::vector<Columns> sources;
  } kReferences[] = {
      {{kHeroes},
       {{"family", "hero_id"},
        {"pack", "hero\\d"},
        {"chapterservant", "HEROID"},
        {"eventdisplay", "ENEMY\\d"},
        {"event", "ID2"}}},
      {{kMonsters}, {{"towerdisplay", "ENEMY\\d"}, {"ramdonbattlec", "MONSTER\\d"}}},
      {{kHeroes, kMonsters},
       {{"checkpoint", "FORMATION\\d+"}, {"monster", "MONSTER|FORMATION\\d+"}}},
      {{kHeroes, kItems}, {{"checkpoint", "REWARD\\d+"}, {"monster", "REWARD\\d"}}},
      {{kItems},
       {{"herolevel", "Item\\dID"},
        {"herotrain", "ITEMID"},
        {"holyrelic", "HOLYRELICID"},
        {"skilllevel", "Item\\dID"},
        {"equiptrainxlsx", "EnhancedItemID|ForgeItem\\d"},
        {"equipcontent", "EQUIPMENTID\\d"},
        {"task", "REWARD\\d"},
        {"eventreward", "REWARD\\d"},
        {"randomrewards", "MATERIALID1"},
        {"mysteryshop", "MATERIALID\\d"},
        {"dan", "Reward\\d"},
        {"ramdonbattlec", "REWORD\\d"},
        {"arena", "ARENA"},
        {"clgreward", "item_id"},
        {"act02", "item_id\\d"},
        {"act03", "item_id\\d"},
        {"pack", "item\\d"},
        {"daily", "ItemID"},
        {"eighth", "EGHTID"}}},
      {{kItems, {"pack", "pack_id"}}, {{"commonshop", "item_id"}}},
      {{kSkills},
       {{"hero", "ATTACK|SKILL|CAPTAIN\\d|(Hand|Auto|Passive)Skill"},
        {"singlemonster", "ATTACK|\\w+SKILL"},
        {"skill", "SON"},
        {"legion", "SKILLID"},
        {"encouraging", "SKILLID"},
        {"chapterservant", "EFFECTID"},
        {"eventdisplay", "EFFECTID\\d"}}},
      {{kMaps},
       {{"mapevent", "CHECKPOINTID"},
        {"portal", "MAP|TARGET"},
        {"towerdisplay", "MAPID"},
        {"eventdisplay", "MAPID"},
        {"eventreward", "MAPID"},
        {"chapterservant", "CHECKPOINTID"},
        {"dan", "DEKARON\\d"},
        {"ramdonbattlec", "MAP"}}},
      {{{"servantmodel", "ID"}}, {{"hero", "MODEL"}, {"singlemonster", "MODEL"}}},
      {{{"job", "JOB"}}, {{"servantmodel", "JOB"}, {"equiptrainxlsx", "Vocation"}}},
      {{{"holyrelic", "HEROID"}}, {kHeroes}},
      {{{"equipcontent", "SEVANTID"}}, {kHeroes}},
      {{{"buff", "ID"}}, {{"skill", "BUFF"}}},
      {{{"heroskill", "SKILLID"}}, {kSkills}},
      {{{"heroexp", "LEVEL"}}, {{"master", "LV"}}},
      {{{"playerlvup", "LV"}}, {{"functionopen", "CONDITIONS"}}},
      {{{"charwalk", "family_id"}}, {{"family", "family_id"}}},
      {{{"town", "ID"}}, {{"checkpoint", "CHAPTER"}}},
      {{{"checkpoint", "ID"}}, {{"dan", "PASS"}}},
      {{{"mapevent", "ID"}}, {{"event", "EVENTID"}}},
      {{{"commonshop", "item_id"}}, {{"pack", "pack_id"}}},
      {{{"act01", "act_id"}}, {{"act02", "act_id"}}},
      {{{"act03", "code_id"}}, {{"act04", "giftid"}}},
  };
  for (const auto& [targets, sources] : kReferences) {
    const auto known = valuesOf(targets);
    for (const auto& source : sources) {
      for (const auto& [value, place] : cellsOf(source)) {
        // The message names only the first target table, even where the entry accepts several.
        EXPECT_TRUE(known.contains(value)) << place << ": no " << targets[0].table << " " << value;
      }
    }
  }
}

TEST_F(References, TheRowsThatScreensRelyOnExist) {
  const struct {
    Columns column;
    // Both ends of a range belong to it, so {10, 10} asks for one value. For "money", {1, 8} and
    // {10, 10} ask for 1 to 8 and 10, and leave 9 free to be missing.
    std::vector<std::pair<int, int>> ranges;
  } kRequired[] = {
      {{"optional", "NUMBER"},
       {{1, 6}, {8, 8}, {10, 15}, {19, 19}, {25, 27}, {32, 32}, {41, 42}, {45, 45}, {49, 50}}},
      {{"optional", "NUMBER"}, {{64, 68}}},
      {{"money", "ID"}, {{1, 8}, {10, 10}}},
      {{"name", "ID"}, {{1, 271}, {274, 370}}},
      {{"herolevel", "Number"}, {{0, 10}}},
      {{"vip", "VIPID"}, {{0, 15}}},
      {{"vipprerogative", "VIPID"}, {{0, 15}}},
      {{"buffeffect", "BUFFEFFECTID"}, {{100, 129}}},
      {{"egg", "ID"}, {{1, 3}}},
      {{"train", "SEAT"}, {{0, 5}}},
      {{"resetgrow", "time_id"}, {{1, 10}}},
      {{"daily", "NUMBER"}, {{1, 31}}},
      {{"pack", "pack_id"}, {{5, 10}, {12, 18}}},
      {{"commonshop", "shop_id"}, {{96, 96}}},
      {{"dan", "ID"}, {{1, 10}}},
      {{"spell", "SPELLID"}, {{1020001, 1020018}}},
      {{"job", "JOB"}, {{1, 7}}},
      {kItems,
       {{1000002, 1000003},
        {1000006, 1000008},
        {1001001, 1001001},
        {1007001, 1007003},
        {1008001, 1008003}}},
      // So that the sample battles reach every rule.
      {{"buff", "EFFECT"}, {{1, 4}, {7, 8}, {11, 13}, {15, 15}, {100, 129}}},
      {{"skill", "GOAL"}, {{1, 20}, {34, 34}}},
  };
  for (const auto& [column, ranges] : kRequired) {
    const auto values = valuesOf({column});
    for (const auto& [first, last] : ranges) {
      for (int value = first; value <= last; ++value) {
        // The cells were gathered as text, so the number is turned into text before the lookup.
        EXPECT_TRUE(values.contains(std::to_string(value)))
            << column.table << " has no " << column.name << " " << value;
      }
    }
  }
}

TEST_F(References, TheRowsKeepTheShapesThatScreensRelyOn) {
  // The towers run from a to h, eight of them, but the trials only from a to f. Past f the loop
  // skips the trial check and goes on with the towers.
  for (const std::string letters = "abcdefgh"; const char letter : letters) {
    const std::string tower = fmt::format("ju_qing_fu_ben_{}", letter);
    EXPECT_TRUE(FunctionopenTable::instance()->isHasFunctionopenElement(tower)) << tower;
    if (letter > 'f') continue;
    const std::string trial = fmt::format("mi_jing_tan_suo_{}", letter);
    EXPECT_TRUE(FunctionopenTable::instance()->isHasFunctionopenElement(trial)) << trial;
  }
  for (const char* key : {"jing_ji_chang_kai_qi", "ling_zhou_he_cheng_kai_qi",
                          "ci_yuan_zhan_chang_a", "jun_tuan_kai_qi"}) {
    EXPECT_TRUE(FunctionopenTable::instance()->isHasFunctionopenElement(key)) << key;
  }

  // The chapter map counts its chapters, and a chapter has room for sixteen sections.
  std::map<int, int> sectionsOfChapter;
  for (const auto& checkpoint : CheckpointTable::instance()->getAllCheckpointElement()) {
    EXPECT_GT(checkpoint.ID, 100);
    EXPECT_THAT(checkpoint.POINT, testing::AllOf(testing::Ge(1), testing::Le(16))) << checkpoint.ID;
    ++sectionsOfChapter[checkpoint.CHAPTER];
  }
  // The map is sorted by chapter, so counting along with it finds any gap: chapters 1, 2 and 4
  // would compare 4 with 3. A chapter 0 would fail at once.
  for (int chapter = 1; const auto& [number, sections] : sectionsOfChapter) {
    EXPECT_EQ(number, chapter++) << "chapters run from 1 without gaps";
  }
  // With the chapters free of gaps, an equal count means that there is one town for each chapter.
  // EveryIdNamesARow checks that the chapters are ids of towns.
  EXPECT_EQ(TownTable::instance()->getAllTownElement().size(), sectionsOfChapter.size());

  // A new servant takes six unforged pieces of its job, and a grade adds to the one below it.
  std::map<int, int> unforgedOfJob;
  for (const auto& forge : EquiptrainTable::instance()->getAllEquiptrainElement()) {
    if (forge.ForgeLv == 0) ++unforgedOfJob[forge.Vocation];
    // Grade 0 has no grade below it, so only forged pieces are compared with the row before.
    if (forge.ForgeLv <= 0) continue;
    // The grades of a piece must lie in neighbouring rows. If row 12 holds grade 3 of a piece, row
    // 11 must hold grade 2 of the same piece.
    const auto& below = EquiptrainTable::instance()->getEquiptrainElement(forge.Number - 1);
    EXPECT_TRUE(below.EQUIPMENTID == forge.EQUIPMENTID && below.ForgeLv == forge.ForgeLv - 1)
        << "equiptrainxlsx " << forge.Number;
  }
  // A job without any unforged piece reads as 0 here, since operator[] adds the missing entry, and
  // so fails the check.
  for (int job = 1; job <= 7; ++job) EXPECT_EQ(unforgedOfJob[job], 6) << "job " << job;

  for (const auto& science : CorpsTable::instance()->getAllCorpsElement()) {
    EXPECT_EQ(science.EFFECT, science.LV) << "legion " << science.LEGIONID;
  }
  for (const auto& buff : BuffTable::instance()->getAllBuffElement()) {
    EXPECT_TRUE(!buff.SPECIAL.empty() && !buff.BLOW.empty() && !buff.BUFFMUSIC.empty())
        << "buff " << buff.ID << ": \"nil\" stands for none";
  }
  for (const auto& teleport : TeleportTable::instance()->getAllTeleportElement()) {
    EXPECT_EQ(teleport.TARGET, teleport.MAP) << "portal " << teleport.ID;
  }

  // A random tower ends on its sixth level, whose map names the tower's bonuses.
  const auto& maps = *CellMapTableUtil::instance();
  for (const auto& levels : maps.getAllRandomMapInfo()) {
    // The sixth level has index 5. The size is tested first, so a shorter list fails the check
    // without being read past its end.
    EXPECT_TRUE(levels.size() >= 6 && levels[5].valid) << "a random tower lacks level 6";
  }
  EXPECT_EQ(RamdonbattleTable::instance()->getAllRamdonbattleElement().size(),
            6 * DanTable::instance()->getAllDanElement().size())
      << "six challenges to each Dan level";

  // These patterns run on the raw text, so the order and spacing of the attributes count:
  // tileheight must follow tilewidth after one space. "[^>]*" keeps a match inside one tag.
  const std::regex tileSize(R"re(<map [^>]*tilewidth="107" tileheight="107")re");
  const std::regex groupWidth(R"re(<objectgroup [^>]*name="obj1"[^>]* width="\d+")re");
  // The space after "<object" keeps this from matching an objectgroup, which may well have a
  // height. No single object may have one.
  const std::regex objectHeight(R"re(<object [^>]*height=)re");
  for (const auto& map : CellMapTable::instance()->getAllCellMapElement()) {
    SCOPED_TRACE(map.NAME);
    const auto text = read(kFolder / map.NAME);
    EXPECT_TRUE(std::regex_search(text, tileSize));
    EXPECT_TRUE(std::regex_search(text, groupWidth));
    EXPECT_FALSE(std::regex_search(text, objectHeight));
  }
}

TEST_F(References, EveryFileThatATableNamesIsBuilt) {
  // These columns hold only part of a file name, and "{}" marks where the cell goes. A column
  // stands here once for each file that its value must lead to, so a HEAD needs both its plain
  // picture and the one with "s_".
  const struct {
    Columns column;
    std::string_view path;
  } kPartialNames[] = {
      {{"servantmodel", "HEAD"}, "headshow/{}"},
      {{"servantmodel", "HEAD"}, "headshow/s_{}"},
      {{"servantmodel", "SOUND"}, "sound/{}"},
      {{"servantmodel", "MODEL"}, "char/{}.ExportJson"},
      {{"servantmodel", "MODEL"}, "cocosui/zhcard/{}.png"},
      {{"daily", "artres"}, "cocosui/{}"},
  };
  for (const auto& [column, path] : kPartialNames) {
    for (const auto& [value, place] : cellsOf(column)) {
      const auto file = fmt::format(fmt::runtime(path), value);
      EXPECT_TRUE(fs::exists(kFolder / file)) << place << ": no file " << file;
    }
  }

  // A cell counts as a path only if all of it has this form: at least one folder, then a name with
  // a single dot. "sound/hit.mp3" is checked; "hit.mp3" and a sentence with spaces are passed
  // over.
  const std::regex wholePath(R"([\w/]+/\w+\.\w+)");
  for (const auto& entry : table::catalogue()) {
    for (const auto& column : entry.columns()) {
      if (column.kind != table::CellKind::String) continue;
      for (const auto& [value, place] :
           cellsOf({std::string(entry.stem), std::string(column.name)})) {
        if (!std::regex_match(value, wholePath)) continue;
        EXPECT_TRUE(fs::exists(kFolder / value)) << place << ": no file " << value;
      }
    }
  }
}

TEST_F(References, EveryBattleEffectIsBuilt) {
  // The kind decides which file a name leads to; kinds 4 and 5 give the file name in full. at()
  // throws for any other kind, so an unlisted one fails the test.
  const std::map<int, std::string_view> kFileByKind = {{1, "frameeffect/{}.plist"},
                                                       {2, "effect/{}.ExportJson"},
                                                       {3, "{}.animate.plist"},
                                                       {4, "{}"},
                                                       {5, "{}"}};
  for (const auto& buff : BuffTable::instance()->getAllBuffElement()) {
    for (const auto& [name, kind] :
         {std::pair(buff.SPECIAL, buff.SPECIALTYPE), std::pair(buff.BLOW, buff.BLOWTYPE)}) {
      // This must come before the lookup by kind, so that a buff without an effect may have any
      // kind.
      if (name == "nil") continue;
      const auto file = fmt::format(fmt::runtime(kFileByKind.at(kind)), name);
      EXPECT_TRUE(fs::exists(kFolder / file)) << "buff " << buff.ID << ": no file " << file;
    }
  }
}

TEST_F(References, TileMapsNameOnlyWhatExists) {
  // The digits in an object's name are its id, which may belong to a monster, a portal or a map
  // event. Objects whose names are not plain numbers are not matched.
  const auto objects = valuesOf({{"monster", "ID"}, {"portal", "ID"}, {"mapevent", "OBJECTID"}});
  const std::regex object(R"re(<object [^>]*name="(\d+)")re");
  const std::regex image(R"re(<image source="([^"]+)")re");
  for (const auto& map : CellMapTable::instance()->getAllCellMapElement()) {
    SCOPED_TRACE(map.NAME);
    EXPECT_GT(CellMapTableUtil::instance()->getMapMonsterSize(map.ID), 0);
    const auto path = kFolder / map.NAME;
    const auto text = read(path);
    for (const auto& id : findAll(text, object)) EXPECT_TRUE(objects.contains(id)) << id;
    for (const auto& tiles : findAll(text, image)) {
      // An image path in a map is relative to the map's own folder, not to the content folder.
      EXPECT_TRUE(fs::exists(path.parent_path() / tiles)) << tiles;
    }
  }
}

// Only a literal that makes up the whole first argument is checked. The pattern wants a comma or a
// closing bracket after it, so a key joined from parts with "+" is left out.
TEST_F(References, EveryTextKeyInTheSourcesHasAText) {
  const auto keys = valuesOf({{"uitext", "ID"}});
  const std::regex use(
      R"re((?:getText|uiText|showTipByIndex|showEndGameTip)\(\s*"([^"]+)"\s*[,)])re");
  for (const auto& file : fs::recursive_directory_iterator(kSources / "Classes")) {
    if (!file.is_regular_file()) continue;
    for (const auto& key : findAll(read(file), use)) {
      EXPECT_TRUE(keys.contains(key)) << file << " asks for " << key;
    }
  }
}

// A key reaches the texts through many helpers, so any literal that begins with two syllables of
// romanised words is taken for one: "nin_de_ti_li", not "dybtn_close". A prefix ends in "_".
TEST_F(References, EveryTextKeyThatTheSourcesNameHasAText) {
  // An optional initial and a final. In "nin" these are "n" and "in". "dybtn" fails because no
  // final begins with the "y" after its "d", nor with the "d" itself.
  const std::string syllable =
      "(?:zh|ch|sh|[bpmfdtnlgkhjqxrzcsyw])?"
      "(?:iang|iong|uang|ang|eng|ing|ong|ian|iao|uai|uan|ai|an|ao|ei|en|er|ia|ie|in|iu|ou|ua|ue|ui|"
      "un|uo|ve|a|e|i|o|u|v)";
  // Two syllables joined by "_", then any number of further parts that need not be syllables, such
  // as the "a" or "10" at the end of a key. The closing quote must follow a part directly, which
  // leaves out prefixes that end in "_".
  const std::regex literal("\"(" + syllable + "_" + syllable + "(?:_[a-z0-9!]+)*)\"");
  auto keys = valuesOf({{"uitext", "ID"}});
  // Ids of functions have the same form, "ju_qing_fu_ben_a" for one, and appear in the sources as
  // literals too, so they count as known.
  keys.merge(valuesOf({{"functionopen", "FUNCTIONID"}}));
  size_t named = 0;
  for (const auto& file : fs::recursive_directory_iterator(kSources / "Classes")) {
    if (!file.is_regular_file()) continue;
    for (const auto& key : findAll(read(file), literal)) {
      ++named;
      EXPECT_TRUE(keys.contains(key)) << file << " names " << key;
    }
  }
  // Guards the pattern itself: if it stopped matching, the loop above would check nothing and
  // still pass.
  EXPECT_GT(named, 200u);
}

// The packer merges the files, so one feature could reword another's text unnoticed.
TEST_F(References, NoTextKeyIsDefinedTwice) {
  // A key begins a line with a small letter and runs to the first comma without a space. The
  // leading newline leaves out the first line of a file.
  const std::regex row("\n([a-z][^,\n ]*),");
  std::map<std::string, fs::path> definedIn;
  for (const auto& file : fs::directory_iterator(kSources / "content/tables/uitext")) {
    for (const auto& key : findAll(read(file), row)) {
      // emplace keeps the entry that is already there, so the message can name the file that had
      // the key first. A key repeated within one file is caught as well.
      const auto [earlier, isNew] = definedIn.emplace(key, file);
      EXPECT_TRUE(isNew) << key << " is in " << earlier->second << " and " << file;
    }
  }
}

}  // namespace
