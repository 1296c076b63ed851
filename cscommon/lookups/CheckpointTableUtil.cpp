/*
 * Groups the checkpoint rows into one list per chapter, indexed by point, and picks a row's enemy
 * columns by difficulty. The lists are built once up front and again on each rebuild, which ends
 * the validity of references into them. The column pickers use only the row they are given.
 */
#include "cscommon/lookups/CheckpointTableUtil.h"

#include "cscommon/lookups/Places.h"

bool CheckpointTableUtil::initialize() {
  m_chapters.clear();
  for (const CheckpointElement& row : CheckpointTable::instance()->getAllCheckpointElement()) {
    // Checked before the chapter is touched, so a chapter with only unfit rows stays unknown.
    if (row.POINT < 0 || row.POINT > kHighestPlace) continue;
    // The point is the index itself, with no minus one: point 3 goes to index 3.
    growTo(m_chapters[row.CHAPTER], row.POINT) = row;
  }
  return true;
}

const std::vector<CheckpointElement>& CheckpointTableUtil::getChapterAllSection(int chapter) const {
  static const std::vector<CheckpointElement> none;
  const auto found = m_chapters.find(chapter);
  return found == m_chapters.end() ? none : found->second;
}

const CheckpointElement& CheckpointTableUtil::getChapter(int chapter, int point) const {
  const std::vector<CheckpointElement>& sections = getChapterAllSection(chapter);
  // An unknown chapter gives an empty list, so any point fails here.
  if (point < 0 || point >= std::ssize(sections)) return CheckpointTable::defaultRow();
  return sections[point];
}

std::vector<int> CheckpointTableUtil::getMonsterGroup(const CheckpointElement& row,
                                                      int difficulty) {
  switch (difficulty) {
    case 1:
      // The column ending in 0 is the tenth place, not the first, so it comes last. Indexes 0-5
      // are the seats, 6-9 the bench.
      return {row.FORMATION11, row.FORMATION12, row.FORMATION13, row.FORMATION14, row.FORMATION15,
              row.FORMATION16, row.FORMATION17, row.FORMATION18, row.FORMATION19, row.FORMATION10};
    case 2:
      return {row.FORMATION21, row.FORMATION22, row.FORMATION23, row.FORMATION24, row.FORMATION25,
              row.FORMATION26, row.FORMATION27, row.FORMATION28, row.FORMATION29, row.FORMATION20};
    case 3:
      return {row.FORMATION31, row.FORMATION32, row.FORMATION33, row.FORMATION34, row.FORMATION35,
              row.FORMATION36, row.FORMATION37, row.FORMATION38, row.FORMATION39, row.FORMATION30};
    default: return {};
  }
}

std::vector<int> CheckpointTableUtil::getMonsterGroupGesture(const CheckpointElement& row,
                                                             int difficulty) {
  switch (difficulty) {
    case 1: return {row.SIGN11, row.SIGN12, row.SIGN13, row.SIGN14};
    case 2: return {row.SIGN21, row.SIGN22, row.SIGN23, row.SIGN24};
    case 3: return {row.SIGN31, row.SIGN32, row.SIGN33, row.SIGN34};
    default: return {};
  }
}
