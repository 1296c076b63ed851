/*
 * Connects the parts at startup: it installs the frontend, gives the layouts their text lookup,
 * fills in the shared code's host callbacks, creates the modules and registers what is polled.
 * wireUp runs the steps in that order, which puts the frontend and the callbacks in place before
 * the modules are created.
 */
#include "Classes/app/Wiring.h"

#include "Classes/app/SceneFrontend.h"
#include "Classes/framework/Log.h"
#include "Classes/framework/LogicFrame.h"
#include "Classes/modules/AllModules.h"
#include "Classes/net/GameServer.h"
#include "Classes/net/GameServerHttp.h"
#include "Classes/net/LoginServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/Host.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/layout/Layouts.h"

using namespace engine;

namespace {

void hostSharedCode() {
  cscommon::host() = {
      .readFile = [](const std::string& path) { return Files::read(path); },
      .showError =
          [](std::string_view text, std::string_view title) {
            // Looked up at the time of the error, so the box goes to whichever frontend is
            // installed then.
            Frontend::instance()->showMessageBox(text, title);
          },
      .logError = [](std::string_view text) { Log::error("{}", text); },
      .logDebug = [](std::string_view text) { Log::debug("{}", text); },
      .now = [] { return std::chrono::system_clock::to_time_t(Director::instance()->now()); },
  };
}

void pollInOrder() {
  LogicFrame& frame = *LogicFrame::instance();
  frame.addPolled(LoginServer::instance());
  frame.addPolled(GameServer::instance());
  frame.addPolled(LogicPlayer::instance());
  frame.addPolled(GameServerHttp::instance());
}

}  // namespace

void wireUp() {
  // Static, because install receives a pointer that has to outlive this call.
  static SceneFrontend frontend;
  Frontend::install(&frontend);
  Layouts::setTextSource([](std::string_view key) { return withLineBreaks(uiText(key)); });
  hostSharedCode();
  createAllModules();
  pollInOrder();
}
