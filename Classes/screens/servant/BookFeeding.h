#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Classes/screens/servant/StatPreview.h"

enum class Book { Small, Middle, Large };

/// A working copy of one servant and of the bag's experience books, on which books are spent ahead
/// of the server.
class BookFeeding {
 public:
  using Servant = PBPlayerServantCoreWraper;

  /// The seconds between two books of a stream, at its slowest.
  static constexpr float kSlowestPace = 0.5f;

  BookFeeding(const SyncedValues& player, int packIndex);

  static bool hasAnyBook(const SyncedValues& player);
  static int itemOf(Book book);
  static int experienceOf(Book book);

  const Servant& servant() const { return m_servant; }
  Servant atNextLevel() const { return m_preview.atNextLevel(m_servant); }
  int fullBar() const;
  int booksLeft(Book book) const { return m_booksLeft[static_cast<size_t>(book)]; }

  /// The text key of why the servant can gain no level.
  std::optional<std::string_view> refusal() const;
  /// Whether that book and a middle one together would carry the servant beyond its cap.
  bool wouldOverfeed(Book book) const;
  /// Does nothing without such a book, or when there is a refusal.
  void spend(Book book);

  /// The seconds between two books as a hold begins, and after it has gained a level. Past the
  /// first levels, a bar fills in a second.
  float paceOfNewHold() const;
  float paceAfterLevelUp(Book book) const;

 private:
  int cap() const;

  Servant m_servant;
  StatPreview m_preview;
  int m_playerLevel;
  std::array<int, 3> m_booksLeft{};
};
