#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

/// The buffer in which frames (see Frame.h) are built and compressed bodies unpacked. Each use
/// overwrites the last, so send or copy `getMsg()` before the next.
class MsgShareBuf {
 public:
  static constexpr size_t kCapacity = 16432;

  /// The buffer that the client's links share. A server may keep buffers of its own.
  static MsgShareBuf* instance();

  /// Builds a request frame. False when the body does not fit the buffer.
  bool writeMessage(uint16_t kind, uint16_t sequence, std::string_view body);

  /// Builds a reply frame, compressed where that makes it shorter. False when no client would
  /// accept it for its size.
  bool writeMessage(uint16_t kind, std::string_view body);

  /// Builds a reply frame that is never compressed, as the login server must send them.
  bool writePlainMessage(uint16_t kind, std::string_view body);

  /// Unpacks the body of a reply. False when the kind lacks the compressed bit or the block is
  /// corrupt.
  bool deCompressMessage(uint16_t kind, std::string_view block);

  /// The last frame built or body unpacked; empty after a refusal.
  std::string_view getMsg() const { return {m_buffer.data(), m_size}; }
  size_t getMsgSize() const { return m_size; }

 private:
  bool writeFrame(std::initializer_list<uint16_t> fields, std::string_view body, size_t maxSize);

  std::vector<char> m_buffer = std::vector<char>(kCapacity);
  size_t m_size = 0;
};
