#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace engine {
class Node;
}

/// What a dialog calls when it closes. The function may take the sender or nothing.
class CallbackListener {
 public:
  /// Calls nothing.
  CallbackListener() = default;

  /// Always calls the function, so it must not capture a node that can go away first.
  template <typename Function>
  requires std::invocable<Function&> || std::invocable<Function&, engine::Node*> CallbackListener(
      Function function)
      : m_notify([function](engine::Node* sender) mutable { call(function, sender); }) {}

  /// Calls a member function of the target, or a lambda, but only while the target node lives.
  template <typename Target, typename Function>
  CallbackListener(Target* target, Function function) {
    if (!target) return;
    m_notify = [target, weak = target->weak_from_this(), function](engine::Node* sender) mutable {
      const auto alive = weak.lock();
      if (!alive) return;
      if constexpr (std::is_member_function_pointer_v<Function>) {
        if (function) call(function, sender, target);
      } else {
        call(function, sender);
      }
    };
  }

  void doNotify(engine::Node* sender) const {
    // A copy, because the call may destroy the dialog that holds this listener.
    if (const auto notify = m_notify) notify(sender);
  }

 private:
  template <typename Function, typename... Target>
  static void call(Function& function, engine::Node* sender, Target*... target) {
    if constexpr (std::invocable<Function&, Target*..., engine::Node*>) {
      std::invoke(function, target..., sender);
    } else {
      std::invoke(function, target...);
    }
  }

  std::function<void(engine::Node*)> m_notify;
};
