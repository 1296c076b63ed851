#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "Classes/framework/ErrorCode.h"

/// A handler of the body of a server message.
using MsgFunc = std::function<void(std::string_view body)>;

/// Routes the messages of both servers to the handlers bound to their kind. Handlers stay bound for
/// good, and whatever they return is ignored.
class MsgMgr {
 public:
  /// Binds a member function to the kind of its wrapper. A body that does not parse is logged and
  /// never reaches it.
  template <typename Target, typename Result, typename Wrapper>
  ErrorCode msgConnect(Target& target, Result (Target::*handler)(const Wrapper&)) {
    return msgConnect(Wrapper::kKind, [&target, handler](std::string_view body) {
      Wrapper message;
      if (message.fromArray(body.data(), static_cast<int>(body.size()))) {
        (target.*handler)(message);
      } else {
        reportMalformed(Wrapper::kKind);
      }
    });
  }

  /// Binds a handler of the undecoded body.
  ErrorCode msgConnect(uint16_t kind, MsgFunc handler);

  /// Calls the kind's handlers in the order they were bound. Fails when there is none.
  ErrorCode triggerMsg(uint16_t kind, std::string_view body);

  const std::vector<MsgFunc>& getMsgFuncs(uint16_t kind) { return m_handlers[kind]; }

 private:
  static void reportMalformed(uint16_t kind);

  std::map<uint16_t, std::vector<MsgFunc>> m_handlers;
};
