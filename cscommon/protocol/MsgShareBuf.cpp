/*
 * Builds frames in one reused buffer and unpacks LZ4 bodies into the same place. Every writer ends
 * in writeFrame(), except for a reply body refused early for its size. Only writeMessage() without
 * a sequence number tries compression.
 */
#include "cscommon/protocol/MsgShareBuf.h"

#include <lz4.h>

#include <algorithm>
#include <optional>
#include <string>

#include "cscommon/protocol/Frame.h"

namespace {

constexpr size_t kMinCompressedBodySize = 64;

/// The body's LZ4 block, if that saves more than a header's worth of bytes.
std::optional<std::string> compressIfShorter(std::string_view body) {
  if (body.size() < kMinCompressedBodySize) return std::nullopt;
  const int bodySize = static_cast<int>(body.size());
  const int bound = LZ4_compressBound(bodySize);
  std::string block(bound, '\0');
  // LZ4 returns 0 on failure, which leaves the block empty for the next check to refuse.
  block.resize(LZ4_compress_default(body.data(), block.data(), bodySize, bound));
  // A body of 100 bytes is sent compressed only if its block has at most 95.
  if (block.empty() || block.size() + frame::kReplyHeaderSize >= body.size()) return std::nullopt;
  return block;
}

}  // namespace

MsgShareBuf* MsgShareBuf::instance() {
  static MsgShareBuf buffer;
  return &buffer;
}

bool MsgShareBuf::writeMessage(uint16_t kind, uint16_t sequence, std::string_view body) {
  return writeFrame({kind, sequence}, body, kCapacity);
}

bool MsgShareBuf::writeMessage(uint16_t kind, std::string_view body) {
  // Cleared here too, because the early return below never reaches writeFrame(), and the previous
  // frame would remain readable.
  m_size = 0;
  if (body.size() > frame::kMaxReplySize) return false;
  const auto block = compressIfShorter(body);
  return block ? writePlainMessage(kind | frame::kCompressedBit, *block)
               : writePlainMessage(kind, body);
}

bool MsgShareBuf::writePlainMessage(uint16_t kind, std::string_view body) {
  return writeFrame({kind}, body, frame::kMaxReplySize);
}

bool MsgShareBuf::deCompressMessage(uint16_t kind, std::string_view block) {
  if ((kind & frame::kCompressedBit) == 0) return false;
  // The capacity makes LZ4 return a negative size instead of writing past the buffer. The block
  // must not be a view of this buffer, which the output overwrites.
  const int size =
      LZ4_decompress_safe(block.data(), m_buffer.data(), static_cast<int>(block.size()), kCapacity);
  m_size = std::max(size, 0);
  return size >= 0;
}

bool MsgShareBuf::writeFrame(std::initializer_list<uint16_t> fields, std::string_view body,
                             size_t maxSize) {
  m_size = 0;
  // The 1 counts the length field itself: a request with a body of 10 bytes has length 16.
  const size_t length = (1 + fields.size()) * sizeof(uint16_t) + body.size();
  if (length > maxSize) return false;

  const auto put = [this](uint16_t field) {
    m_buffer[m_size++] = static_cast<char>(field & 0xFF);
    m_buffer[m_size++] = static_cast<char>(field >> 8);
  };
  put(static_cast<uint16_t>(length));
  std::ranges::for_each(fields, put);
  m_size += body.copy(m_buffer.data() + m_size, body.size());
  return true;
}
