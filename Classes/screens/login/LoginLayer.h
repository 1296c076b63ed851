#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Classes/net/XmlServerListMap.h"
#include "Classes/screens/login/EntrySequence.h"
#include "engine/Layer.h"
#include "engine/armature/Armature.h"

class StartPanel;

/// The first screen. It shows the splash, starts the channel SDK, runs the resource update, lets
/// the player choose a server, and leads through the login into the city or the opening story.
class LoginLayer : public engine::Layer, private EntrySequence::Steps {
 public:
  /// With `showButtonPlay` the channel's login window opens by itself, and the enter button waits
  /// until it has closed. An empty `loginServer` stands for the saved server, else the latest.
  static LoginLayer* create(bool withSplash, bool showButtonPlay, std::string_view loginServer) {
    return engine::create<LoginLayer>(withSplash, showButtonPlay, loginServer);
  }
  bool init(bool withSplash, bool showButtonPlay, std::string_view loginServer);

  /// Chooses the server and saves the choice.
  void setLoginServer(std::string_view name);
  const std::string& getLoginServer() const;
  XmlServerListMap::ServerInfo chosenServer() const;
  void setLoginName(std::string_view name) { m_loginName = name; }

  /// Whether there is a server to log in to. The player is told when there is none.
  static bool requireServer();

  // The sub-screens, each of which replaces the one before.

  /// The start panel.
  void loadloading();
  void loadlanding();
  void loadregister();
  void loadServerList();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void showSplash();
  void initResorce();
  void dataLoaded();
  void updatePackage(const std::string& url);
  void switchActiveLayer(engine::Node* subScreen);

  void update();
  void pressEnter();
  void advanceEntry();
  void followAnonymousLogin();
  void beginGameLogin() const;
  int sigLoginSuccess(uint16_t signal, int value);
  int sigLoginFailed(uint16_t signal, int value);
  void LoginSuccess();

  bool loadTables() override;
  bool awaitsLoginId() const override;
  void initbeginLogin() override;
  bool isLoginAnswered() const override;
  bool isPlayerReady() const override;

  engine::Weak<engine::Node> m_splash;
  engine::Ref<engine::Armature> m_backdrop;
  engine::Node* m_subScreen = nullptr;
  /// Null while another sub-screen shows.
  StartPanel* m_startPanel = nullptr;

  bool m_showButtonPlay = false;
  bool m_awaitsSdk = false;
  engine::TimerId m_channelLoginTimer = engine::TimerId::None;
  std::string m_loginName;
  bool m_loginSignalled = false;
  EntrySequence m_entry{*this};
};
