#pragma once

#include <functional>
#include <vector>

#include "Classes/framework/MsgMgr.h"
#include "cscommon/base/NonCopyable.h"

/// The backbone of everything that has no widget: it starts the modules, polls the links and the
/// tickers once a frame, and takes the modules down at the end.
class LogicFrame : public qo::NonCopyable {
 public:
  static LogicFrame* instance();

  MsgMgr* getMsgMgr() { return &m_msgMgr; }

  /// Adds an object whose `update` runs every frame, after those added before it.
  template <typename Polled>
  void addPolled(Polled* polled) {
    m_polls.push_back([polled](float dt) { polled->update(dt); });
  }

  /// Installs every module, then initialises every module. Stops with false at the first failure.
  bool initialize();
  void update(float dt);
  void finalize();

 private:
  MsgMgr m_msgMgr;
  std::vector<std::function<void(float)>> m_polls;
};
