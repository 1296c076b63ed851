#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Classes/screens/summon/SummonKinds.h"
#include "Classes/ui/kit/LayoutLayer.h"

/// The reveal of a ten-draw summon: ten dark cards fly out along an ellipse, and a tapped card
/// lights up and opens its servant's panel until the next touch.
class YingLingDianTenLayer : public LayoutLayer {
 public:
  /// `luckyBefore` is -1 unless the summon was for diamonds.
  static YingLingDianTenLayer* create(int kind, std::vector<unsigned> result, int luckyBefore) {
    return engine::create<YingLingDianTenLayer>(kind, std::move(result), luckyBefore);
  }
  virtual bool init(int kind, std::vector<unsigned> result, int luckyBefore);

  /// Deals a card for each entry, from the second entry on; a result of one deals none.
  void showServant(const std::vector<unsigned>& result);
  void showServantInfo(int packIndex);
  void updateLab() { m_strip.show(m_kind); }
  /// Loads an armature file in the background.
  void LoadServantData(std::string_view file);

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  static constexpr int kCards = 10;

  void poll();
  /// Returns false when the entry's servant has no model, which ends the dealing.
  bool dealCard(int card, unsigned packIndex, bool last);
  void openCard(int number);
  void toHall(int kind);
  engine::ImageView& card(int number) const;

  int m_kind = 0;
  int m_luckyBefore = -1;
  std::vector<unsigned> m_result;
  int m_loading = 0;
  bool m_opening = true;
  bool m_animationDone = false;
  bool m_panelOpen = false;
  bool m_cardsTappable = true;
  int m_openCard = -1;
  KindStrip m_strip;
};
