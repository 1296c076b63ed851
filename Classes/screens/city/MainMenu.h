#pragma once

#include "Classes/modules/TradePages.h"
#include "Classes/screens/city/GiftCodes.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// The menu over the city: the player's portrait, the buttons of the features that have no
/// building, a panel of further buttons that slides in, and the marks that call for attention.
class MainMenu : public UIBaseGuideLayer, public MainMenuPage {
 public:
  static MainMenu* create() { return engine::create<MainMenu>(); }
  bool init();

  /// The button of the events stays, whatever was bought.
  void ShowBtnFirstRecharged(bool /*show*/) override {}

 private:
  void bindEntries();
  /// Every entry first takes the floating tip away.
  void onEntry(std::string_view name, std::function<void()> open);
  void openMail();

  /// The gift-code dialog's listener: sends the code typed.
  void notifyBuyDiamondEvent(engine::Node* sender);
  /// The gift dialog's listener: takes the gift.
  void OnClickGet(engine::Node* sender);
  void showGiftCodeAnswer();

  void offerNovicePacks();
  void showProfile();
  void markTasksAndFriends();
  void markMailAndNotices();
  void setMailJumping(bool jumping);

  void menuEventFold();
  /// Slides the panel in.
  void foldFuncs(float seconds) { slidePanel(true, seconds); }
  /// Slides the panel out.
  void unfoldFuncs(float seconds) { slidePanel(false, seconds); }
  void slidePanel(bool shown, float seconds);

  GiftCodes m_giftCodes;
  engine::Vec2 m_mailHome;
  bool m_mailJumping = false;
  bool m_panelShown = false;
};
