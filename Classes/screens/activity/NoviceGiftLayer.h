#pragma once

#include <map>

#include "Classes/screens/activity/GreetingBoard.h"

struct PackElement;

/// The packs of an account's first seven days, of which only today's can be claimed. Opened from
/// the menu it is the active screen; after a login it lies over the hub.
class NoviceGiftLayer : public GreetingBoard {
 public:
  static NoviceGiftLayer* create(Screens::OpenedBy opener) {
    return engine::create<NoviceGiftLayer>(opener);
  }
  bool init(Screens::OpenedBy opener);

 private:
  void upDataGiftListItem();
  void createGiftItem(const PackElement& pack, const Layout& row);
  void showStates();

  void claim(int packId);
  void menuCloseEvent();

  /// By pack id.
  std::map<int, Layout> m_rows;
};
