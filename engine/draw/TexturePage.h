#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/GlObject.h"

namespace engine {

class Image;

/// One large OpenGL texture that holds many small ones, so that the pictures of a screen are drawn
/// in few batches. Each picture on it is framed by a copy of its edge pixels, so that filtering
/// at its edges takes what it would take from a texture of its own.
class TexturePage {
 public:
  static constexpr int kSide = 2048;
  /// A picture's frame adds this many pixels to its width and to its height.
  static constexpr int kFrame = 2;

  struct Place {
    std::shared_ptr<TexturePage> page;
    /// Of the picture's first pixel.
    int left = 0;
    int top = 0;
  };

  /// Room for a picture on a page that has it, or on a new one. None for a picture too large for
  /// a page to be worth it.
  static std::optional<Place> reserve(int width, int height);

  TexturePage() = default;
  TexturePage(const TexturePage&) = delete;

  /// Gives the room back.
  void release(int left, int top, int width, int height);

  /// Makes it the current texture, creating it blank in a new context.
  void bind();
  /// Whether `bind` has to create it again, and so ask every picture on it for its pixels.
  bool isLost() const { return m_object.name() == 0; }
  /// Counts the times that it was created.
  int generation() const { return m_generation; }

  /// The picture with one more pixel on each side, a copy of its edge, as a page holds it.
  static Image framed(const Image& image);

  /// Writes premultiplied pixels, their frame included; the page must be bound.
  void write(const Image& image, int left, int top);
  /// Writes the rows from `firstRow` to `endRow` of pixels that are `framed` already, for a
  /// picture whose first pixel is at (left, top).
  void writeFramed(const Image& framed, int left, int top, int firstRow, int endRow);

 private:
  /// Free room, in texels.
  struct Room {
    int left;
    int top;
    int width;
    int height;
  };

  std::optional<Room> take(int width, int height);
  /// Looks for room between the pictures, which the free rooms may have cut apart.
  std::optional<Room> takeBetween(int width, int height);
  /// Cuts the room that a picture has taken out of the free rooms that it spans.
  void leaveOut(const Room& taken);
  /// Joins the last free room with others that make a rectangle with it, as long as there are.
  void mergeLastRoom();

  /// None overlaps another.
  std::vector<Room> m_free{{0, 0, kSide, kSide}};
  /// The rooms that pictures have, each with its frame.
  std::vector<Room> m_taken;
  /// Since room was last given back, no picture this wide and high fits between the others.
  std::optional<Room> m_noRoomFor;
  int m_pictures = 0;
  GlObject m_object;
  int m_generation = 0;
};

}  // namespace engine
