#pragma once

#include <memory>
#include <optional>

#include "Classes/framework/IModule.h"
#include "Classes/framework/Weakly.h"
#include "Classes/modules/TradePages.h"
#include "cscommon/lookups/Packs.h"
#include "cscommon/protocol/Purchases.h"
#include "cscommon/protocol/Replies.h"

/// Spends diamonds on counts and resources, and buys or claims the goods of the common shop. The
/// server decides every purchase; what it changes arrives in the player state.
class TradeModule : public Module<TradeModule> {
 public:
  static constexpr int kNotSent = -1;
  static constexpr int kRefused = 2;

  ErrorCode initialize() override { return bindHandlers(&TradeModule::buyItem_Return); }

  /// Checks nothing: the caller has compared the price and the day's limit. `para` is the tower or
  /// the checkpoint, for the types that name one. Returns the request's number, or `kNotSent`.
  int buyItem(BuyType type, int para = -1);

  /// Returns the request's number, or `kRefused` for unknown goods and, with a tip, for a full bag.
  int buyItemInShop(int shopId);
  int getPackInShop(int shopId) { return buyItemInShop(shopId); }

  /// What the player state holds before a purchase or claim of the shop goes out, so that the
  /// server's agreement can be told from the state when a cut link takes the reply.
  struct Mark {
    int shopId;
    int64_t diamonds;
    int64_t claimedPacks;
  };
  Mark markPurchase(int shopId) const;
  /// Once the purchase has been answered without its reply: tells the player what the reply
  /// would have, if the state says that the server agreed.
  void showLostReply(const Mark& before);

  /// Whether the pack has been claimed.
  bool IsGet(int packId) const;
  Packs::NoviceStatus Get7DaysPackStatus(int packId) const;
  /// The novice pack that waits to be claimed today.
  std::optional<int> todaysNovicePack() const;
  /// Whether the last novice pack is claimed or its day has passed.
  bool areNovicePacksOver() const;

  /// The screens that hear of a claimed pack. They are nodes, and are not kept alive.
  void SetViewPage(std::derived_from<ShopPage> auto* shop) { m_shop = weakly(shop); }
  void SetViewPage(std::nullptr_t) { m_shop.reset(); }
  void SetMainMenuPage(std::derived_from<MainMenuPage> auto* menu) { m_menu = weakly(menu); }

 private:
  void buyItem_Return(const SCBuyInShopWraper& reply);
  void showBought(const CommonshopElement& goods);
  void announcePack(const CommonshopElement& goods);

  std::weak_ptr<ShopPage> m_shop;
  std::weak_ptr<MainMenuPage> m_menu;
};

/// Tells the player that the bag is full.
void ShowErrorText();
