/*
 * Turns each call that would show something into a short text, appended to one list in the order
 * of the calls, so that a test can compare the whole list. Waits are kept apart as a set of the
 * sequence numbers still open.
 */
#pragma once

#include <fmt/core.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/framework/Frontend.h"

/// The frontend for as long as it lives: writes down what it was asked to show.
class RecordingFrontend : public Frontend {
 public:
  // There is one installed frontend at a time. Destroying a recorder leaves none installed, even
  // if another was created meanwhile.
  RecordingFrontend() { install(this); }
  ~RecordingFrontend() override { install(nullptr); }

  void showTips(std::string_view text) override { record("banner", text); }
  void showTextTips(const std::vector<std::string>& lines) override {
    for (const std::string& line : lines) record("floating", line);
  }
  void showSysTip(std::string_view text) override { record("tip", text); }
  // The key is recorded without looking up its text, under the same label as showSysTip.
  void showSysTipByKey(std::string_view key) override { record("tip", key); }
  void showSysTipByCode(int code) override { record("tip", std::to_string(code)); }
  void showEndGameTip(std::string_view key) override { record("end game", key); }
  void showMessageBox(std::string_view text, std::string_view) override { record("box", text); }
  // A number begun twice is held once, and a single endWait removes it.
  void beginWait(uint16_t sequence) override { waits.insert(sequence); }
  void endWait(uint16_t sequence) override { waits.erase(sequence); }
  void showLevelUp() override { shown.emplace_back("level up"); }
  void returnToHub() override { shown.emplace_back("hub"); }
  void showCharacterCreation() override { shown.emplace_back("character creation"); }
  void quit() override { shown.emplace_back("quit"); }

  std::vector<std::string> shown;
  std::set<uint16_t> waits;

 private:
  void record(std::string_view what, std::string_view text) {
    shown.push_back(fmt::format("{}: {}", what, text));
  }
};
