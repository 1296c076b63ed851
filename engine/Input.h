#pragma once

#include <string_view>
#include <vector>

#include "engine/Layer.h"

namespace engine {

enum class Key { Back, Backspace, Enter };

/// Something that is typed into, while it has the keyboard.
class KeyboardReceiver {
 public:
  virtual ~KeyboardReceiver() = default;
  virtual void onText(std::string_view utf8) = 0;
  virtual void onBackspace() = 0;
  virtual void onKeyboardLost() = 0;
};

/// Delivers what the host reports of finger, wheel and keys to the stage, by the rules in Layer.h.
class Input {
 public:
  explicit Input(Node& stage) : m_stage(stage) {}

  void touchBegan(Vec2 position);
  void touchMoved(Vec2 position);
  void touchEnded(Vec2 position);
  void touchCancelled();
  void wheel(Vec2 position, float notchesUp);
  void typeText(std::string_view utf8);
  void pressKey(Key key);

  /// The layers that claimed the touch now under way, in the order they were asked.
  const std::vector<Weak<Layer>>& claimants() const { return m_claimants; }

  /// Takes the keyboard from whoever has it; null leaves it with nobody.
  void giveKeyboardTo(KeyboardReceiver* receiver);
  KeyboardReceiver* keyboardOwner() const { return m_keyboardOwner; }

 private:
  /// Those that a touch is offered to also take touches.
  std::vector<Ref<Layer>> shownLayersTopmostFirst(bool touchEnabledOnly) const;
  std::vector<Ref<Layer>> touchReceivers() const;
  void moveFinger(Vec2 position);
  void tell(const std::vector<Weak<Layer>>& layers, void (Layer::*phase)(const Touch&)) const;

  Node& m_stage;
  Touch m_touch;
  std::vector<Weak<Layer>> m_claimants;
  KeyboardReceiver* m_keyboardOwner = nullptr;
};

}  // namespace engine
