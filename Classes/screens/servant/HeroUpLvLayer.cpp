/*
 * Spends experience books on a local copy of the servant's growth and reports to the server
 * afterwards. A touch on a book starts a hold check; a short touch spends one book on release, a
 * longer one lets the repeating timer spend them. That timer's tick reads m_spending to decide
 * whether to spend, send or do nothing. m_hasUnsentBooks marks spending that the server has not
 * been told of, and both ways out of the screen send it first.
 */
#include "Classes/screens/servant/HeroUpLvLayer.h"

#include <cstdlib>
#include <utility>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/GrowthEffect.h"
#include "Classes/screens/servant/HeroUpLvItem.h"
#include "Classes/screens/servant/ScreenLink.h"
#include "Classes/screens/servant/StatRows.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/base/Host.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.5f;
/// A finger that strays this far is not holding.
constexpr float kHoldRadius = 50;
constexpr size_t kHeadsPerPage = 8;

struct BookWidgets {
  Book book;
  std::string_view icon;
  std::string_view button;
  std::string_view count;
};

// The rows must stand in the order of the Book values, because press uses the book as an index
// into them.
constexpr BookWidgets kBooks[] = {{Book::Small, "dyimg_expbooks", "dybtn_book1", "dylab_nums"},
                                  {Book::Middle, "dyimg_expbookm", "dybtn_book2", "dylab_numm"},
                                  {Book::Large, "dyimg_expbookl", "dybtn_book3", "dylab_numl"}};

}  // namespace

HeroUpLvLayer* HeroUpLvLayer::create(int servantIndex, CallbackListener onClosed) {
  auto* layer = make<HeroUpLvLayer>(servantIndex, std::move(onClosed));
  return layer->init() ? layer : nullptr;
}

HeroUpLvLayer::HeroUpLvLayer(int servantIndex, CallbackListener onClosed)
    : m_servantIndex(servantIndex),
      m_onClosed(std::move(onClosed)),
      m_feeding(*LogicPlayer::instance(), servantIndex) {}

bool HeroUpLvLayer::init() {
  loadLayout("cocosui/yinglingshengji.json");
  m_layout.onTap("dybtn_close", [this] {
    leave([this] {
      // The listener hears of it before the layer closes, and leave has by then waited for the
      // last answer.
      m_onClosed.doNotify(this);
      close();
    });
  });
  for (const ScreenLink& tab : kDevelopmentTabs) {
    m_layout.onTap(tab.widget, [this, &tab] { leave([&tab] { tab.follow(); }); });
  }
  m_heroPanel.attach(m_layout);
  m_heroPanel.addGlow();
  m_effect = GrowthEffect::create();
  addChild(m_effect);

  // For a servant that cannot be shown, no book reacts and no timer runs, but the close button and
  // the tabs bound above still work.
  if (HeroPanel::canShow(m_feeding.servant())) {
    bindBooks();
    showServant();
    showBookCounts();
    m_tick = every(BookFeeding::kSlowestPace, [this] { tick(); });
  }
  isSetVisible();
  return true;
}

void HeroUpLvLayer::bindBooks() {
  for (const BookWidgets& widgets : kBooks) {
    const Book book = widgets.book;
    // The icon and the button of a book share one handler, so either can be tapped or held.
    const auto handler = [this, book](Widget& sender, TouchPhase phase) {
      touchBook(book, sender, phase);
    };
    m_layout.get(widgets.icon).onTouch(handler);
    m_layout.get(widgets.button).onTouch(handler);
    Goods::showIcon(m_layout.image(widgets.icon), BookFeeding::itemOf(book));
    m_layout.setText(widgets.button, uiText("jing_yan_jia", BookFeeding::experienceOf(book)));
  }
}

void HeroUpLvLayer::touchBook(Book book, const Widget& sender, TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return press(book);
    case TouchPhase::Moved:
      // A move of (30, 40) is 50 long and already cancels the check. It does not stop a hold that
      // has begun, and lifting the finger on the book still counts as a tap.
      if ((sender.touch().position - sender.touch().start).length() >= kHoldRadius) {
        cancel(m_holdCheck);
      }
      return;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: return release(phase == TouchPhase::Ended);
  }
}

void HeroUpLvLayer::press(Book book) {
  m_book = book;
  Widget& marker = m_layout.get("dyimg_select");
  const Widget& icon = m_layout.get(kBooks[static_cast<size_t>(book)].icon);
  // The marker and the icon may have different parents, so the position goes through world
  // coordinates.
  marker.setPosition(marker.parent()->toLocal(icon.worldPosition()));
  marker.setVisible(true);
  m_holdCheck = after(kHoldSeconds, [this] { beginHold(); });
}

void HeroUpLvLayer::release(bool onTheBook) {
  // Without this a quick tap would still turn into a hold half a second after the press.
  cancel(m_holdCheck);
  const bool wasHolding = std::exchange(m_holding, false);
  const bool ranOut = wasHolding && m_feeding.booksLeft(m_book) == 0;
  // When the hold used up the last book, spendBook has already sent the counts and nothing is left
  // to do. Otherwise the next tick sends.
  m_spending = ranOut && !m_hasUnsentBooks ? Spending::Idle : Spending::SendPending;
  // Must follow the assignment above, since spendBook may send at once and set the state to Idle.
  if (onTheBook && !wasHolding) spendBook();
}

void HeroUpLvLayer::beginHold() {
  // Set even if the hold is refused below, so that the release does not spend a book as a tap.
  m_holding = true;
  retime(m_tick, m_feeding.paceOfNewHold());
  if (m_feeding.booksLeft(m_book) == 0) return stopWith("jin_bi_huo_cai_liao_bu_zu");
  if (m_feeding.wouldOverfeed(m_book)) return stopWith("xiao_hua_bu_liao_ne_shi_shi");
  m_spending = Spending::Streaming;
}

void HeroUpLvLayer::tick() {
  if (m_spending == Spending::Streaming) {
    spendBook();
  } else if (m_spending == Spending::SendPending) {
    // Waiting for the tick lets several quick taps go out in one request.
    send();
  }
}

void HeroUpLvLayer::spendBook() {
  if (const auto refusal = m_feeding.refusal()) return stopWith(*refusal);
  if (m_feeding.booksLeft(m_book) == 0) return;

  // Read beforehand, because spend changes the servant that servant() returns.
  const int levelBefore = m_feeding.servant().Level;
  m_feeding.spend(m_book);
  // Must precede celebrateLevel: at the level cap stopWith looks at this flag to decide whether
  // something remains to be sent.
  m_hasUnsentBooks = true;
  if (m_feeding.servant().Level > levelBefore) celebrateLevel();
  showServant();
  showBookCounts();
  // The last book of a kind is reported at once, which also ends a running stream.
  if (m_feeding.booksLeft(m_book) == 0) send();
}

void HeroUpLvLayer::celebrateLevel() {
  m_effect->playLevelUp();
  retime(m_tick, m_feeding.paceAfterLevelUp(m_book));
  if (m_feeding.refusal()) stopWith("gai_ying_ling_yi_da_dao_deng_ji_shang_xian");
}

void HeroUpLvLayer::stopWith(std::string_view textKey) {
  // Ends the stream, but books already spent still go out with the next tick.
  m_spending = m_hasUnsentBooks ? Spending::SendPending : Spending::Idle;
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText(textKey),
                                 {this, [this] { isSetVisible(); }}));
}

void HeroUpLvLayer::send() {
  m_spending = Spending::Idle;
  m_hasUnsentBooks = false;
  // The request carries the books that are left, not those spent. Its number is kept so that leave
  // can wait for the answer.
  m_lastRequest = TrainModule::instance()->upHeroLv(
      m_servantIndex, m_feeding.booksLeft(Book::Small), m_feeding.booksLeft(Book::Middle),
      m_feeding.booksLeft(Book::Large));
}

void HeroUpLvLayer::leave(std::function<void()> then) {
  if (m_hasUnsentBooks) send();
  // The next screen reads the player state, so the answer has to be in it.
  if (!WaitRequestLayer::isRequestInProcess(m_lastRequest)) return then();
  whenAnswered(m_lastRequest, std::move(then));
}

void HeroUpLvLayer::onExit() {
  // The currency bar can replace the screen too.
  if (m_hasUnsentBooks) send();
  UIBaseGuideLayer::onExit();
}

void HeroUpLvLayer::showServant() {
  const auto& now = m_feeding.servant();
  const auto next = m_feeding.atNextLevel();
  m_heroPanel.show(now);
  m_layout.setText("dyatl_current", now.CurLevelExp);
  m_layout.setText("dyatl_total", m_feeding.fullBar());
  for (const StatRow& row : kStatRows) {
    m_layout.setText(row.valueLabel("cur"), now.*row.stat.value);
    m_layout.setText(row.valueLabel("new"), next.*row.stat.value);
    m_layout.setText(row.valueLabel("add"), StatPreview::increaseText(row.stat, now, next));
  }
  // Checked on each refresh, so the cap shows both on opening and right after the level that
  // reaches it.
  if (const auto capped = m_feeding.refusal()) showCapped(*capped);
}

void HeroUpLvLayer::showCapped(std::string_view why) {
  // No book can help now: they dim, though a tap still says why, and the preview says it stands.
  for (const BookWidgets& widgets : kBooks) {
    m_layout.get(widgets.icon).setBright(false);
    m_layout.get(widgets.button).setBright(false);
  }
  m_layout.setText("dylab_nexthead", uiText("deng_ji_shang_xian"));
  m_layout.setText("dylab_bookhint", uiText(why));
}

void HeroUpLvLayer::showBookCounts() {
  for (const BookWidgets& widgets : kBooks) {
    m_layout.setText(widgets.count, m_feeding.booksLeft(widgets.book));
  }
}

void HeroUpLvLayer::addLastPageHeros(ListView& list, std::span<const servantInfo> entries,
                                     size_t page) {
  // Runs to the end of the list, not of the page: with 20 entries, page 1 adds those from 8 to 19,
  // and page 3 adds none.
  for (size_t index = page * kHeadsPerPage; index < entries.size(); ++index) {
    list.append(HeroUpLvItem::create(entries[index]));
  }
}

bool HeroUpLvLayer::isEntered(int packIndex) {
  return Roster::isInLineUp(Roster::activeLineUp(), packIndex);
}

int HeroUpLvLayer::getRandomNum(int a, int b) {
  // Seeding happens on each call, so calls with equal arguments at the same clock reading give the
  // same number.
  srand48(cscommon::host().now());
  // Equal bounds return early, as the remainder by zero is undefined. With a = 10 and b = 3 the
  // remainder by 7 gives 0 to 6, so the result lies from 3 to 9. The subtraction is done in 64
  // bits so that distant bounds cannot overflow it.
  return a == b ? a : static_cast<int>(b + lrand48() % (int64_t{a} - b));
}
