#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Purchases.h"

/// What the lists of trial and random towers share: the press guard, the level tips of the locked
/// towers, the reset with its free and bought turns, and the scroll back to the tower whose map
/// closed. A tower is its place in the list and in the player's entries.
class TowerListBase : public LayoutLayer {
 public:
  /// The index that a tower closed today carries on its buttons.
  static constexpr int kClosed = -1;
  static constexpr int kDialogZ = 100;

  int selectedTower() const { return m_selectedTower; }

 protected:
  /// What the reset flow reads of a tower's entry. `progress` is what a reset clears.
  struct Entry {
    int resetLeft = 0;
    int buyTimes = 0;
    int64_t progress = 0;

    bool operator==(const Entry&) const = default;
  };

  virtual Entry entryOf(int tower) const = 0;
  /// Sends the free reset; its request number.
  virtual uint16_t sendReset(int tower) = 0;
  virtual BuyType resetPurchase() const = 0;
  /// Shows the synced entry in the tower's row.
  virtual void refreshRow(int tower) = 0;

  /// Counts the press guard down; for the per-frame step.
  void tickGuard(float seconds) { m_pressGuard -= seconds; }
  /// False within a second of the last accepted press; otherwise starts the second anew.
  bool takePress();

  /// Whether the player's level reaches the key's. If not, its tip floats up, or, while the list is
  /// being built, as soon as it is on the stage: a change of screen takes the tips down.
  bool showLevelTip(std::string_view key);
  /// The level tip of the tower's key, for the towers that have one.
  void showSelectedInfo(int tower);

  /// A closed tower says so; a tower with nothing down says that instead; then a free reset, a
  /// bought one, or the VIP tip at the limit of bought ones.
  void resetTower(int tower);

  /// Jumps the list to the pair of the tower whose map closed.
  static void scrollToTower(engine::ListView& list, int lastTower, int towers);

  void onEnter() override;

  int m_selectedTower = -1;
  float m_pressGuard = 0;

 private:
  void offerPurchase(int tower, const Entry& entry);
  void buyReset(int tower, int price);

  std::vector<std::string> m_tipsOnEnter;
};
