/*
 * Sets text with Pango and hands out its boxes, its outlines or, for emoji, a finished image. The
 * constructor does all the layout, and the other members only read it, so a `Lettering` can be
 * measured first and traced later. `fontFile` is separate and asks Fontconfig for a file by family
 * name.
 */
#include "tools/art/Lettering.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "tools/art/Clause.h"

// These libraries keep their caches to the end, where LeakSanitizer cannot follow their pointers.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
  // LeakSanitizer finds these two functions by name, hence the C linkage and the visibility. This
  // option stops it from listing the suppressions it used.
  return "print_suppressions=0";
}
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libglib\nleak:libpango\nleak:libharfbuzz\n";
}

namespace art {
namespace {

constexpr std::string_view kEmojiFont = "Noto Color Emoji";
constexpr double kEmojiHeight = 109;

// Ties a C object to its release function, so it is freed at the end of the scope even when a
// `Mistake` is thrown. A null pointer is not released.
template <class T, class Release>
std::unique_ptr<T, Release> owned(T* pointer, Release release) {
  return {pointer, release};
}

Box toBox(const PangoRectangle& rectangle) {
  return {pango_units_to_double(rectangle.x), pango_units_to_double(rectangle.y),
          pango_units_to_double(rectangle.width), pango_units_to_double(rectangle.height)};
}

}  // namespace

Lettering::Lettering(std::string_view text, std::string_view font, double height) {
  const auto context =
      owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
  const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
  // Hinting and rounding would fit the letters to the pixel grid of this one size, and the painter
  // scales the outlines afterwards.
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), FALSE);

  const auto description = owned(pango_font_description_from_string(std::string(font).c_str()),
                                 pango_font_description_free);
  // Sets pixels, not points, and overrides a size given in the font's name. Pango counts in units
  // of 1/1024 pixel.
  pango_font_description_set_absolute_size(description.get(), height * PANGO_SCALE);
  // The layout keeps its own reference to the context, so the local one may go. Copies of a
  // `Lettering` share one layout.
  m_layout.reset(pango_layout_new(context.get()), g_object_unref);
  pango_layout_set_font_description(m_layout.get(), description.get());
  pango_layout_set_alignment(m_layout.get(), PANGO_ALIGN_CENTER);
  pango_layout_set_text(m_layout.get(), text.data(), static_cast<int>(text.size()));
  // Pango falls back to other fonts by itself, so this counts only characters that none of them
  // has; they would be drawn as boxes with a code.
  if (pango_layout_get_unknown_glyphs_count(m_layout.get()) > 0) {
    throw Mistake(fmt::format("no installed font can write \"{}\"", text));
  }
}

Box Lettering::lines() const {
  PangoRectangle rectangle;
  // Pango takes the ink box first and the lines' box second; null skips one.
  pango_layout_get_extents(m_layout.get(), nullptr, &rectangle);
  return toBox(rectangle);
}

Box Lettering::ink() const {
  PangoRectangle rectangle;
  pango_layout_get_extents(m_layout.get(), &rectangle, nullptr);
  return toBox(rectangle);
}

// Pango starts at the pen's current point, so the caller can shift the letters with
// `cairo_move_to` beforehand.
void Lettering::trace(cairo_t* pen) const { pango_cairo_layout_path(pen, m_layout.get()); }

Canvas Lettering::emoji(std::string_view glyph) {
  const Lettering lettering(glyph, kEmojiFont, kEmojiHeight);
  const Box box = lettering.lines();
  Canvas canvas({box.width, box.height});
  // Shows the glyph instead of tracing it, since a path would carry no colours.
  pango_cairo_show_layout(canvas, lettering.m_layout.get());
  return canvas;
}

std::string Lettering::fontFile(const std::string& family) {
  const auto pattern = owned(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  const auto wanted = owned(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
  // Listing finds only fonts of that family, where a match would quietly offer a substitute.
  const auto fonts = owned(FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);
  FcChar8* file = nullptr;
  if (!fonts || fonts->nfont == 0 ||
      FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw Mistake(fmt::format("the font \"{}\" is not installed", family));
  }
  // The string belongs to the font set, so it is copied into the result before the set is
  // released.
  return reinterpret_cast<const char*>(file);
}

}  // namespace art
