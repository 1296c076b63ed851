/*
 * Joins each skill with its buff and animation rows and builds the indexes that find it by id, by
 * class and level, or by text key. Filling comes first, then the links between skills, then the
 * direct table of pointers by id. That table points into the joined records, so all of them are
 * rebuilt together.
 */
#include "cscommon/lookups/SkillTableUtil.h"

#include <algorithm>
#include <cstdint>
#include <ranges>

namespace {

/// Ids spread wider than this many times their count are found by hash alone.
constexpr size_t kMostSpreadPerSkill = 8;
// Small tables are indexed directly however sparse they are: 100 skills may span 16384 ids, while
// 3000 skills may span 24000.
constexpr size_t kLeastDirectSpan = size_t{1} << 14;

}  // namespace

bool SkillTableUtil::initialize() {
  m_infos.clear();
  m_byId.clear();
  m_idsByClassAndLevel.clear();
  m_idsByKey.clear();

  for (const SkillElement& skill : SkillTable::instance()->getAllSkillElement()) {
    // Of two skills in one place, the first keeps the key and the last the class and level.
    m_idsByKey.try_emplace(makeKey(skill.CLASS, skill.LV), skill.ID);
    m_idsByClassAndLevel[{skill.CLASS, skill.LV}] = skill.ID;
    // Of two rows with the same ID, the later replaces the whole record.
    m_infos[skill.ID] = {.skill = skill,
                         .buff = BuffTable::instance()->getBuffElement(skill.BUFF),
                         .animation = HeroskillTable::instance()->getHeroskillElement(skill.ID)};
  }
  // Needs a second pass, because a skill's SON may stand further down the table. A SON without a
  // row sets no link.
  for (auto& [id, info] : m_infos) {
    const auto son = m_infos.find(info.skill.SON);
    if (info.skill.SON != -1 && son != m_infos.end()) info.son = &son->second;
  }
  indexById();
  return true;
}

void SkillTableUtil::indexById() {
  if (m_infos.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(m_infos | std::views::keys);
  // Widened to 64 bits because the difference between two ints can overflow an int.
  const auto span = static_cast<size_t>(int64_t{highest} - lowest) + 1;
  // Leaves the direct table empty.
  if (span > std::max(kLeastDirectSpan, kMostSpreadPerSkill * m_infos.size())) return;
  m_lowestId = static_cast<unsigned>(lowest);
  m_byId.assign(span, nullptr);
  // Unsigned subtraction gives the right offset for negative ids too: with lowest id -5, id 3
  // lands at 8. Ids in a gap keep a null pointer.
  for (const auto& [id, info] : m_infos) m_byId[static_cast<unsigned>(id) - m_lowestId] = &info;
}

const SkillInfo& SkillTableUtil::findSkillInfo(int id) const {
  const auto found = m_infos.find(id);
  return found == m_infos.end() ? kNoSkill : found->second;
}

// Class 12 and level 3 give "123".
std::string SkillTableUtil::makeKey(int skillClass, int level) {
  return std::to_string(skillClass) + std::to_string(level);
}

// An unknown key yields the skill of the index's first entry, not -1, so the result does not show
// whether the key exists. Only an empty index gives -1.
int SkillTableUtil::getSkillIDByKey(std::string_view key) const {
  if (m_idsByKey.empty()) return -1;
  const auto found = m_idsByKey.find(key);
  return (found == m_idsByKey.end() ? m_idsByKey.begin() : found)->second;
}

// Unlike the search by key, a miss here gives -1.
int SkillTableUtil::getSkillByClassLevel(int skillClass, int level) const {
  const auto found = m_idsByClassAndLevel.find({skillClass, level});
  return found == m_idsByClassAndLevel.end() ? -1 : found->second;
}

std::vector<int> SkillTableUtil::getHeroRandomSkill(int, const std::vector<int>&) const {
  return {};
}
