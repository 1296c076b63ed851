/*
 * Turns a task's table row into a destination without opening anything: the switch picks the
 * target by the kind of goal and passes on the parameters it needs. Kinds and parameters without a
 * case give a default Jump, whose target is None. A checkpoint jump can come out with chapter 0,
 * for which randomOpenChapter supplies one.
 */
#include "Classes/screens/city/TaskJumps.h"

#include "cscommon/lookups/CheckpointTableUtil.h"

namespace TaskJumps {

namespace {
constexpr int kSectionsPerChapter = 100;
constexpr float kDrawScale = 0x1p-31f;
}  // namespace

Jump jumpOf(const TaskElement& task) {
  const int para = task.TASKPARA1;
  switch (task.CONDITIONTYPE) {
    case 1: {
      const int difficulty = task.TASKPARA2 >= 1 && task.TASKPARA2 <= 3 ? task.TASKPARA2 : 1;
      // One number holds both parts: 305 gives chapter 3, section 5, while 7 gives chapter 0,
      // section 7.
      return {Target::Checkpoint, para / kSectionsPerChapter, para % kSectionsPerChapter,
              difficulty};
    }
    case 2: return {Target::DanChallenge};
    case 3: return {Target::TrialTower, para};
    case 4:
    case 5:
    case 8: return {Target::ServantHall};
    case 6:
      if (para == 2) return {Target::SummoningHall, 1};
      if (para == 3) return {Target::SummoningHall, 2};
      if (para == 1) return {Target::SummoningHall, 3};
      return {};
    case 7: return {Target::Arena};
    case 9: return {Target::SkillForgetting};
    case 11:
      if (para == 2) return {Target::TeamFormation};
      if (para == 3) return {Target::SummoningHall, 2};
      return {};
    case 12: return {Target::Friends};
    case 14: return para == 1 ? Jump{Target::Corps} : Jump{};
    default: return {};
  }
}

int randomOpenChapter(const std::function<bool(int chapter, int section)>& open, long draw) {
  const CheckpointTableUtil& checkpoints = *CheckpointTableUtil::instance();
  int last = -1;
  const size_t chapters = TownTable::instance()->getAllTownElement().size();
  for (size_t i = 0; i < chapters; ++i) {
    const int chapter = static_cast<int>(i) + 1;
    // Place 0 stands empty. A chapter is open once its first checkpoint is passed, which is what
    // opens the second, be there one or not.
    if (checkpoints.getChapterAllSection(chapter).size() > 1 && open(chapter, 2)) {
      last = static_cast<int>(i);
    }
  }
  // With chapters 1 to 4 open, last is 3, so a draw of 2^30 gives 0.5 * 4 = chapter 2. With none
  // open, last + 1 is 0, and the result is raised to chapter 1 below.
  const int chapter =
      static_cast<int>(static_cast<float>(draw) * kDrawScale * static_cast<float>(last + 1));
  return chapter == 0 ? 1 : chapter;
}

}  // namespace TaskJumps
