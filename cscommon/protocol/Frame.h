#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The layout of the frames on both links. Every field is 16 bits, little-endian.
///
///     request: length, kind, sequence number, body
///     reply:   length, kind (bit 15: the body is an LZ4 block), body
///
/// The length counts the header. `MsgShareBuf` writes frames, `FrameReader` cuts a stream into
/// them.
namespace frame {

constexpr size_t kRequestHeaderSize = 6;
constexpr size_t kReplyHeaderSize = 4;
constexpr size_t kMaxRequestSize = 8191;
constexpr size_t kMaxReplySize = 8192;
constexpr uint16_t kCompressedBit = 0x8000;

/// A client's frame. The body points into the bytes it was parsed from.
struct Request {
  uint16_t kind;
  uint16_t sequence;
  std::string_view body;
};

/// A server's frame as it arrived: the kind still carries `kCompressedBit`.
struct Reply {
  uint16_t kind;
  std::string_view body;

  bool isCompressed() const { return (kind & kCompressedBit) != 0; }
  uint16_t plainKind() const { return kind & ~kCompressedBit; }
};

/// The length field of the frame that the bytes start with, once they hold it.
std::optional<size_t> declaredLength(std::string_view bytes);

/// The fields of one whole frame; nothing when it is shorter than its header.
std::optional<Request> parseRequest(std::string_view bytes);
std::optional<Reply> parseReply(std::string_view bytes);

}  // namespace frame
