/*
 * Stores handlers by message kind and passes each incoming body to those bound to its kind.
 */
#include "Classes/framework/MsgMgr.h"

#include "Classes/framework/Log.h"

ErrorCode MsgMgr::msgConnect(uint16_t kind, MsgFunc handler) {
  m_handlers[kind].push_back(std::move(handler));
  return ErrorCode::kSuccess;
}

ErrorCode MsgMgr::triggerMsg(uint16_t kind, std::string_view body) {
  const auto bound = m_handlers.find(kind);
  // The list can exist and yet be empty, because getMsgFuncs creates an entry for an unknown kind.
  if (bound == m_handlers.end() || bound->second.empty()) return ErrorCode::kFailure;
  for (const MsgFunc& handler : bound->second) handler(body);
  return ErrorCode::kSuccess;
}

void MsgMgr::reportMalformed(uint16_t kind) {
  Log::error("format proto buffer message[{}] failed.", kind);
}
