#pragma once

#include <string>
#include <vector>

#include "cscommon/protocol/Records.h"

/// One servant of the pack as the screens show it: a snapshot of its record, with the job and the
/// portrait looked up in the tables.
class LogicServant {
 public:
  void reset(const PBPlayerServantCoreWraper& record, int packIndex);

  int getPackIndex() const { return m_packIndex; }
  /// The servant's type, or -1 for an empty slot.
  int getId() const { return m_record.IdType; }
  int getLevel() const { return m_record.Level; }
  int getStone() const { return m_record.Stone; }
  int getTone() const { return m_record.Tone; }
  int getLife() const { return m_record.Life; }
  int getAttack() const { return m_record.Atk; }
  /// Servants have no overall defence to match their overall power.
  int getDef() const { return 0; }
  int getJob() const { return m_job; }
  /// The portrait's file.
  std::string getHeadShow() const { return m_headShow; }
  /// The hand skill, the automatic skill and the passive skill.
  std::vector<int> getSkills() const { return m_skills; }
  PBPlayerServantCoreWraper getServant() const { return m_record; }

 private:
  int m_packIndex = -1;
  int m_job = 0;
  std::string m_headShow;
  std::vector<int> m_skills;
  PBPlayerServantCoreWraper m_record;
};
