/*
 * Reads the header fields of a frame and returns the rest as a view of the body, so the parsers
 * expect exactly one frame.
 */
#include "cscommon/protocol/Frame.h"

namespace frame {
namespace {

enum Field : size_t { Length = 0, Kind = 2, Sequence = 4 };

// The bytes 0x34 0x12 read as 0x1234. The casts stop bytes from 0x80 up being sign-extended.
// Callers check the size first.
uint16_t read(std::string_view bytes, Field field) {
  return static_cast<uint8_t>(bytes[field]) | static_cast<uint8_t>(bytes[field + 1]) << 8;
}

}  // namespace

std::optional<size_t> declaredLength(std::string_view bytes) {
  if (bytes.size() < sizeof(uint16_t)) return std::nullopt;
  return read(bytes, Length);
}

std::optional<Request> parseRequest(std::string_view bytes) {
  if (bytes.size() < kRequestHeaderSize) return std::nullopt;
  return Request{read(bytes, Kind), read(bytes, Sequence), bytes.substr(kRequestHeaderSize)};
}

std::optional<Reply> parseReply(std::string_view bytes) {
  if (bytes.size() < kReplyHeaderSize) return std::nullopt;
  return Reply{read(bytes, Kind), bytes.substr(kReplyHeaderSize)};
}

}  // namespace frame
