#pragma once

#include <string>
#include <vector>

#include "sandbox/world/World.h"

namespace sandbox {

/// A message on its way to a client.
struct Message {
  uint16_t kind;
  std::string body;

  template <class Wrapper>
  static Message of(const Wrapper& wrapper) {
    return {Wrapper::kKind, wrapper.toString()};
  }
};

/// What a handler works with. When it returns, the client is sent the changes to `player`, then the
/// replies, then the echo that ends its wait.
struct Context {
  World& world;
  Player& player;
  std::vector<Message> replies;

  template <class Wrapper>
  void reply(const Wrapper& wrapper) {
    replies.push_back(Message::of(wrapper));
  }
};

}  // namespace sandbox
