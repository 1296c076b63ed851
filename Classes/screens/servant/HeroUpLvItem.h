#pragma once

#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"

/// The small head cell of the development screens, with a copy of the servant that it shows.
class HeroUpLvItem : public engine::ImageView {
 public:
  static constexpr engine::Size kSize{108, 108};

  static HeroUpLvItem* create(const servantInfo& entry) {
    return engine::create<HeroUpLvItem>(entry);
  }
  bool init(const servantInfo& entry);

  const LogicServant& servant() const { return m_servant; }
  /// The fight power, worked out from the stats.
  int getAtk() const;

  void setSelected(bool selected) { m_layout.setVisible("dyimg_headsel", selected); }
  void updateTone(int tone);
  PagedGrid::Cell asCell();

 protected:
  Layout m_layout;

 private:
  LogicServant m_servant;
};
