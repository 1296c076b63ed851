#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cscommon/battle/SkillInfo.h"
#include "cscommon/lookups/Lookup.h"

/// Joins each skill with its effect and animation, and finds skills by class and level.
class SkillTableUtil : public Lookup<SkillTableUtil> {
 public:
  SkillTableUtil() { initialize(); }
  bool initialize();

  /// A default SkillInfo for an id without a row.
  const SkillInfo& getSkillInfo(int id) const {
    if (m_byId.empty()) return findSkillInfo(id);
    const size_t offset = static_cast<unsigned>(id) - m_lowestId;
    return offset < m_byId.size() && m_byId[offset] ? *m_byId[offset] : kNoSkill;
  }

  /// The class's digits followed by the level's: "123" for level 3 of class 12.
  static std::string makeKey(int skillClass, int level);
  /// The skill with that key. An unknown key gives the skill with the smallest key; -1 only when
  /// there are no skills.
  int getSkillIDByKey(std::string_view key) const;
  /// -1 when there is no such skill.
  int getSkillByClassLevel(int skillClass, int level) const;

  /// The skills that a servant type could still learn at random beside `skills`. No table lists
  /// candidates for any type, so there are none.
  std::vector<int> getHeroRandomSkill(int heroId, const std::vector<int>& skills) const;

 private:
  inline static const SkillInfo kNoSkill{};

  void indexById();
  const SkillInfo& findSkillInfo(int id) const;

  /// Nodes stay put, so that a skill can point at its son.
  std::unordered_map<int, SkillInfo> m_infos;
  /// The skill of id `m_lowestId + i` at i, or null, when the ids lie close enough together;
  /// looked up when a fighter enters.
  std::vector<const SkillInfo*> m_byId;
  unsigned m_lowestId = 0;
  std::map<std::pair<int, int>, int> m_idsByClassAndLevel;
  std::map<std::string, int, std::less<>> m_idsByKey;
};
