/*
 * Packs pictures into shared square textures and uploads their pixels. `reserve` tries the free
 * rooms of the living pages, then the gaps between their pictures, then a new page. A page keeps
 * two records of its space that change together: disjoint free rooms, quick to search, and the
 * rooms taken, from which the slower search works out the gaps. Rooms include the frame, while
 * callers deal in the picture's own corner and size, hence the offsets by one.
 */
#include "engine/draw/TexturePage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#include "engine/draw/Image.h"

namespace engine {
namespace {

/// Wider or higher pictures have a texture of their own.
constexpr int kLargestWidth = 1024;
constexpr int kLargestHeight = 512;

// Right and bottom are one past the last texel, so rooms that only touch do not overlap.
int rightOf(const auto& room) { return room.left + room.width; }
int bottomOf(const auto& room) { return room.top + room.height; }

bool overlap(const auto& a, const auto& b) {
  return a.left < rightOf(b) && b.left < rightOf(a) && a.top < bottomOf(b) && b.top < bottomOf(a);
}

bool contains(const auto& outer, const auto& inner) {
  return outer.left <= inner.left && rightOf(inner) <= rightOf(outer) && outer.top <= inner.top &&
         bottomOf(inner) <= bottomOf(outer);
}

// Weak, so that a page goes when the last owner of a `Place` on it lets go.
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
  // A row a b c becomes a a b c c. The rows above and below are copied the same way, which fills
  // the corners too.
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
  // Comes first because the loops below use what `lock` returns unchecked.
  std::erase_if(all, [](const auto& page) { return page.expired(); });
  for (const auto& weak : all) {
    auto page = weak.lock();
    if (const auto room = page->take(width + kFrame, height + kFrame)) {
      return Place{std::move(page), room->left + 1, room->top + 1};
    }
  }
  // Tried before a new page, which takes 2048 x 2048 x 4 bytes, 16 MiB.
  for (const auto& weak : all) {
    auto page = weak.lock();
    if (const auto room = page->takeBetween(width + kFrame, height + kFrame)) {
      return Place{std::move(page), room->left + 1, room->top + 1};
    }
  }
  auto page = std::make_shared<TexturePage>();
  // Finds room at once: the largest picture with its frame is 1026 by 514, and the page is empty.
  const auto room = page->take(width + kFrame, height + kFrame);
  all.push_back(page);
  return Place{std::move(page), room->left + 1, room->top + 1};
}

std::optional<TexturePage::Room> TexturePage::take(int width, int height) {
  // The room that the picture fits best along its tighter side, cut in two along the longer
  // leftover, so that the larger piece stays whole.
  auto best = m_free.end();
  // More than any leftover, so the first room that fits is accepted.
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
  // On an empty page a picture of 100 by 50 takes 102 by 52, leaving 1946 at the right and 1996
  // below. The smaller 1946 gives a right piece of 1946 by 52, and the piece below keeps the full
  // width, 2048 by 1996.
  if (right < below) {
    if (right > 0) m_free.push_back({room.left + width, room.top, right, height});
    if (below > 0) m_free.push_back({room.left, room.top + height, room.width, below});
  } else {
    if (right > 0) m_free.push_back({room.left + width, room.top, right, room.height});
    if (below > 0) m_free.push_back({room.left, room.top + height, width, below});
  }
  ++m_pictures;
  m_taken.push_back({room.left, room.top, width, height});
  return m_taken.back();
}

std::optional<TexturePage::Room> TexturePage::takeBetween(int width, int height) {
  // Taking room only shrinks the gaps, so a failure stands until `release`. After 300 by 200 has
  // failed, 400 by 200 is refused at once, but 250 by 600 is still searched for.
  if (m_noRoomFor && width >= m_noRoomFor->width && height >= m_noRoomFor->height) return {};
  // Every largest empty rectangle that the picture fits, found by cutting the page around each
  // picture in turn; a piece too small for it cannot grow again, so it is left out.
  std::vector<Room> gaps{{0, 0, kSide, kSide}};
  std::vector<Room> cut;
  for (const Room& taken : m_taken) {
    cut.clear();
    const size_t whole =
        std::ranges::partition(gaps, [&](const Room& gap) { return !overlap(gap, taken); })
            .begin() -
        gaps.begin();
    // Gaps clear of this picture were moved to the front and stay; only those behind them are cut.
    // Unlike free rooms, the pieces may overlap each other.
    for (const Room& gap : std::span(gaps).subspan(whole)) {
      const Room pieces[] = {
          {gap.left, gap.top, taken.left - gap.left, gap.height},
          {rightOf(taken), gap.top, rightOf(gap) - rightOf(taken), gap.height},
          {gap.left, gap.top, gap.width, taken.top - gap.top},
          {gap.left, bottomOf(taken), gap.width, bottomOf(gap) - bottomOf(taken)},
      };
      for (const Room& piece : pieces) {
        if (piece.width >= width && piece.height >= height) cut.push_back(piece);
      }
    }
    gaps.resize(whole);
    // Only a new piece can lie inside another.
    for (size_t i = 0; i < cut.size(); ++i) {
      const auto holds = [&](const Room& other) { return contains(other, cut[i]); };
      // Looking only at later pieces keeps one of several equal ones; looking both ways would drop
      // them all.
      const bool inside =
          std::ranges::any_of(gaps, holds) ||
          std::any_of(cut.begin() + static_cast<ptrdiff_t>(i) + 1, cut.end(), holds);
      if (!inside) gaps.push_back(cut[i]);
    }
  }
  const auto best = std::ranges::min_element(
      gaps, {}, [&](const Room& gap) { return std::min(gap.width - width, gap.height - height); });
  if (best == gaps.end()) {
    m_noRoomFor = Room{0, 0, width, height};
    return {};
  }
  const Room room{best->left, best->top, width, height};
  ++m_pictures;
  m_taken.push_back(room);
  // The gap may span several free rooms, which would otherwise offer the same texels again.
  leaveOut(room);
  return room;
}

void TexturePage::leaveOut(const Room& taken) {
  // What lies beside the picture keeps the room's height; what lies above or below it, its width.
  const size_t count = m_free.size();
  // New pieces are already clear of the picture, so the loop stops at the old count.
  for (size_t i = 0; i < count; ++i) {
    const Room room = m_free[i];
    if (!overlap(room, taken)) continue;
    const int left = std::max(room.left, taken.left);
    const int right = std::min(rightOf(room), rightOf(taken));
    const Room pieces[] = {
        {room.left, room.top, taken.left - room.left, room.height},
        {rightOf(taken), room.top, rightOf(room) - rightOf(taken), room.height},
        {left, room.top, right - left, taken.top - room.top},
        {left, bottomOf(taken), right - left, bottomOf(room) - bottomOf(taken)},
    };
    for (const Room& piece : pieces) {
      if (piece.width > 0 && piece.height > 0) m_free.push_back(piece);
    }
    // Only marked here, since erasing would shift the indexes still to come.
    m_free[i].width = 0;
  }
  std::erase_if(m_free, [](const Room& room) { return room.width == 0; });
}

void TexturePage::release(int left, int top, int width, int height) {
  m_noRoomFor.reset();
  std::erase_if(m_taken,
                [&](const Room& room) { return room.left == left - 1 && room.top == top - 1; });
  // With the last picture gone the page is whole again, whatever pieces merging could not join.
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
  // Each turn leaves one room fewer, and a joined room may join again: 102 by 52 with 1946 by 52
  // beside it makes 2048 by 52, which then joins 2048 by 1996 below.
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
  // The default minifying filter needs mipmaps, and with level 0 alone the texture would be
  // incomplete.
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
  // Rows count from the frame's top, so the picture's row y is row y + 1 here. Several rows go in
  // one call, so they must follow each other in memory without gaps.
  glTexSubImage2D(GL_TEXTURE_2D, 0, left - 1, top - 1 + firstRow, framed.width(), endRow - firstRow,
                  GL_RGBA, GL_UNSIGNED_BYTE, framed.row(firstRow).data());
}

}  // namespace engine
