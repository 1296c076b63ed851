/*
 * Overrides the Frontend calls with ones that reach the scene, so that modules can ask for tips,
 * waits and screen changes through the base class. It adds no fields, and wireUp installs one
 * static instance.
 */
#pragma once

#include "Classes/framework/Frontend.h"

/// Shows on the root scene what the code without widgets asks for.
class SceneFrontend : public Frontend {
 public:
  void showTips(std::string_view text) override;
  void showTextTips(const std::vector<std::string>& lines) override;
  void showSysTip(std::string_view text) override;
  void showSysTipByKey(std::string_view textKey) override;
  void showSysTipByCode(int code) override;
  void showEndGameTip(std::string_view textKey) override;
  void showMessageBox(std::string_view text, std::string_view title) override;
  void beginWait(uint16_t sequence) override;
  void endWait(uint16_t sequence) override;
  void showLevelUp() override;
  void returnToHub() override;
  void showCharacterCreation() override;
  void quit() override;
};
