/*
 * Fills the snapshot from a pack record, following its type to the hero row and on to the model
 * row.
 */
#include "Classes/player/LogicServant.h"

#include "cscommon/tables/ServantTables.h"

void LogicServant::reset(const PBPlayerServantCoreWraper& record, int packIndex) {
  m_packIndex = packIndex;
  m_record = record;
  m_skills = {record.HandSkillID, record.AutoSkillID, record.PassiveSkillID};
  // Cleared before the early return, so a reused object shows no old portrait for an empty slot.
  m_job = 0;
  m_headShow.clear();
  if (record.IdType == -1) return;

  const HeroElement& hero = HeroTable::instance()->getHeroElement(record.IdType);
  const ModelElement& model = ModelTable::instance()->getModelElement(hero.MODEL);
  m_job = model.JOB;
  m_headShow = model.HEAD;
}
