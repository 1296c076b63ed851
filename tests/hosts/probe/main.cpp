// A tiny application for testing the desktop host apart from the game's screens. It prints what
// reaches its widgets, and talks to the servers through the game's own modules.

#include <fmt/core.h>

#include "Classes/device/GameServerData.h"
#include "Classes/device/SaveData.h"
#include "Classes/framework/LogicFrame.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/modules/UCSdk.h"
#include "Classes/modules/UCSdkCallback.h"
#include "Classes/net/DownloadMgr.h"
#include "Classes/net/GameServer.h"
#include "Classes/net/LoginServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/base/Host.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/tables/CF_TableData.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TouchGroup.h"
#include "hosts/desktop/Desktop.h"
#include "platform/CUCGameSdk.h"

namespace {

using namespace engine;

void say(std::string_view line) {
  fmt::print("{}\n", line);
  // Flushed at once, so that a program reading the output through a pipe gets each line as it
  // happens.
  std::fflush(stdout);
}

// A column of named buttons that trigger the game's modules and of named labels that show their
// state. It is its own update listener: toUpdateVersion is given this screen and reports progress
// back through the overrides below.
class ProbeScreen : public TouchGroup, public UpdateListener {
 public:
  // The order of these calls is the layout, since place() derives each height from the number of
  // children so far. A widget added in the middle moves those after it down.
  ProbeScreen() {
    addButton("press", [this] {
      say("pressed");
      ++m_presses;
    });
    auto* field = place(make<TextField>(), "field");
    field->onEvent([field](TextField::Event) { say("field: " + field->text()); });
    addButton("login", [] { ucgamesdk::CUCGameSdk::login(UCSdkCallback::login_callback); });
    addButton("enter", [] {
      const auto server = XmlServerListMap::instance()->getLatestServer();
      LoginModule::instance()->beginGameServer(server.gameHost, server.gamePort);
    });
    addButton("rename",
              [field] { PlayerModule::instance()->requestRenameNickName(field->text(), 2); });
    addButton("update", [this] { DownloadMgr::instance()->toUpdateVersion(this); });
    addButton("missing-text", [] { UITextTableUtil::getText("no_such_key"); });
    Button* covered = addButton("covered", [] {});
    // Moved onto the button before it. Being added later it lies on top, so a tap there is for
    // "cover" while "covered" stays beneath.
    addButton("cover", [] {})->setPosition(covered->position());

    addLabel("presses", [this] { return std::to_string(m_presses); });
    addLabel("name", [] { return LogicPlayer::instance()->BaseNickName; });
    addLabel("coins", [] { return std::to_string(LogicPlayer::instance()->MoneyCoin); });
    addLabel("progress", [this] { return fmt::format("{:.0f}", m_progress.load()); });
    // The modules advance only through this call, including the two servers that launching adds as
    // polled.
    everyFrame([](float seconds) { LogicFrame::instance()->update(seconds); });
  }

  bool onBackKey() override {
    Director::instance()->end();
    return true;
  }

  void setUpdateProgress(float percent) override { m_progress = percent; }
  void setUpdateLabel(const std::string&) override {}
  void updatedVersion() override { m_progress = 100; }
  void updatePackage(const std::string&) override {}

 protected:
  // The worker was handed this screen as its listener, so it is stopped when the screen leaves the
  // stage.
  void onExit() override { DownloadMgr::instance()->stopWorker(); }

 private:
  /// One below the other, from the top of the stage, 40 points apart.
  template <class T>
  T* place(T* widget, std::string_view name) {
    // Added before it is placed, so the count includes the widget itself: the first one stands 40
    // points below the top, the second 80.
    addChild(widget);
    widget->setName(name);
    widget->setSize({200, 30});
    widget->setPosition({200, kStageSize.height - 40.0f * children().size()});
    return widget;
  }

  Button* addButton(std::string_view name, std::function<void()> action) {
    Button* button = place(Button::create(), name);
    button->setText(name);
    button->onTap(std::move(action));
    return button;
  }

  void addLabel(std::string_view name, std::function<std::string()> text) {
    Label* label = place(Label::create(""), name);
    // The text is fetched anew each frame, so a label follows its source without being told of
    // changes.
    label->everyFrame([label, text] { label->setText(text()); });
  }

  int m_presses = 0;
  // Atomic, so that progress may be reported from another thread than the one that draws the
  // label.
  std::atomic<float> m_progress = 0;
};

class Probe : public Application {
  // The file reader is set first, because the tables and saved data are loaded after it. The first
  // failed load ends the launch with false, before a scene exists or "launched" is printed.
  bool applicationDidFinishLaunching() override {
    cscommon::host().readFile = Files::read;
    if (!CF_TableData::instance()->loadTable_INIT("table") ||
        !GameServerData::instance()->initialize() || !SaveData::instance()->initialize()) {
      return false;
    }
    DownloadMgr::instance()->initialize();
    DownloadMgr::instance()->getServerList();
    LoginModule::instance()->setLoginServer(XmlServerListMap::instance()->getLatestServer().name);
    PlayerModule::instance();
    LogicFrame::instance()->addPolled(LoginServer::instance());
    LogicFrame::instance()->addPolled(GameServer::instance());
    UCSdk::start();
    Director::instance()->runScene(make<ProbeScreen>());
    say("launched");
    // The last word on the launch comes from here, after "launched" is out.
    return LogicFrame::instance()->initialize();
  }
};

}  // namespace

int main(int argc, char** argv) {
  return desktop::run(argc, argv, [] { return std::make_unique<Probe>(); });
}
