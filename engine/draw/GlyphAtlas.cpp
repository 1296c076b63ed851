#include "engine/draw/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

Picture GlyphAtlas::add(const Image& image) {
  if (std::max(image.width(), image.height()) > kPageSide) {
    return Picture::of(std::make_shared<Texture>(image));
  }
  if (m_left + image.width() > kPageSide) {
    m_left = 0;
    m_top += std::exchange(m_rowHeight, 0);
  }
  if (!m_page || m_top + image.height() > kPageSide) {
    m_page = std::make_shared<Texture>(Image(kPageSide, kPageSide));
    m_left = m_top = m_rowHeight = 0;
  }
  m_page->update(image, m_left, m_top);
  const Vec2 corner{static_cast<float>(m_left), static_cast<float>(m_top)};
  m_left += image.width();
  m_rowHeight = std::max(m_rowHeight, image.height());
  return {m_page, {corner, image.size()}};
}

}  // namespace engine
