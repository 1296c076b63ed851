#pragma once

#include <map>
#include <vector>

#include "cscommon/lookups/Lookup.h"
#include "cscommon/tables/WorldTables.h"

/// The story's checkpoints by chapter, and their enemies by difficulty (1 to 3).
class CheckpointTableUtil : public Lookup<CheckpointTableUtil> {
 public:
  CheckpointTableUtil() { initialize(); }
  bool initialize();

  /// The chapter's checkpoints, each at the index of its `POINT`, with default rows in the gaps
  /// (so also at 0). Empty for an unknown chapter.
  const std::vector<CheckpointElement>& getChapterAllSection(int chapter) const;
  /// The default row when there is no such checkpoint.
  const CheckpointElement& getChapter(int chapter, int point) const;

  /// The ids in the six seats and four bench places; empty for an unknown difficulty.
  static std::vector<int> getMonsterGroup(const CheckpointElement& row, int difficulty);
  /// The enemy's four runes; empty for an unknown difficulty.
  static std::vector<int> getMonsterGroupGesture(const CheckpointElement& row, int difficulty);

 private:
  std::map<int, std::vector<CheckpointElement>> m_chapters;
};
