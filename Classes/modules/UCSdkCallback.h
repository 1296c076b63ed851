#pragma once

/// The functions that the channel SDK calls, on a thread of its own. They set the flags of `UCSdk`
/// and post everything else to the engine's thread.
namespace UCSdkCallback {

/// A failed start is shown and tried again, ten times at most.
void init_callback(int code, const char* message);
/// A success goes on to the login server with the SDK's session.
void login_callback(int code, const char* message);
void logout_callback(int code, const char* message);
void floatMenu_callback(int code, const char* message);
/// A paid order is reported to the game server.
void pay_callback(int code, const char* orderId, float amount, int payWayId,
                  const char* payWayName);
/// Ends the game if the player confirmed.
void exit_callback(int code, const char* message);

/// When the two texts are equal, writes the configured session id (42 characters at most, and a
/// terminator) to `*sessionId` and returns 0.
int gameUserLogin_callback(const char* first, const char* second, char** sessionId);
void userCenter_callback(int code, const char* message);
void uPointCharge_callback(int code, const char* message);
void enterUI_callback(int code, const char* message);
void isUCVip_callback(int code, bool isVip);
void getUCVipInfo_callback(int code, const char* json);

}  // namespace UCSdkCallback
