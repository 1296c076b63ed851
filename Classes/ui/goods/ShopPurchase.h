#pragma once

#include <functional>

namespace engine {
class Node;
}

/// Buys or claims goods of the common shop for a screen, and calls `then` once the purchase has
/// been answered. When a cut link takes the reply, the player is still told what it would have
/// said, if the player state shows that the server agreed. Returns the request's number, or
/// `TradeModule::kRefused`.
int buyInShop(engine::Node& screen, int shopId, std::function<void()> then = {});
