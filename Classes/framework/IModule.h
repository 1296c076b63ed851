#pragma once

#include "Classes/framework/ErrorCode.h"
#include "Classes/framework/LogicFrame.h"
#include "Classes/framework/SingleInstance.h"
#include "cscommon/base/NonCopyable.h"

/// The client's half of a game feature: it sends the requests and keeps the replies. `LogicFrame`
/// installs every module that exists at start-up, then initialises them, and finalises them at the
/// end.
class IModule : public SingleInstance, public qo::NonCopyable {
 public:
  virtual ErrorCode install() { return ErrorCode::kSuccess; }
  /// Binds the module's message handlers.
  virtual ErrorCode initialize() { return ErrorCode::kSuccess; }
  virtual ErrorCode finalize() { return ErrorCode::kSuccess; }
};

/// What every module shares: its one object, made on first use, and the binding of its handlers.
///
///     class RankModule : public Module<RankModule> {
///       ErrorCode initialize() override { return bindHandlers(&RankModule::msgRankList); }
///       void msgRankList(const SCRankListWraper& reply);
///     };
template <typename Self>
class Module : public IModule {
 public:
  static Self* instance() {
    static Self self;
    return &self;
  }

 protected:
  /// Binds each member function to the kind of the reply wrapper that it takes.
  template <typename... Handlers>
  ErrorCode bindHandlers(Handlers... handlers) {
    (LogicFrame::instance()->getMsgMgr()->msgConnect(static_cast<Self&>(*this), handlers), ...);
    return ErrorCode::kSuccess;
  }
};
