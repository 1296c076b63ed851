/*
 * Hands the settings to the channel SDK and keeps the session id behind a lock. `start` must run
 * before `restart`, which does not read the developer and game ids again but reuses those that
 * `start` stored.
 */
#include "Classes/modules/UCSdk.h"

#include "Classes/device/GameServerData.h"
#include "Classes/framework/ThreadLock.h"
#include "Classes/modules/UCSdkCallback.h"
#include "cscommon/base/ValueOpt.h"
#include "platform/CUCGameSdk.h"

using ucgamesdk::CUCGameSdk;

namespace {

// `sid` returns a copy made under this lock, so a later `setSid` cannot change the string in its
// reader's hands.
ThreadLock g_sidLock;
std::string g_sid;

int numberSetting(std::string_view key) {
  return ValueOpt::convert<int>(GameServerData::instance()->getValue(key));
}

void initSdk(bool debugMode) {
  CUCGameSdk::initSDK(debugMode, UCSdk::s_loglevel, UCSdk::s_cpid, UCSdk::s_gameid,
                      UCSdk::s_serverid, UCSdk::s_servername, UCSdk::s_enablePayHistory,
                      UCSdk::s_enableLogout, UCSdkCallback::init_callback);
}

}  // namespace

void UCSdk::start() {
  // Both ids must be stored before `initSdk` runs, since it reads them.
  s_cpid = numberSetting(Endpoint::kChannelDeveloperId);
  s_gameid = numberSetting(Endpoint::kChannelGameId);
  CUCGameSdk::setLogLevel(s_loglevel);
  CUCGameSdk::setOrientation(s_orientation);
  CUCGameSdk::setLoginUISwitch(s_loginUISwitch);
  CUCGameSdk::setLogoutCallback(UCSdkCallback::logout_callback);
  initSdk(false);
}

void UCSdk::restart() { initSdk(s_debugMode); }

std::string UCSdk::sid() {
  const AutoLock lock(g_sidLock);
  return g_sid;
}

void UCSdk::setSid(std::string_view sid) {
  const AutoLock lock(g_sidLock);
  g_sid = sid;
}
