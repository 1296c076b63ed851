#include "engine/draw/TexturePage.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/draw/Image.h"

namespace engine {
namespace {

/// Wider or higher pictures have a texture of their own.
constexpr int kLargestWidth = 1024;
constexpr int kLargestHeight = 512;

std::vector<std::weak_ptr<TexturePage>>& pages() {
  static std::vector<std::weak_ptr<TexturePage>> pages;
  return pages;
}

}  // namespace

Image TexturePage::framed(const Image& image) {
  const int width = image.width();
  const int height = image.height();
  Image result(width + kFrame, height + kFrame);
  if (width == 0 || height == 0) return result;
  const auto copyRow = [&](int from, int to) {
    const auto source = image.pixels().subspan(static_cast<size_t>(from) * width, width);
    const auto target = result.row(to);
    target.front() = source.front();
    std::copy_n(source.data(), width, target.data() + 1);
    target.back() = source.back();
  };
  copyRow(0, 0);
  for (int y = 0; y < height; ++y) copyRow(y, y + 1);
  copyRow(height - 1, height + 1);
  return result;
}

std::optional<TexturePage::Place> TexturePage::reserve(int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestWidth || height > kLargestHeight) return {};
  auto& all = pages();
  std::erase_if(all, [](const auto& page) { return page.expired(); });
  for (const auto& weak : all) {
    auto page = weak.lock();
    if (const auto room = page->take(width + kFrame, height + kFrame)) {
      return Place{std::move(page), room->left + 1, room->top + 1};
    }
  }
  auto page = std::make_shared<TexturePage>();
  const auto room = page->take(width + kFrame, height + kFrame);
  all.push_back(page);
  return Place{std::move(page), room->left + 1, room->top + 1};
}

std::optional<TexturePage::Room> TexturePage::take(int width, int height) {
  // The room that the picture fits best along its tighter side, cut in two along the longer
  // leftover, so that the larger piece stays whole.
  auto best = m_free.end();
  int bestFit = kSide + 1;
  for (auto room = m_free.begin(); room != m_free.end(); ++room) {
    if (room->width < width || room->height < height) continue;
    const int fit = std::min(room->width - width, room->height - height);
    if (fit < bestFit) {
      best = room;
      bestFit = fit;
    }
  }
  if (best == m_free.end()) return {};
  const Room room = *best;
  m_free.erase(best);
  const int right = room.width - width;
  const int below = room.height - height;
  if (right < below) {
    if (right > 0) m_free.push_back({room.left + width, room.top, right, height});
    if (below > 0) m_free.push_back({room.left, room.top + height, room.width, below});
  } else {
    if (right > 0) m_free.push_back({room.left + width, room.top, right, room.height});
    if (below > 0) m_free.push_back({room.left, room.top + height, width, below});
  }
  ++m_pictures;
  return Room{room.left, room.top, width, height};
}

void TexturePage::release(int left, int top, int width, int height) {
  if (--m_pictures == 0) {
    m_free = {{0, 0, kSide, kSide}};
    return;
  }
  m_free.push_back({left - 1, top - 1, width + kFrame, height + kFrame});
  mergeLastRoom();
}

void TexturePage::mergeLastRoom() {
  const auto joins = [](const Room& a, const Room& b) {
    return (a.left == b.left && a.width == b.width &&
            (a.top + a.height == b.top || b.top + b.height == a.top)) ||
           (a.top == b.top && a.height == b.height &&
            (a.left + a.width == b.left || b.left + b.width == a.left));
  };
  for (;;) {
    const Room last = m_free.back();
    const auto other = std::ranges::find_if(m_free.begin(), m_free.end() - 1,
                                            [&](const Room& room) { return joins(room, last); });
    if (other == m_free.end() - 1) return;
    const Room joined{std::min(last.left, other->left), std::min(last.top, other->top),
                      last.left == other->left ? last.width : last.width + other->width,
                      last.left == other->left ? last.height + other->height : last.height};
    m_free.erase(other);
    m_free.back() = joined;
  }
}

void TexturePage::bind() {
  if (m_object.name() != 0) {
    glBindTexture(GL_TEXTURE_2D, m_object.name());
    return;
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  m_object.reset(name, [](GLuint texture) { glDeleteTextures(1, &texture); });
  ++m_generation;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void TexturePage::write(const Image& image, int left, int top) {
  if (image.width() == 0 || image.height() == 0) return;
  writeFramed(framed(image), left, top, 0, image.height() + kFrame);
}

void TexturePage::writeFramed(const Image& framed, int left, int top, int firstRow, int endRow) {
  if (firstRow >= endRow) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, left - 1, top - 1 + firstRow, framed.width(), endRow - firstRow,
                  GL_RGBA, GL_UNSIGNED_BYTE, framed.row(firstRow).data());
}

}  // namespace engine
