#pragma once

#include <array>

#include "Classes/screens/corps/CorpsRules.h"
#include "Classes/screens/corps/CorpsTabLayer.h"
#include "Classes/screens/corps/ScienceItemUI.h"
#include "Classes/ui/boxes/BusyOverlay.h"

/// The science tab: eight of the corps's sciences, the chosen one in a side panel, and the
/// donations of coins or diamonds that raise them.
class CorpScienceUI : public CorpsTabLayer {
 public:
  static CorpScienceUI* create() { return engine::create<CorpScienceUI>(); }
  bool init();

  void setCorpData(PBCorpsDataWraper data) override;

  void upDateLeft(int row);
  void showRotate();
  void hideRotate();

 private:
  static constexpr int kNone = -1;
  /// The donation kinds that the server knows.
  static constexpr int kCoins = 1;
  static constexpr int kDiamonds = 2;

  void addRows(int count);
  void fillRow(int skill);
  /// The values that follow from the level: effects, total experience and donation terms.
  void fillLevelValues(ScienceItemUI& row, int skill, int level);
  /// The donation request's sequence number, or 0 when nothing was sent.
  int donate(int kind);
  void updateDonation();
  void setDonationTouchable(bool touchable);
  void showBox(std::string_view key);

  engine::ListView* m_list = nullptr;
  std::array<engine::Ref<ScienceItemUI>, CorpsRules::kSciencesShown> m_rows;
  int m_rowCount = 0;
  int m_selected = kNone;
  uint16_t m_donationRequest = 0;
  engine::TimerId m_donationTimer = engine::TimerId::None;
  BusyOverlay* m_busy = nullptr;
};
