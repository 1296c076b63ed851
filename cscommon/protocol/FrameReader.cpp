/*
 * Collects received bytes and hands out whole frames by moving an offset past each one.
 */
#include "cscommon/protocol/FrameReader.h"

void FrameReader::append(std::string_view bytes) {
  // Taken bytes are dropped only here, so next() need not shift the buffer for every frame.
  m_bytes.erase(0, m_taken);
  m_taken = 0;
  m_bytes += bytes;
}

void FrameReader::clear() {
  m_bytes.clear();
  m_taken = 0;
}

std::optional<std::string> FrameReader::next() {
  if (!hasFrame()) return std::nullopt;
  std::string bytes(unread().substr(0, *frame::declaredLength(unread())));
  m_taken += bytes.size();
  return bytes;
}

bool FrameReader::hasFrame() const {
  const auto length = frame::declaredLength(unread());
  // Without the isBroken() test a declared length of 0 would yield empty frames forever.
  return length && *length <= size() && !isBroken();
}

bool FrameReader::isBroken() const {
  const auto length = frame::declaredLength(unread());
  return length && (*length < m_minSize || *length > m_maxSize);
}
