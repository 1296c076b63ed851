#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

namespace art {

struct Extent {
  /// "160x56", or one number for a square.
  static Extent parse(std::string_view text);

  double width = 0;
  double height = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

/// A transparent image and the Cairo context that draws on it, y down.
class Canvas {
 public:
  explicit Canvas(Extent size);

  operator cairo_t*() const { return m_context.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(*this); }
  int width() const { return cairo_image_surface_get_width(surface()); }
  int height() const { return cairo_image_surface_get_height(surface()); }

  /// An empty canvas of the same size, in the same coordinates.
  Canvas blank() const;
  void paste(const Canvas& other, double x, double y);
  void blur(double radius);
  /// The pixels around all that is drawn.
  Box ink() const;

  /// A JPEG file's bytes for a name that ends in ".jpg", else a PNG file's.
  std::string encode(std::string_view fileName) const;

 private:
  std::string toPng() const;
  std::string toJpeg() const;

  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context{nullptr, cairo_destroy};
};

}  // namespace art
