#pragma once

#include "Classes/ui/kit/Layout.h"
#include "cscommon/tables/ServantTables.h"

/// One servant type's picture in the handbook.
class HeroPicItem : public engine::ImageView {
 public:
  /// The screen that lists the cells, and so outlives them.
  class HandBook {
   public:
    virtual void updateSelImg(int listIndex) = 0;

   protected:
    ~HandBook() = default;
  };

  static HeroPicItem* create() { return engine::create<HeroPicItem>(); }
  bool init();

  void setHeroElement(HeroElement hero) { m_hero = std::move(hero); }
  int getHeroID() const { return m_hero.ID; }
  void setIndexInList(int index) { m_indexInList = index; }
  void setHeroHandBook(HandBook* handBook) { m_handBook = handBook; }

  /// Shows the type's head; from then on a tap selects the cell and tells the handbook.
  void initHeroImage();
  void setImageSelected(bool selected) { m_layout.setVisible("dyimg_headsel", selected); }

 private:
  Layout m_layout;
  HeroElement m_hero;
  int m_indexInList = 0;
  HandBook* m_handBook = nullptr;
};
