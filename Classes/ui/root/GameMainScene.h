#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Layer.h"

class LoadingResLayer;
class QuitLayer;
class TextTipLayer;
enum class GameTableModule;

/// Whether a screen is shown under the currency bar.
enum class MoneyBar { Hidden, Shown };
/// Whether a change of screen starts the city's music.
enum class Music { Keep, PlayMain };

/// The one scene. It holds the active screen, the currency bar and the overlays that outlive every
/// screen, and drives the frame loop. The static operations do nothing while there is no scene.
class GameMainScene : public engine::Node {
 public:
  /// Null when a file that the game cannot start without is missing or damaged.
  static GameMainScene* create() { return engine::create<GameMainScene>(); }
  bool init();
  ~GameMainScene() override;

  /// Loads the game's tables. After a failure it can be called again.
  static bool initData();

  /// The way in which screens replace each other. Ignored until `initData` has succeeded, and for a
  /// null screen.
  static void switchActiveLayer(engine::Node* screen, MoneyBar moneyBar = MoneyBar::Shown,
                                Music music = Music::Keep);
  static void switchLayer(engine::Node* screen, MoneyBar moneyBar);
  /// Switches to the screen by way of the overlay that loads its tables.
  static void loadingView(GameTableModule target);
  static engine::Node* getActiveLayer();
  /// Adds a box or window to the active screen.
  static void showOnActiveLayer(engine::Node* window, int z);

  /// Parks the active screen above the stage while a full-screen window covers it, and brings it
  /// back.
  static void hideActieveLayer();
  static void showActieveLayer();
  static bool isActiveLayerParked();

  static void showMoneyLayer(bool show);
  static void addChatLayer();
  /// Null before `addChatLayer`.
  static engine::Layer* getChatLayer();
  static QuitLayer* getQuitlayer();
  /// The picture behind screens that have none of their own; they show and hide it.
  static engine::Node* getBackImageNode();

  /// The banner that shows one line for two seconds.
  static void showTips(std::string_view text);
  static void hideTips();
  static void showUpLevelTips();
  /// Lines that float up one after the other.
  static void showTextTips(const std::vector<std::string>& lines);
  static void hideTextTips();

  static void notifyQuitEvent();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  static bool startServices();
  void addOverlays();
  void checkServerVersion();
  void addBackground();

  static inline GameMainScene* m_pMainScene = nullptr;

  engine::Ref<engine::Node> m_activeLayer;
  engine::Ref<engine::Node> m_moneyBar;
  engine::Vec2 m_moneyBarHome;
  engine::Layer* m_chat = nullptr;
  LoadingResLayer* m_loading = nullptr;
  QuitLayer* m_quitLayer = nullptr;
  TextTipLayer* m_textTips = nullptr;
  engine::Node* m_background = nullptr;
  bool m_dataReady = false;
};
