#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cscommon/protocol/Frame.h"

/// Cuts the bytes of a connection into whole frames, however they were split on the way.
class FrameReader {
 public:
  /// The client's side, for replies of at most `maxSize` bytes.
  static FrameReader forReplies(size_t maxSize = frame::kMaxReplySize) {
    return {frame::kReplyHeaderSize, maxSize};
  }
  /// The server's side.
  static FrameReader forRequests() { return {frame::kRequestHeaderSize, frame::kMaxRequestSize}; }

  void append(std::string_view bytes);
  void clear();

  /// Takes the next frame, header included, if all of it has arrived.
  std::optional<std::string> next();
  bool hasFrame() const;

  /// The next frame declares an impossible length. Nothing more can be read: close the connection.
  bool isBroken() const;

  /// The number of bytes not yet taken.
  size_t size() const { return unread().size(); }

 private:
  FrameReader(size_t minSize, size_t maxSize) : m_minSize(minSize), m_maxSize(maxSize) {}

  std::string_view unread() const { return std::string_view(m_bytes).substr(m_taken); }

  size_t m_minSize;
  size_t m_maxSize;
  std::string m_bytes;
  size_t m_taken = 0;
};
