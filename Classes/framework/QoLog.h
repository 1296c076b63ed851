/*
 * Formats a line and hands it straight to the log layer, if one is set.
 */
#pragma once

#include "Classes/framework/Log.h"
#include "cscommon/base/NonCopyable.h"

/// Lines for the on-screen log alone, past the console.
class QoLog : public qo::NonCopyable {
 public:
  static QoLog* instance() {
    static QoLog log;
    return &log;
  }

  // The layer is not owned: pass null here before it is destroyed.
  void setLogLayer(LogSink* layer) { m_layer = layer; }

  template <typename... Args>
  void doLog(fmt::format_string<Args...> format, Args&&... args) {
    if (m_layer) m_layer->pushLog(fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  LogSink* m_layer = nullptr;
};
