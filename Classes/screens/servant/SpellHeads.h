#pragma once

#include <functional>
#include <vector>

#include "Classes/player/LogicServant.h"
#include "engine/widgets/ListView.h"

class HeadPortrait;

/// The strip of servant heads on the two command-spell screens: six a page, the next page at a
/// pull past the right end. A head is tapped on its selection frame, which takes the touch while
/// it is hidden.
class SpellHeads {
 public:
  static constexpr size_t kPerPage = 6;

  void attach(engine::ListView& list, std::function<void(int packIndex)> onTap);
  /// Starts again with no page shown.
  void fill(std::vector<LogicServant> servants);
  /// Shows the next page, if there is one.
  void addPage();

  /// Shows or hides the frame of the head of that servant, if it is shown.
  void mark(int packIndex, bool shown) const;
  /// Only that servant's frame shows.
  void markOnly(int packIndex) const;

 private:
  engine::ListView* m_list = nullptr;
  std::function<void(int)> m_onTap;
  std::vector<LogicServant> m_servants;
  std::vector<HeadPortrait*> m_heads;
  size_t m_pages = 0;
};
