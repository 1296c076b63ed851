/*
 * Spends books on copies taken in the constructor, so the player's own data stays as it was.
 * spend() lowers the count, adds experience up to the cap and, on a new level, has m_preview renew
 * the servant. The pace functions tell how long to wait before the next book.
 */
#include "Classes/screens/servant/BookFeeding.h"

#include <algorithm>
#include <cmath>

#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/servant/ServantGrowth.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"

namespace {

/// Up to these levels, each book streams at the slowest pace.
constexpr int kLastSlowLevel[] = {2, 9, 14};

float paceToGain(double experience, Book book, int level) {
  const int perBook = BookFeeding::experienceOf(book);
  if (level <= kLastSlowLevel[static_cast<size_t>(book)] || perBook <= 0 || experience <= perBook) {
    return BookFeeding::kSlowestPace;
  }
  // With 1000 experience to fill and 300 a book, 4 books are needed, one every 0.25 seconds. Just
  // over one book needs 2, which gives 0.5, so no pace is slower than kSlowestPace.
  return static_cast<float>(1 / std::ceil(experience / perBook));
}

}  // namespace

BookFeeding::BookFeeding(const SyncedValues& player, int packIndex)
    : m_servant(elementOr(player.ServantPack, packIndex)),
      m_preview(player, packIndex),
      m_playerLevel(player.PlayerLevel) {
  std::ranges::transform(kExperienceBooks, m_booksLeft.begin(), [&player](int item) {
    // spend() stops only at exactly 0, so a negative count would let it go on without books.
    return std::max(ServantUtil::getPlayerItemCount(player.ItemPack, item), 0);
  });
  m_servant.Atk = FightTableUtil::getFightPower(m_servant);
  if (refusal()) m_servant.CurLevelExp = fullBar();
}

bool BookFeeding::hasAnyBook(const SyncedValues& player) {
  return holdsExperienceBook(player.ItemPack);
}

int BookFeeding::itemOf(Book book) { return kExperienceBooks[static_cast<size_t>(book)]; }

int BookFeeding::experienceOf(Book book) {
  return ItemTable::instance()->getItemElement(itemOf(book)).EFFCETVAL;
}

int BookFeeding::fullBar() const { return calculateTotalExp(m_servant.Tone, m_servant.Level); }

int BookFeeding::cap() const { return levelCap(m_servant.Tone, m_playerLevel); }

std::optional<std::string_view> BookFeeding::refusal() const {
  if (m_servant.Level >= m_playerLevel) return "ying_ling_deng_ji_bu_neng_chao_guo_wan_jia_deng_ji";
  if (m_servant.Level >= cap()) return "pin_jie_shang_xian";
  return std::nullopt;
}

bool BookFeeding::wouldOverfeed(Book book) const {
  int64_t experience = int64_t{m_servant.CurLevelExp} + experienceOf(Book::Middle);
  if (booksLeft(book) > 0) experience += experienceOf(book);
  // Each pass takes off one level's bar, the cap's own included. At level 9 with cap 10 and bars
  // of 100 and 120, a total of 220 still fits and 221 is too much.
  for (int level = m_servant.Level; level <= cap(); ++level) {
    experience -= calculateTotalExp(m_servant.Tone, level);
    if (experience <= 0) return false;
  }
  return true;
}

void BookFeeding::spend(Book book) {
  if (booksLeft(book) == 0 || refusal()) return;
  --m_booksLeft[static_cast<size_t>(book)];
  const int levelBefore = m_servant.Level;
  addExperience(m_servant, experienceOf(book), cap());
  if (m_servant.Level > levelBefore) m_servant = m_preview.atLevel(m_servant, m_servant.Level);
}

float BookFeeding::paceOfNewHold() const {
  return paceToGain(fullBar(), Book::Middle, m_servant.Level);
}

float BookFeeding::paceAfterLevelUp(Book book) const {
  return paceToGain(static_cast<double>(fullBar()) - m_servant.CurLevelExp, book, m_servant.Level);
}
