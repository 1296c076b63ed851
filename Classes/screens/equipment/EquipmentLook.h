#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/protocol/Records.h"

/// How the screens of equipment show a piece's grade and a servant's six slots.
namespace EquipmentLook {

/// The grade's frame on the image, and as many of its child stars "dyimg_star1" to "dyimg_star3"
/// as the grade has. A grade outside 0 to 10 changes nothing and gives null.
const ServantLook::Rank* showGrade(const Layout& frame, int grade);
/// The same for the row of a piece; an invalid row changes nothing.
const ServantLook::Rank* showGradeOfRow(const Layout& frame, int row);
/// "Blue+1", in the grade's colour.
void showClass(engine::Label& label, int grade);

}  // namespace EquipmentLook

/// A picture and a grade's frame for each of a servant's pieces, in slot order.
class SlotStrip {
 public:
  using Servant = PBPlayerServantCoreWraper;

  /// Finds the pairs named by the formats with 1 to `count`.
  void attach(const Layout& layout, std::string_view iconFormat, std::string_view frameFormat,
              int count);
  /// The icons then carry their slot, 0 to 5, and a touch on one chooses it.
  void makeSelectable(std::function<void(int slot)> onSelect);

  /// Shows the slots' items of the servant's type, each in the frame of its piece's grade.
  void show(const Servant& servant);

  size_t size() const { return m_pairs.size(); }
  engine::ImageView& icon(size_t pair) const { return *m_pairs[pair].icon; }
  const Layout& frame(size_t pair) const { return m_pairs[pair].frame; }

 private:
  struct Pair {
    engine::ImageView* icon;
    /// Rooted at the frame's image, which holds the stars.
    Layout frame;
  };
  std::vector<Pair> m_pairs;
};
