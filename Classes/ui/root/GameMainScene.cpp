/*
 * Starts the game's services, builds the overlays and then swaps screens beneath them. Nearly
 * everything goes through the static m_pMainScene, which init sets first and the destructor
 * clears. Screens come in two stages: switchLayer works as soon as the scene exists, while
 * switchActiveLayer waits for initData to set m_dataReady. Each frame the scene passes the elapsed
 * time to LogicFrame, and onExit shuts that down again.
 */
#include "Classes/ui/root/GameMainScene.h"

#include "Classes/device/ConfigData.h"
#include "Classes/device/GameServerData.h"
#include "Classes/device/SaveData.h"
#include "Classes/device/SoundMgr.h"
#include "Classes/framework/Log.h"
#include "Classes/framework/LogicFrame.h"
#include "Classes/framework/QoLog.h"
#include "Classes/net/DownloadMgr.h"
#include "Classes/net/TcpConnector.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/LoadingResLayer.h"
#include "Classes/ui/root/QuitLayer.h"
#include "Classes/ui/root/SysTipLayer.h"
#include "Classes/ui/root/TextTipLayer.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "cscommon/tables/CF_TableData.h"
#include "engine/Content.h"
#include "engine/Director.h"

using namespace engine;

namespace {

// Higher values lie on top. The waiting layer (6) covers the currency bar (5), and the loading
// overlay (100) covers everything except the version box.
enum Z {
  kBackgroundZ = 0,
  kScreenZ = 2,
  kChatZ = 3,
  kMoneyBarZ = 5,
  kWaitingZ = 6,
  kSysTipZ = 7,
  kQuitLayerZ = 8,
  kTextTipZ = 10,
  kLoadingZ = 100,
  kVersionBoxZ = 10000,
};

constexpr std::string_view kTableFolder = "table";
// The bar is hidden by moving it here, not by setVisible, so its visible flag stays untouched.
constexpr Vec2 kParkedMoneyBar{2000, 2000};
constexpr float kParkedScreenY = 1025;
constexpr Vec2 kBackgroundCorner{-138, 0};

// Hands the result through, so that calls can be chained with && and each failure has its own
// message.
bool orLog(bool succeeded, std::string_view failure) {
  if (!succeeded) Log::error("{}", failure);
  return succeeded;
}

}  // namespace

bool GameMainScene::init() {
  // Must come before the rest: switchLayer and showMoneyLayer below are static and return at once
  // without it.
  m_pMainScene = this;
  if (!startServices()) return false;
  addOverlays();
  DownloadMgr::instance()->initialize();
  // The login screen opens on its splash, which does not wait for the web server.
  Director::instance()->postAfterNextFrame([self = Weak<GameMainScene>(this)] {
    // The scene may be gone by the time the posted call runs, hence the weak pointer.
    if (self) self->checkServerVersion();
  });

  // switchLayer and not switchActiveLayer, which would ignore the login screen because the tables
  // are not loaded yet.
  switchLayer(Screens::login(), MoneyBar::Hidden);
  m_moneyBar = Screens::currencyBar();
  // Taken before showMoneyLayer(false) parks the bar; later it would record the parked place as
  // home.
  if (m_moneyBar) m_moneyBarHome = m_moneyBar->position();
  addChild(m_moneyBar, kMoneyBarZ);
  showMoneyLayer(false);
  addBackground();
  return true;
}

GameMainScene::~GameMainScene() {
  if (m_pMainScene == this) m_pMainScene = nullptr;
}

bool GameMainScene::startServices() {
  // The chain stops at the first failure, so the services after it are not initialized and a
  // single message is logged. create() then yields null.
  return orLog(ConfigData::instance()->initialize(), "initialize config data failed.") &&
         orLog(GameServerData::instance()->initialize(), "initialize gameserver data failed.") &&
         orLog(SaveData::instance()->initialize(), "initialize save data failed.") &&
         orLog(LogicFrame::instance()->initialize(), "initialize logic frame failed.") &&
         orLog(CF_TableData::instance()->loadTable_INIT(kTableFolder),
               "initialize json loader failed.");
}

void GameMainScene::addOverlays() {
  m_loading = LoadingResLayer::create();
  addChild(m_loading, kLoadingZ);
  addChild(WaitRequestLayer::create(), kWaitingZ);
  addChild(SysTipLayer::create(), kSysTipZ);
  m_quitLayer = QuitLayer::create();
  addChild(m_quitLayer, kQuitLayerZ);
  m_textTips = TextTipLayer::create();
  addChild(m_textTips, kTextTipZ);
}

void GameMainScene::checkServerVersion() {
  // An accepted version changes nothing. Otherwise the director is paused and a box goes above
  // even the loading overlay, with notifyQuitEvent as its listener.
  if (DownloadMgr::instance()->check_server_version()) return;
  Director::instance()->setPaused(true);
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("dang_qian_you_xi_ban_ben_guo_di"),
                                 &GameMainScene::notifyQuitEvent),
           kVersionBoxZ);
}

void GameMainScene::addBackground() {
  ImageView* picture = ImageView::create("mainmenu/zc_bg_1.jpg");
  picture->setAnchor({0, 0});
  picture->setPosition(kBackgroundCorner);
  m_background = Node::create();
  // Starts hidden; a screen that wants the picture shows it through getBackImageNode.
  m_background->setVisible(false);
  m_background->addChild(picture);
  addChild(m_background, kBackgroundZ);
}

void GameMainScene::onEnter() {
  everyFrame([](float seconds) { LogicFrame::instance()->update(seconds); });
}

void GameMainScene::onExit() {
  // Marked before LogicFrame is finalized, so the connector already knows of the exit while the
  // frame logic shuts down.
  TcpConnector::setExiting(true);
  Log::setSink(nullptr);
  QoLog::instance()->setLogLayer(nullptr);
  LogicFrame::instance()->finalize();
  if (m_moneyBar) m_moneyBar->removeFromParent();
  // From here on showMoneyLayer finds no bar and does nothing.
  m_moneyBar = nullptr;
}

bool GameMainScene::initData() {
  if (!m_pMainScene) return false;
  if (!orLog(CF_TableData::instance()->loadTables(kTableFolder),
             "initialize json loader failed.")) {
    // m_dataReady stays false, so switchActiveLayer goes on ignoring calls until a retry succeeds.
    return false;
  }
  m_pMainScene->m_dataReady = true;
  return true;
}

void GameMainScene::switchActiveLayer(Node* screen, MoneyBar moneyBar, Music music) {
  // A call that comes too early is dropped without a log line: the old screen stays, and neither
  // the music nor the tips change.
  if (!screen || !m_pMainScene || !m_pMainScene->m_dataReady) return;
  if (music == Music::PlayMain) SoundMgr::instance()->playBgMusic("sound/main.mp3");
  switchLayer(screen, moneyBar);
  hideTips();
  // Next frame, when the old screen has let go of its pictures.
  Director::instance()->post(Content::purgeCaches);
}

void GameMainScene::switchLayer(Node* screen, MoneyBar moneyBar) {
  if (!screen || !m_pMainScene) return;
  // The old screen must leave the tree before m_activeLayer is overwritten, as that member is how
  // it is found.
  if (Node* previous = getActiveLayer()) previous->removeFromParent();
  m_pMainScene->m_activeLayer = screen;
  m_pMainScene->addChild(screen, kScreenZ);
  // The bar is a child of the scene, not of the screen, so it survives the switch and only its
  // position changes.
  showMoneyLayer(moneyBar == MoneyBar::Shown);
}

void GameMainScene::loadingView(GameTableModule target) {
  if (m_pMainScene) m_pMainScene->m_loading->beginLoadingRes(target);
}

Node* GameMainScene::getActiveLayer() {
  return m_pMainScene ? m_pMainScene->m_activeLayer.get() : nullptr;
}

void GameMainScene::showOnActiveLayer(Node* window, int z) {
  // Without an active screen the window is not added anywhere. Otherwise it is a child of the
  // screen and leaves the stage with it.
  if (Node* screen = getActiveLayer()) screen->addChild(window, z);
}

void GameMainScene::hideActieveLayer() {
  if (Node* screen = getActiveLayer()) screen->setY(kParkedScreenY);
}

void GameMainScene::showActieveLayer() {
  if (Node* screen = getActiveLayer()) screen->setY(0);
}

bool GameMainScene::isActiveLayerParked() {
  // Exact comparison works because hideActieveLayer sets this very constant. A screen moved to any
  // other y, even a higher one, does not count as parked.
  return getActiveLayer() && getActiveLayer()->position().y == kParkedScreenY;
}

void GameMainScene::showMoneyLayer(bool show) {
  if (!m_pMainScene || !m_pMainScene->m_moneyBar) return;
  m_pMainScene->m_moneyBar->setPosition(show ? m_pMainScene->m_moneyBarHome : kParkedMoneyBar);
}

void GameMainScene::addChatLayer() {
  // A second call keeps the first chat layer, which stays through every change of screen.
  if (!m_pMainScene || m_pMainScene->m_chat) return;
  Layer* chat = Screens::chatTicker();
  if (!chat) return;
  chat->setTouchPriority(TouchPriority::Lookout);
  m_pMainScene->m_chat = chat;
  m_pMainScene->addChild(chat, kChatZ);
}

Layer* GameMainScene::getChatLayer() { return m_pMainScene ? m_pMainScene->m_chat : nullptr; }

QuitLayer* GameMainScene::getQuitlayer() {
  return m_pMainScene ? m_pMainScene->m_quitLayer : nullptr;
}

Node* GameMainScene::getBackImageNode() {
  return m_pMainScene ? m_pMainScene->m_background : nullptr;
}

void GameMainScene::showTips(std::string_view text) {
  // The banner belongs to QuitLayer, at z 8; the floating lines of showTextTips have their own
  // overlay above it, at z 10.
  if (QuitLayer* layer = getQuitlayer()) layer->showTips(text);
}

void GameMainScene::hideTips() {
  if (QuitLayer* layer = getQuitlayer()) layer->hideTips();
}

void GameMainScene::showUpLevelTips() {
  if (QuitLayer* layer = getQuitlayer()) layer->showUpLevelTips();
}

void GameMainScene::showTextTips(const std::vector<std::string>& lines) {
  if (m_pMainScene && m_pMainScene->m_textTips) m_pMainScene->m_textTips->push_back(lines);
}

void GameMainScene::hideTextTips() {
  if (m_pMainScene && m_pMainScene->m_textTips) m_pMainScene->m_textTips->hideTextTips();
}

void GameMainScene::notifyQuitEvent() { Director::instance()->end(); }
