/*
 * Sends a purchase and waits for its answer on behalf of a screen.
 */
#include "Classes/ui/goods/ShopPurchase.h"

#include "Classes/modules/TradeModule.h"
#include "Classes/ui/kit/Answer.h"

int buyInShop(engine::Node& screen, int shopId, std::function<void()> then) {
  TradeModule& trade = *TradeModule::instance();
  // Must be taken before the request, as `showLostReply` needs the state from before the purchase.
  const TradeModule::Mark before = trade.markPurchase(shopId);
  const int request = trade.buyItemInShop(shopId);
  // A refused request has no answer to wait for, so `then` is not called.
  if (request == TradeModule::kRefused) return request;
  whenAnswered(screen, request, [before, then = std::move(then)](Answer answer) {
    if (answer == Answer::ReplyLost) TradeModule::instance()->showLostReply(before);
    if (then) then();
  });
  return request;
}
