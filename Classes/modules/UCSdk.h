#pragma once

#include <atomic>
#include <string>
#include <string_view>

/// The settings with which the channel SDK is started, and the flags in which `UCSdkCallback`
/// leaves its results. The flags and the session id may be used from any thread.
class UCSdk {
 public:
  static constexpr bool s_debugMode = true;
  static constexpr int s_loglevel = 2;
  static constexpr int s_serverid = 0;
  static constexpr std::string_view s_servername = "quenmar";
  static constexpr bool s_enablePayHistory = true;
  static constexpr bool s_enableLogout = false;
  static constexpr int s_orientation = 1;
  static constexpr int s_loginUISwitch = 0;
  /// The channel's developer id and game id, which `start` takes from the endpoints file.
  static inline std::atomic<int> s_cpid = 0;
  static inline std::atomic<int> s_gameid = 0;

  static inline std::atomic<bool> s_inited = false;
  static inline std::atomic<int> s_initRetryTimes = 0;
  static inline std::atomic<bool> s_logined = false;
  static inline std::atomic<bool> s_logined_Fail = false;
  /// The login window has closed.
  static inline std::atomic<bool> s_logined_LOGIN_EXIT = false;
  static inline std::atomic<bool> s_isUCVip = false;

  /// Configures the SDK and starts it; `s_inited` tells when it is ready.
  static void start();
  /// Starts it again, in debug mode, after a start that failed.
  static void restart();

  /// The session id of the last channel login; empty after a logout.
  static std::string sid();
  static void setSid(std::string_view sid);
};
