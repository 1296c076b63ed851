#pragma once

#include <cstddef>
#include <cstdint>

/// What a link has in flight, for a host that must not let time run ahead of the network.
struct LinkActivity {
  bool connecting = false;  ///< A connect is under way or will be tried on the next frame.
  bool connected = false;
  size_t framesQueued = 0;  ///< Requests that have not gone out.
  bool hasUnreadFrame = false;
  size_t framesSent = 0;      ///< On the current connection.
  size_t framesReceived = 0;  ///< On the current connection, and handed to the dispatcher.
  uint16_t localPort = 0;     ///< Tells one connection from the next.
};
