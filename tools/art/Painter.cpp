/*
 * Paints a list of layers onto a canvas, one after another. `drawLayer` moves the origin to the
 * layer's corner, and `drawContent` then draws a shape, a text, an emoji or a group, whose parts
 * come back to `drawLayer` with the group's box as their room. A layer with an effect is first
 * drawn on a blank canvas of its own and then blended in. Cairo's state is shared along the way,
 * so what a layer changes is put back by the save and restore around it.
 */
#include "tools/art/Painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/art/Lettering.h"
#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"

namespace art {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

constexpr std::string_view kPlacingOptions =
    "at size inset turn opacity blend blur tint outline edge glow shadow spread drop";
constexpr std::string_view kInkOptions = "fill angle stroke line";
// Any of these calls for a canvas of the layer's own. `edge`, `spread` and `drop` are missing
// because they only adjust another effect.
constexpr std::string_view kEffects[] = {"opacity", "blend", "blur",  "tint",
                                         "outline", "glow",  "shadow"};
constexpr std::string_view kFlags[] = {"flip", "radial", "stand"};
constexpr std::pair<std::string_view, cairo_operator_t> kBlends[] = {
    {"over", CAIRO_OPERATOR_OVER},       {"atop", CAIRO_OPERATOR_ATOP},
    {"under", CAIRO_OPERATOR_DEST_OVER}, {"erase", CAIRO_OPERATOR_DEST_OUT},
    {"keep", CAIRO_OPERATOR_DEST_IN},    {"add", CAIRO_OPERATOR_ADD},
};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// Pixels or a percentage of `whole`; negative pixels count back from it.
double length(std::string_view text, double whole) {
  // Of 200, "25%" is 50 and "-10" is 190. A negative percentage does not count back: "-10%" is
  // -20.
  if (text.ends_with('%')) return toNumber(text.substr(0, text.size() - 1)) * whole / 100;
  const double pixels = toNumber(text);
  return pixels < 0 ? whole + pixels : pixels;
}

Extent lengths(std::string_view text, char separator, Extent whole) {
  // A single value serves both directions, since it is the front and the back piece at once.
  const auto both = split(text, separator);
  return {length(both.front(), whole.width), length(both.back(), whole.height)};
}

Pattern emptyGradient(const Clause& layer, Extent size, bool radial) {
  const double x = size.width / 2, y = size.height / 2;
  if (radial) {
    // A unit circle around (1, 1), stretched to the box by the matrix, which maps from the box to
    // the pattern. In a 200 by 100 box the point (200, 50) becomes (2, 1), just on the rim.
    Pattern pattern(cairo_pattern_create_radial(1, 1, 0, 1, 1, 1), cairo_pattern_destroy);
    cairo_matrix_t toUnitCircle;
    cairo_matrix_init_scale(&toUnitCircle, 1 / x, 1 / y);
    cairo_pattern_set_matrix(pattern.get(), &toUnitCircle);
    return pattern;
  }
  // With y down, the default of 90 degrees runs from the top edge to the bottom edge.
  const double angle = radians(layer.number("angle", 90));
  const double dx = x * std::cos(angle), dy = y * std::sin(angle);
  return {cairo_pattern_create_linear(x - dx, y - dy, x + dx, y + dy), cairo_pattern_destroy};
}

void useColour(cairo_t* pen, std::string_view hex) {
  const Rgba colour = Rgba::fromHex(hex);
  cairo_set_source_rgba(pen, colour.red, colour.green, colour.blue, colour.alpha);
}

/// The colour or the gradient of that option.
void useInk(cairo_t* pen, const Clause& layer, std::string_view key, Extent size) {
  const auto stops = split(layer.text(key, "#ffffff"), ',');
  // Returning here for one colour also keeps the step below from dividing by zero.
  if (stops.size() == 1) return useColour(pen, stops.front());
  const Pattern gradient = emptyGradient(layer, size, key == "fill" && layer.hasWord("radial"));
  const double step = 1 / static_cast<double>(stops.size() - 1);
  for (int i = 0; i < std::ssize(stops); ++i) {
    const auto stop = split(stops[i], '@');
    const auto [red, green, blue, alpha] = Rgba::fromHex(stop.front());
    // A stop without "@" goes by its place in the list: "#f00,#0f0@25,#00f" puts the stops at 0,
    // 0.25 and 1.
    const double offset = stop.size() > 1 ? toNumber(stop[1]) / 100 : i * step;
    cairo_pattern_add_color_stop_rgba(gradient.get(), offset, red, green, blue, alpha);
  }
  // Cairo takes its own reference, so the gradient may be released on return.
  cairo_set_source(pen, gradient.get());
}

double lineWidth(const Clause& layer) { return layer.has("stroke") ? layer.number("line", 2) : 0; }

void strokePath(cairo_t* pen, const Clause& layer, Extent size, double width) {
  if (width <= 0) return;
  useInk(pen, layer, "stroke", size);
  cairo_set_line_width(pen, width);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
  // Keeps the path, because `drawText` still has to fill it.
  cairo_stroke_preserve(pen);
}

/// The stroke stays within the layer's box.
void drawShape(cairo_t* pen, const Shape& shape, const Clause& layer, Extent size) {
  const double line = lineWidth(layer);
  const Extent inner{size.width - line, size.height - line};
  if (inner.width <= 0 || inner.height <= 0) return;
  // A stroke lies half on each side of its path. In a box 100 wide with a line of 4, the path is
  // 96 wide and starts at 2, so the stroke runs from 0 to 100.
  cairo_translate(pen, line / 2, line / 2);
  shape.trace(pen, inner, layer);
  // A layer with neither option is filled, in white; one with only a stroke stays hollow.
  if (layer.has("fill") || !layer.has("stroke")) {
    useInk(pen, layer, "fill", inner);
    cairo_fill_preserve(pen);
  }
  strokePath(pen, layer, inner, line);
  // The path is not part of what `cairo_restore` resets, so it would leak into the next layer.
  cairo_new_path(pen);
}

/// Without `pt` the letters fill the box. The stroke lies around them.
void drawText(cairo_t* pen, const Clause& layer, Extent size) {
  // Any size would do without `pt`, as the ink is then scaled to the box.
  constexpr double kSizeToScale = 100;
  const Lettering lettering(replaceAll(layer.word(1, "the text"), "\\n", "\n"),
                            layer.text("font", Lettering::kCaptionFont),
                            layer.number("pt", kSizeToScale));
  // With `pt` the box is that of the lines, not of the ink, so "a" and "g" drawn in equal boxes
  // share a baseline.
  const Box box = layer.has("pt") ? lettering.lines() : lettering.ink();
  const double line = lineWidth(layer);
  if (box.width <= 0 || box.height <= 0) return;
  // With `pt` the text only shrinks, and only to fit the width: 380 pixels in a box of 200 with a
  // line of 5 get the scale 190 / 380 = 0.5.
  const double scale = std::min((size.width - 2 * line) / box.width,
                                layer.has("pt") ? 1 : (size.height - 2 * line) / box.height);
  if (scale <= 0) return;
  const Extent scaled{box.width * scale, box.height * scale};
  cairo_translate(pen, (size.width - scaled.width) / 2, (size.height - scaled.height) / 2);
  cairo_save(pen);
  cairo_scale(pen, scale, scale);
  cairo_move_to(pen, -box.x, -box.y);
  lettering.trace(pen);
  // Drops the scale but keeps the traced path, so the line width and the gradients are measured in
  // the layer's own pixels.
  cairo_restore(pen);
  // Drawn twice as wide and before the fill, which then covers the inner half.
  strokePath(pen, layer, scaled, 2 * line);
  useInk(pen, layer, "fill", scaled);
  cairo_fill(pen);
}

/// As large as fits the box: in its middle, or standing on its lower edge.
void drawEmoji(cairo_t* pen, const Clause& layer, Extent size) {
  const Canvas glyph = Lettering::emoji(layer.word(1, "the emoji"));
  const Box ink = glyph.ink();
  // A blank glyph would divide by zero below.
  if (ink.width == 0) throw Mistake("the emoji is blank");
  const double scale = std::min(size.width / ink.width, size.height / ink.height);
  const double spare = size.height - ink.height * scale;
  cairo_translate(pen, (size.width - ink.width * scale) / 2,
                  layer.hasWord("stand") ? spare : spare / 2);
  cairo_scale(pen, scale, scale);
  cairo_set_source_surface(pen, glyph.surface(), -ink.x, -ink.y);
  // The filter belongs to the source pattern, so it has to follow the call that sets the source.
  if (scale > 1) cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BEST);
  cairo_paint(pen);
}

void drawLayer(Canvas& canvas, const Clause& layer, Extent room);

void drawContent(Canvas& canvas, const Clause& layer, Extent size) {
  const std::string& kind = layer.words.front();
  if (kind == "group") {
    // Each kind names its own options, so a misspelt one is reported and not ignored.
    layer.allowOnly(kPlacingOptions);
    for (const Clause& part : layer.parts) drawLayer(canvas, part, size);
  } else if (kind == "emoji") {
    layer.allowOnly(kPlacingOptions);
    drawEmoji(canvas, layer, size);
  } else if (kind == "text") {
    layer.allowOnly(fmt::format("pt font {} {}", kInkOptions, kPlacingOptions));
    drawText(canvas, layer, size);
  } else if (const Shape* shape = Shape::find(kind)) {
    layer.allowOnly(fmt::format("{} {} {}", shape->options, kInkOptions, kPlacingOptions));
    drawShape(canvas, *shape, layer, size);
  } else {
    throw Mistake(fmt::format("unknown shape or macro \"{}\"", kind));
  }
}

/// Puts the figure's silhouette behind it: grown by `edge`, blurred by `spread`, lowered by `drop`.
void putBehind(Canvas& figure, std::string_view colour, double edge, double spread, double drop) {
  constexpr int kDirections = 16;
  Canvas silhouette = figure.blank();
  // The blank canvas has the figure's coordinates, but the offsets here are in canvas pixels.
  cairo_identity_matrix(silhouette);
  // Sixteen copies shifted round a circle together cover the figure grown by `edge`; without an
  // edge one copy will do.
  for (int i = 0; i < (edge > 0 ? kDirections : 1); ++i) {
    const double angle = radians(360.0 * i / kDirections);
    silhouette.paste(figure, edge * std::cos(angle), edge * std::sin(angle) + drop);
  }
  silhouette.blur(spread);
  cairo_set_operator(figure, CAIRO_OPERATOR_DEST_OVER);
  useColour(figure, colour);
  // Only the silhouette's alpha counts in a mask, so the figure's own colours do not show. The
  // figure must have the identity matrix by now.
  cairo_mask_surface(figure, silhouette.surface(), 0, 0);
}

cairo_operator_t blendOf(const Clause& layer) {
  const std::string name = layer.text("blend", "over");
  for (const auto& [known, blend] : kBlends) {
    if (name == known) return blend;
  }
  throw Mistake(fmt::format("unknown blend \"{}\"", name));
}

void drawWithEffects(Canvas& canvas, const Clause& layer, Extent size) {
  Canvas figure = canvas.blank();
  // Undoes the moves of the content, so that a tint's gradient below spans the layer's box.
  cairo_save(figure);
  drawContent(figure, layer, size);
  cairo_restore(figure);
  if (layer.has("tint")) {
    // Paints only where the figure already has pixels.
    cairo_set_operator(figure, CAIRO_OPERATOR_ATOP);
    useInk(figure, layer, "tint", size);
    cairo_paint(figure);
  }
  // From here on everything is in canvas pixels, so the shadow of a turned layer still falls
  // straight down.
  cairo_identity_matrix(figure);
  figure.blur(layer.number("blur", 0));
  // The order matters: each call takes the figure as it is by then, so the glow surrounds the
  // outline and the shadow includes both.
  if (layer.has("outline")) putBehind(figure, layer.text("outline"), layer.number("edge", 2), 0, 0);
  if (layer.has("glow")) putBehind(figure, layer.text("glow"), 1, layer.number("spread", 8), 0);
  if (layer.has("shadow")) {
    putBehind(figure, layer.text("shadow"), 0, layer.number("spread", 3), layer.number("drop", 2));
  }
  cairo_identity_matrix(canvas);
  // The blend covers the whole canvas, so "keep" also clears what lies outside the figure.
  // `drawLayer` restores the operator and the matrix.
  cairo_set_operator(canvas, blendOf(layer));
  cairo_set_source_surface(canvas, figure.surface(), 0, 0);
  // Fades the finished figure as one, so the overlapping parts of a group do not show through each
  // other.
  cairo_paint_with_alpha(canvas, layer.number("opacity", 100) / 100);
}

void checkFlags(const Clause& layer) {
  const std::string& kind = layer.words.front();
  // These kinds take a word of their own after the name, such as the text, so their flags start
  // one place later.
  const size_t first = kind == "text" || kind == "emoji" || kind == "path" ? 2 : 1;
  for (size_t i = first; i < layer.words.size(); ++i) {
    if (std::ranges::find(kFlags, layer.words[i]) == std::end(kFlags)) {
      throw Mistake(fmt::format("\"{}\" has a stray word \"{}\"", kind, layer.words[i]));
    }
  }
}

void drawLayer(Canvas& canvas, const Clause& layer, Extent room) {
  checkFlags(layer);
  const Extent centre = lengths(layer.text("at", "50%"), ',', room);
  const Extent outer = lengths(layer.text("size", "100%"), 'x', room);
  const double inset = layer.number("inset", 0);
  const Extent size{outer.width - 2 * inset, outer.height - 2 * inset};
  // An inset that uses up the box leaves nothing to draw, which is no mistake.
  if (size.width <= 0 || size.height <= 0) return;

  cairo_save(canvas);
  // Cairo applies these to the drawing in reverse: the corner offset comes first, so the flip and
  // the turn go round the layer's centre. A 100 by 50 layer in the middle of 200 by 100 gets its
  // corner at (50, 25).
  cairo_translate(canvas, centre.width, centre.height);
  cairo_rotate(canvas, radians(layer.number("turn", 0)));
  if (layer.hasWord("flip")) cairo_scale(canvas, -1, 1);
  cairo_translate(canvas, -size.width / 2, -size.height / 2);
  if (std::ranges::any_of(kEffects, [&](std::string_view key) { return layer.has(key); })) {
    drawWithEffects(canvas, layer, size);
  } else {
    drawContent(canvas, layer, size);
  }
  cairo_restore(canvas);
}

}  // namespace

Canvas paint(Extent size, std::span<const Clause> layers) {
  Canvas canvas(size);
  // The outermost layers have the whole canvas as their room.
  for (const Clause& layer : layers) drawLayer(canvas, layer, size);
  return canvas;
}

}  // namespace art
