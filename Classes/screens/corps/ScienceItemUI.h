/*
 * Declares a science row that is both a view and a store. The add methods draw into the layout,
 * while the plain setters only keep values for whoever reads them back, such as the level, the
 * effect texts and the donation terms. Drawing and storing are separate calls, so a changed value
 * does not show by itself.
 */
#pragma once

#include <functional>
#include <string>

#include "Classes/ui/kit/LayoutPanel.h"

/// A row of the science tab: one science with its level, effects and the terms of a donation.
class ScienceItemUI : public LayoutPanel {
 public:
  static ScienceItemUI* create(const std::string& layout) {
    return engine::create<ScienceItemUI>(layout);
  }
  bool init(const std::string& layout);

  void addNameLabel(const std::string& key);
  // Draws the number without storing it; getLevel returns what setLevel was given.
  void addLevelLabel(int level);
  void addDesLabel(const std::string& key);
  void addCorpIcon(const std::string& picture);

  /// A touch that ends on the row chooses it.
  void onChosen(std::function<void()> handler) const {
    // The tap is bound to the row's background, and the row does not mark itself as selected; that
    // is left to the handler.
    m_layout.onTap("dyimg_bg", std::move(handler));
  }
  void setIndex(int index) { m_index = index; }
  int getIndex() const { return m_index; }

  void setLevel(int level) { m_level = level; }
  int getLevel() const { return m_level; }
  void setCurrentStr(std::string text) { m_current = std::move(text); }
  const std::string& getCurrentStr() const { return m_current; }
  void setNextStr(std::string text) { m_next = std::move(text); }
  const std::string& getNextStr() const { return m_next; }
  void setCurrentExp(int exp) { m_currentExp = exp; }
  int getCurrentExp() const { return m_currentExp; }
  void setTotalExp(int exp) { m_totalExp = exp; }
  int getTotalExp() const { return m_totalExp; }
  // Holds experience, while setCoinConsum holds a price; the diamond pair is split in the same
  // way.
  void setCoinDis(int exp) { m_coinExp = exp; }
  int getCoinDis() const { return m_coinExp; }
  void setDiamDis(int exp) { m_diamondExp = exp; }
  int getDiamDis() const { return m_diamondExp; }
  void setCoinConsum(int price) { m_coinPrice = price; }
  int getCoinConsum() const { return m_coinPrice; }
  void setDiamConsum(int price) { m_diamondPrice = price; }
  int getDiamConsum() const { return m_diamondPrice; }
  // Empty until addNameLabel has run, as getSkillIcon is until addCorpIcon.
  const std::string& getNameStr() const { return m_name; }
  const std::string& getSkillIcon() const { return m_icon; }
  /// The experience bar: single precision of the double quotient, cut; 0 without a total.
  int getPercent() const;

  // Marks this row alone. Whoever moves the choice must also call setNormalState on the row chosen
  // before.
  void setSelectState() { m_layout.setVisible("dyimg_select", true); }
  void setNormalState() { m_layout.setVisible("dyimg_select", false); }
  engine::Widget& getWidget() const { return m_layout.root(); }

 private:
  int m_index = 0;
  int m_level = 0;
  std::string m_name;
  std::string m_current;
  std::string m_next;
  int m_currentExp = 0;
  // Stays 0 until set, and getPercent then returns 0 instead of dividing.
  int m_totalExp = 0;
  int m_coinExp = 0;
  int m_diamondExp = 0;
  int m_coinPrice = 0;
  int m_diamondPrice = 0;
  std::string m_icon;
};
