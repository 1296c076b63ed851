#include "Classes/screens/login/LoginLayer.h"

#include "Classes/device/SaveData.h"
#include "Classes/device/SoundMgr.h"
#include "Classes/framework/Log.h"
#include "Classes/framework/Signal.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/modules/UCSdk.h"
#include "Classes/modules/UCSdkCallback.h"
#include "Classes/net/DownloadMgr.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/login/LandingLayer.h"
#include "Classes/screens/login/RegisterLayer.h"
#include "Classes/screens/login/RoleReport.h"
#include "Classes/screens/login/ServerListLayer.h"
#include "Classes/screens/login/StartPanel.h"
#include "Classes/screens/login/UpdatePanel.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/SysTipLayer.h"
#include "cscommon/protocol/Nicknames.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Sprite.h"
#include "platform/CUCGameSdk.h"
#include "platform/PackageInstaller.h"

using namespace engine;

namespace {

enum Z { kBackdropZ, kSubScreenZ, kUpdatePanelZ, kSplashZ, kBoxZ = 10000 };

constexpr std::string_view kBackdropFile = "cocosui/dly/dly.ExportJson";
constexpr float kSplashSeconds = 2;
constexpr float kSplashFadeSeconds = 0.4f;
constexpr float kChannelLoginDelay = 1;

std::string savedOrLatestServer() {
  const XmlServerListMap& servers = *XmlServerListMap::instance();
  const std::string saved = SaveData::instance()->getValue(SaveKey::kGameServer);
  return !saved.empty() && servers.IsHaveGameserver(saved) ? saved : servers.getLatestServer().name;
}

void openChannelLogin() { ucgamesdk::CUCGameSdk::login(UCSdkCallback::login_callback); }

}  // namespace

bool LoginLayer::init(bool withSplash, bool showButtonPlay, std::string_view loginServer) {
  setName("login");
  m_showButtonPlay = showButtonPlay;
  const auto greet = [loginServer = std::string(loginServer)] {
    SoundMgr::instance()->playBgMusic("music/landing.mp3");
    DownloadMgr::instance()->getServerList();
    LoginModule::instance()->setLoginServer(loginServer.empty() ? savedOrLatestServer()
                                                                : loginServer);
  };
  if (withSplash) {
    // The splash needs neither the music nor a server, so its first frame does not wait for them.
    Director::instance()->postAfterNextFrame(greet);
    showSplash();
  } else {
    greet();
    initResorce();
  }
  return true;
}

void LoginLayer::onEnter() {
  everyFrame([this] { update(); });
  Signal::instance()->sigConnect(Signal::kLoginSucceeded, *this, &LoginLayer::sigLoginSuccess);
  Signal::instance()->sigConnect(Signal::kLoginFailed, *this, &LoginLayer::sigLoginFailed);
}

void LoginLayer::onExit() {
  Signal::instance()->sigDisconnect(Signal::kLoginSucceeded, *this, &LoginLayer::sigLoginSuccess);
  Signal::instance()->sigDisconnect(Signal::kLoginFailed, *this, &LoginLayer::sigLoginFailed);
  if (m_backdrop) UIUtil::removeExportJson(kBackdropFile, m_backdrop);
}

void LoginLayer::update() {
  if (m_awaitsSdk && UCSdk::s_inited) {
    m_awaitsSdk = false;
    initResorce();
  }
  if (m_startPanel && m_startPanel->isEntering()) {
    advanceEntry();
  } else if (m_startPanel && (UCSdk::s_logined_Fail || UCSdk::s_logined_LOGIN_EXIT)) {
    m_startPanel->showEnterButton(true);
  }
  followAnonymousLogin();
}

// From the splash to the start panel

void LoginLayer::showSplash() {
  Sprite* logo = Sprite::create("logo/quenmar.png");
  logo->setAnchor({0, 0});
  ColorLayer* splash = ColorLayer::create({255, 255, 255, 255});
  splash->setName("splash");
  splash->addChild(logo);
  addChild(splash, kSplashZ);
  m_splash = splash;

  m_awaitsSdk = true;
  after(kSplashSeconds, [] { UCSdk::start(); });
}

void LoginLayer::initResorce() {
  ArmatureStore::loadAsync(kBackdropFile, [self = Weak<LoginLayer>(this)] {
    if (self && self->isOnStage()) self->dataLoaded();
  });
}

void LoginLayer::dataLoaded() {
  m_backdrop = Armature::create(kBackdropFile, "dly");
  m_backdrop->play(0);
  m_backdrop->setPosition(kStageCenter);
  addChild(m_backdrop, kBackdropZ);
  if (m_splash) {
    m_splash->runAction(act::sequence({act::fadeOut(kSplashFadeSeconds), act::removeSelf()}));
  }

  if (const std::string news = DownloadMgr::instance()->getServerNews(); !news.empty()) {
    addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, news), kBoxZ);
  }
  loadloading();
  addChild(UpdatePanel::create([this](const std::string& url) { updatePackage(url); }),
           kUpdatePanelZ);
}

void LoginLayer::updatePackage(const std::string& url) {
  const auto installAndQuit = [url] {
    PackageInstaller::install(url);
    Director::instance()->end();
  };
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, "Has new version, update!", installAndQuit),
           kBoxZ);
}

// The server

void LoginLayer::setLoginServer(std::string_view name) {
  LoginModule::instance()->setLoginServer(name);
}

const std::string& LoginLayer::getLoginServer() const {
  return LoginModule::instance()->getLoginServer();
}

XmlServerListMap::ServerInfo LoginLayer::chosenServer() const {
  return XmlServerListMap::instance()->getServer(getLoginServer());
}

bool LoginLayer::requireServer() {
  if (!XmlServerListMap::instance()->getAllServer().empty()) return true;
  GameMainScene::showTips(uiText("fu_wu_qi_wei_kai_qi"));
  return false;
}

// The sub-screens

void LoginLayer::switchActiveLayer(Node* subScreen) {
  if (m_subScreen) m_subScreen->removeFromParent();
  m_subScreen = subScreen;
  m_startPanel = dynamic_cast<StartPanel*>(subScreen);
  addChild(subScreen, kSubScreenZ);
}

void LoginLayer::loadloading() {
  UCSdk::s_logined_LOGIN_EXIT = false;
  LoginModule::instance()->setLoginConditon(LoginCondition::LoginAccepted);
  switchActiveLayer(StartPanel::create(
      getLoginServer(), [this] { pressEnter(); }, [this] { loadServerList(); }));
  m_startPanel->showEnterButton(!m_showButtonPlay);

  if (UCSdk::s_inited && m_showButtonPlay) {
    cancel(m_channelLoginTimer);
    m_channelLoginTimer = after(kChannelLoginDelay, openChannelLogin);
  }
}

void LoginLayer::loadlanding() {
  // The form would take what the start panel left behind for the answer to its own login.
  LoginModule::instance()->setLoginConditon(LoginCondition::None);
  switchActiveLayer(LandingLayer::create(this));
}

void LoginLayer::loadregister() {
  switchActiveLayer(RegisterLayer::create(this, RegisterLayer::Mode::Register));
}

void LoginLayer::loadServerList() {
  if (requireServer()) switchActiveLayer(ServerListLayer::create(this));
}

// From the enter button into the game

void LoginLayer::pressEnter() {
  if (!requireServer()) return;
  const LoginModule& login = *LoginModule::instance();
  if (UCSdk::s_inited && !login.isChannelLoggedIn()) {
    openChannelLogin();
    m_startPanel->showEnterButton(false);
  } else if (login.hasLoginId()) {
    m_startPanel->setEntering(true);
  } else {
    SysTipLayer::showTipByIndex("you_xi_fu_wu_qi_wei_xiang_ying");
  }
}

void LoginLayer::advanceEntry() {
  const bool isDone = m_entry.advance();
  m_startPanel->setProgress(m_entry.percent());
  if (!isDone) return;
  m_startPanel->setEntering(false);
  LoginSuccess();
}

bool LoginLayer::loadTables() { return GameMainScene::initData(); }

bool LoginLayer::awaitsLoginId() const {
  const LoginModule& login = *LoginModule::instance();
  return login.getLoginConditon() == LoginCondition::LoginSent && !login.getLoginProgress();
}

void LoginLayer::initbeginLogin() {
  LoginModule& login = *LoginModule::instance();
  Log::debug("LoginCondition state = {}", static_cast<int>(login.getLoginConditon()));
  if (login.getLoginConditon() != LoginCondition::LoginAccepted) return;
  login.setLoginConditon(LoginCondition::None);
  Log::debug("begin login with [{}].", m_loginName);
  beginGameLogin();
}

void LoginLayer::followAnonymousLogin() {
  LoginModule& login = *LoginModule::instance();
  if (login.getLoginConditon() != LoginCondition::AnonymousAccepted) return;
  login.setLoginConditon(LoginCondition::None);
  if (!m_loginName.empty()) return;
  Log::debug("begin anonymous login.");
  beginGameLogin();
}

void LoginLayer::beginGameLogin() const {
  const auto server = chosenServer();
  LoginModule::instance()->beginGameServer(server.gameHost, server.gamePort);
}

bool LoginLayer::isLoginAnswered() const { return LoginModule::instance()->getLoginProgress(); }

int LoginLayer::sigLoginSuccess(uint16_t, int) {
  m_loginSignalled = true;
  return 0;
}

int LoginLayer::sigLoginFailed(uint16_t, int) {
  // The login module has told the player why; the title offers the enter button again.
  if (!m_startPanel || !m_startPanel->isEntering()) return 0;
  m_loginSignalled = false;
  m_entry.restart();
  m_startPanel->setEntering(false);
  m_startPanel->setProgress(0);
  m_startPanel->showEnterButton(true);
  LoginModule& login = *LoginModule::instance();
  if (login.hasLoginId()) login.setLoginConditon(LoginCondition::LoginAccepted);
  return 0;
}

bool LoginLayer::isPlayerReady() const {
  const LogicPlayer& player = *LogicPlayer::instance();
  return m_loginSignalled && player.SyncDataFlushOver != 0 && !player.BaseNickName.empty();
}

void LoginLayer::LoginSuccess() {
  const LogicPlayer& player = *LogicPlayer::instance();
  SaveData& save = *SaveData::instance();
  if (player.BaseNickName.starts_with(kUnnamedPrefix)) {
    save.saveSwitch(SaveKey::kOpeningStoryShown, true);
    GameMainScene::switchActiveLayer(Screens::openingStory(), MoneyBar::Hidden);
    return;
  }
  if (save.getValue(SaveKey::kGameServer).empty()) setLoginServer(savedOrLatestServer());
  reportRole(player, chosenServer());
  GameMainScene::getBackImageNode()->setVisible(true);
  GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
}
