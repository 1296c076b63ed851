#pragma once

#include <functional>
#include <span>

#include "Classes/framework/CallbackListener.h"
#include "Classes/screens/servant/BookFeeding.h"
#include "Classes/screens/servant/HeroPanel.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

class GrowthEffect;
struct servantInfo;

/// Feeds experience books to one servant: one for a tap, a stream for a hold. Each shows at once,
/// and the server is told when the spending stops.
class HeroUpLvLayer : public UIBaseGuideLayer {
 public:
  /// `onClosed` is told once the player state holds all that was spent.
  static HeroUpLvLayer* create(int servantIndex, CallbackListener onClosed = {});
  HeroUpLvLayer(int servantIndex, CallbackListener onClosed);
  bool init();

  /// Appends the head cells of the entries from that page on.
  static void addLastPageHeros(engine::ListView& list, std::span<const servantInfo> entries,
                               size_t page);
  static bool isEntered(int packIndex);
  /// Seeds the generator from the clock, and draws from `b` up to the distance between the two.
  static int getRandomNum(int a, int b);

 protected:
  void onExit() override;

 private:
  /// What the next tick does.
  enum class Spending { Streaming, SendPending, Idle };

  void bindBooks();
  void touchBook(Book book, const engine::Widget& sender, engine::TouchPhase phase);
  void press(Book book);
  void release(bool onTheBook);
  void beginHold();

  void tick();
  void spendBook();
  void celebrateLevel();
  void stopWith(std::string_view textKey);
  void send();
  void leave(std::function<void()> then);

  void showServant();
  /// The books dimmed and the preview marked, with the reason no level can be gained.
  void showCapped(std::string_view why);
  void showBookCounts();

  int m_servantIndex;
  CallbackListener m_onClosed;
  BookFeeding m_feeding;
  HeroPanel m_heroPanel;
  GrowthEffect* m_effect = nullptr;

  Book m_book = Book::Small;
  Spending m_spending = Spending::Idle;
  bool m_holding = false;
  bool m_hasUnsentBooks = false;
  uint16_t m_lastRequest = 0;
  engine::TimerId m_tick = engine::TimerId::None;
  engine::TimerId m_holdCheck = engine::TimerId::None;
};
