#pragma once

#include <span>
#include <string_view>

#include "Classes/ui/kit/LayoutLayer.h"

/// The screens that the loading overlay can lead to.
enum class GameTableModule { None = 1, TeamFormation = 2, City = 3, CharacterCreation = 4 };

/// The overlay that loads a screen's tables, one a frame behind a bar, and then switches to that
/// screen. It is hidden the rest of the time. A table that fails leaves it standing.
class LoadingResLayer : public LayoutLayer {
 public:
  static LoadingResLayer* create() { return engine::create<LoadingResLayer>(); }
  bool init();

  void beginLoadingRes(GameTableModule target);
  void LoadingEnd();
  void setProgress(float percent);

 private:
  void loadNextTable();
  void loadingNextView();

  GameTableModule m_target = GameTableModule::None;
  /// By the stems of their files.
  std::span<const std::string_view> m_tables;
  size_t m_loaded = 0;
};
