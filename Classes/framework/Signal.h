#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

/// A listener of a signal.
class SignalFunc {
 public:
  virtual ~SignalFunc() = default;
  virtual int triggerSignal(uint16_t signal, int value) = 0;
};

/// The process-wide notification board: a numbered signal carries one value to its listeners.
class Signal {
 public:
  enum Number : uint16_t {
    kLoginSucceeded = 1,
    kLoginFailed = 2,
    kChatQueued = 4,          ///< Carries the length of the queue.
    kServantSlotChanged = 6,  ///< Carries the slot's index in the pack.
    kSummonCountsArrived = 7,
    kFirstNotice = 8,  ///< Plus the notice's type; carries its data.
  };

  using Listeners = std::vector<std::shared_ptr<SignalFunc>>;
  template <typename T>
  using Method = int (T::*)(uint16_t signal, int value);

  static Signal* instance();

  /// The target must disconnect before it goes away.
  template <typename T>
  int sigConnect(uint16_t signal, T& target, Method<T> method) {
    m_listeners[signal].push_back(std::make_shared<MemberFunc<T>>(target, method));
    return 0;
  }

  template <typename T>
  void sigDisconnect(uint16_t signal, T& target, Method<T> method) {
    std::erase_if(m_listeners[signal], [&](const auto& listener) {
      const auto* member = dynamic_cast<const MemberFunc<T>*>(listener.get());
      return member && &member->target == &target && member->method == method;
    });
  }

  /// Calls the listeners in the order they connected. Returns 0, or -1 when there is none.
  int triggerSignal(uint16_t signal, int value);

  const Listeners& getSigFuncs(uint16_t signal) { return m_listeners[signal]; }

 private:
  template <typename T>
  struct MemberFunc : SignalFunc {
    MemberFunc(T& target, Method<T> method) : target(target), method(method) {}
    int triggerSignal(uint16_t signal, int value) override {
      return (target.*method)(signal, value);
    }

    T& target;
    Method<T> method;
  };

  std::map<uint16_t, Listeners> m_listeners;
};
