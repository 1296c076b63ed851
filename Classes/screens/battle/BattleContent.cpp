/*
 * Works out from a battle's state which figures, effects, icons and shaders it may need, then
 * loads them ahead of use. Each fighter, in the field or on the bench, is turned into a list of
 * skill ids, and each skill with its follow-ups adds its effects and state icons to one collection
 * without duplicates. The second step walks that collection and returns handles that the caller
 * must hold on to.
 */
#include "Classes/screens/battle/BattleContent.h"

#include <algorithm>

#include "Classes/screens/battle/BattleMarks.h"
#include "Classes/screens/battle/EffectPlayer.h"
#include "Classes/screens/battle/FloatingTexts.h"
#include "Classes/screens/battle/RoleShowData.h"
#include "cscommon/battle/SkillKinds.h"
#include "cscommon/lookups/SkillTableUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "engine/draw/TextBlock.h"

namespace {

// A linear search rather than a set, so that the order of first meeting is kept.
template <class T>
void addOnce(std::vector<T>& list, T item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(std::move(item));
}

struct Fighter {
  int model = 0;
  std::vector<int> skills;
};

/// Every skill that the fighter may cast or hold, as `BattleHero` takes them from its record.
Fighter fighterOf(const PBPlayerServantCoreWraper& record) {
  Fighter fighter;
  // The id is looked up among servants first; only when no valid row is found is it taken as a
  // monster, whose row brings three more skills.
  if (const HeroElement& servant = HeroTable::instance()->getHeroElement(record.IdType);
      servant.valid) {
    fighter = {servant.MODEL, {servant.ATTACK}};
  } else {
    const MonsterElement& monster = MonsterTable::instance()->getMonsterElement(record.IdType);
    fighter = {monster.MODEL,
               {monster.ATTACK, monster.AUTOSKILL, monster.HANDSKILL, monster.PASSIVESKILL}};
  }
  // Ids may repeat here, since addOnce later drops what they have in common.
  fighter.skills.insert(fighter.skills.end(),
                        {record.HandSkillID, record.AutoSkillID, record.PassiveSkillID});
  fighter.skills.insert(fighter.skills.end(), record.SkillId.begin(), record.SkillId.end());
  fighter.skills.insert(fighter.skills.end(), record.attributeSkill.begin(),
                        record.attributeSkill.end());
  return fighter;
}

void addSkill(BattleContent& content, const SkillInfo& skill) {
  const BuffElement& buff = skill.buff;
  if (isGiven(buff.SPECIAL)) {
    // Kind and name together tell effects apart, so one name under two kinds is kept twice.
    addOnce(content.effects, {EffectKind{buff.SPECIALTYPE}, std::string(buff.SPECIAL)});
  }
  if (isGiven(buff.BLOW))
    addOnce(content.effects, {EffectKind{buff.BLOWTYPE}, std::string(buff.BLOW)});
  const auto state = stateOf(skill);
  if (!state) return;
  if (const std::string_view icon = stateRow(*state).RESOURCES; isGiven(icon)) {
    addOnce(content.stateIcons, std::string(icon));
  }
  if (const auto look = shaderOfState(*state)) addOnce(content.stateLooks, *look);
}

void addFighter(BattleContent& content, const PBPlayerServantCoreWraper& record, bool substitute) {
  // A record without a positive id adds nothing.
  if (record.IdType <= 0) return;
  const Fighter fighter = fighterOf(record);
  const std::string_view model = ModelTable::instance()->getModelElement(fighter.model).MODEL;
  if (substitute && !model.empty()) {
    addOnce(content.substituteArmatures, RoleShowData::armatureFileOf(model));
  }
  for (const int id : fighter.skills) {
    // A follow-up is cast with its skill; the chain ends, whatever the tables say.
    const SkillInfo* skill = &SkillTableUtil::instance()->getSkillInfo(id);
    // Eight steps cover the skill and seven follow-ups, so two skills that name each other as son
    // still end; the chain also stops at the first entry that is no skill.
    for (int depth = 0; skill && isSkill(*skill) && depth < 8; ++depth, skill = skill->son) {
      addSkill(content, *skill);
    }
  }
}

}  // namespace

BattleContent battleContent(const BattleState& state) {
  BattleContent content;
  for (const auto& record : state.field) addFighter(content, record, false);
  for (const auto& record : state.bench) addFighter(content, record, true);
  return content;
}

std::vector<engine::Preload::Held> preloadContent(const BattleContent& content) {
  namespace Preload = engine::Preload;
  std::vector<Preload::Held> held;
  for (const std::string_view font : FloatingTexts::fonts()) {
    engine::TextStyle style;
    style.font = font;
    held.push_back(Preload::font(style));
  }
  held.push_back(EffectPlayer::preloadRestraint());
  for (const auto& effect : content.effects) {
    // An effect that yields nothing to hold is skipped.
    if (auto piece = EffectPlayer::preload(effect.kind, effect.name)) held.push_back(*piece);
  }
  for (const std::string& icon : content.stateIcons) held.push_back(Preload::picture(icon));
  for (const MyShaderType look : content.stateLooks) held.push_back(UIUtil::shaderOf(look));
  for (const std::string& file : content.substituteArmatures) {
    held.push_back(Preload::armatureFile(file));
  }
  return held;
}
