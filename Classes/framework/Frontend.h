#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What code without widgets may ask of the display. This base does nothing; the application
/// installs one that shows things, a test one that records them.
class Frontend {
 public:
  virtual ~Frontend() = default;

  /// The installed frontend; never null.
  static Frontend* instance();
  /// Installs a frontend that the caller keeps alive; null goes back to the one that does nothing.
  static void install(Frontend* frontend);

  /// The short banner.
  virtual void showTips(std::string_view /*text*/) {}
  /// Floating one-line texts.
  virtual void showTextTips(const std::vector<std::string>& /*lines*/) {}

  /// A system tip with an OK button: a plain text, the UI text of a key, or a server's tip code.
  virtual void showSysTip(std::string_view /*text*/) {}
  virtual void showSysTipByKey(std::string_view /*textKey*/) {}
  virtual void showSysTipByCode(int /*code*/) {}
  /// A system tip whose OK ends the game.
  virtual void showEndGameTip(std::string_view /*textKey*/) {}
  /// The engine's system message box.
  virtual void showMessageBox(std::string_view /*text*/, std::string_view /*title*/) {}

  /// Touches are blocked while the answer to any request is awaited.
  virtual void beginWait(uint16_t /*sequence*/) {}
  virtual void endWait(uint16_t /*sequence*/) {}

  virtual void showLevelUp() {}
  /// Replaces the active screen with the hub, without restarting the music.
  virtual void returnToHub() {}
  /// Replaces the active screen with the choice of family and name.
  virtual void showCharacterCreation() {}
  /// Ends the game after this frame.
  virtual void quit() {}
};
