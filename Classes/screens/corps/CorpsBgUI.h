#pragma once

#include <vector>

#include "Classes/screens/corps/CorpItemUI.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Records.h"
#include "engine/Ref.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"

/// The screen of a player without a corps: the server's corps, five at a time as the player
/// scrolls, a join request for the one ticked, and the founding of a corps under a typed name.
class CorpsBgUI : public LayoutLayer {
 public:
  static CorpsBgUI* create() { return engine::create<CorpsBgUI>(); }
  bool init();

 private:
  enum class ListState { Idle, Waiting, Shown };

  void askForPage();
  void updateList(float seconds);
  void addPage(const std::vector<PBCorpsDataBaseWraper>& heads);
  void onListScroll(engine::ScrollEvent event);

  void join();
  void found();
  void openNamePanel();
  void onFieldEvent(engine::TextField::Event event);
  /// The founding request's sequence number, or 0 when nothing was sent.
  int confirmName();
  void answerCreation();
  void showBox(std::string_view text);

  engine::ListView* m_list = nullptr;
  /// In list order; a joined row leaves an empty place.
  std::vector<engine::Ref<CorpItemUI>> m_rows;
  std::vector<engine::Ref<engine::Widget>> m_containers;
  int m_page = 0;
  int m_corpsCount = 0;
  int m_pageCount = 0;
  ListState m_listState = ListState::Idle;
  float m_listTimer = 0;
  uint16_t m_pageRequest = 0;

  Layout m_namePanel;
  engine::TextField* m_field = nullptr;
  engine::ImageView* m_cursor = nullptr;

  int m_requiredLevel = 0;
  int m_price = 0;
};
