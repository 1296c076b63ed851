/*
 * Walks the registered modules through install, initialize and finalize, and passes each frame's
 * time to the polled objects before the tickers.
 */
#include "Classes/framework/LogicFrame.h"

#include <algorithm>

#include "Classes/framework/ComLooper.h"
#include "Classes/framework/IModule.h"

namespace {

std::vector<IModule*> modules() { return SingleInstanceMgr::instance()->getInstance<IModule>(); }

bool everyModuleSucceeds(ErrorCode (IModule::*step)()) {
  return std::ranges::all_of(
      modules(), [step](IModule* module) { return (module->*step)() == ErrorCode::kSuccess; });
}

}  // namespace

LogicFrame* LogicFrame::instance() {
  static LogicFrame frame;
  return &frame;
}

bool LogicFrame::initialize() {
  // The registry is asked again for the second pass, so a module first made during install is
  // still initialised.
  return everyModuleSucceeds(&IModule::install) && everyModuleSucceeds(&IModule::initialize);
}

void LogicFrame::update(float dt) {
  for (const auto& poll : m_polls) poll(dt);
  ComLooperMgr::instance()->triggerLoop(dt);
}

void LogicFrame::finalize() {
  for (IModule* module : modules()) module->finalize();
}
