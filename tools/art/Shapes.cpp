/*
 * Adds the outlines of layers to a cairo path. A lookup by name yields an entry of a constant
 * table, whose function takes the pen, the size of the box and the layer's clause, and reads its
 * options from that clause. The functions only build the path and leave filling and stroking to
 * others. Stars, polygons and starry specks share one corner routine, while the landscapes and
 * specks take their random numbers from a generator seeded by the layer.
 */
#include "tools/art/Shapes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kMostParts = 2000;

/// The same numbers for the same `seed` option, with any standard library.
class Dice {
 public:
  explicit Dice(const Clause& layer) : m_engine(layer.count("seed", 1, 0, 100000)) {}
  double between(double low, double high) {
    // The standard fixes the engine's output but not that of its distributions, hence the division
    // by hand. Each call uses up one number, so adding or reordering calls changes the pictures of
    // existing seeds.
    return std::lerp(low, high, static_cast<double>(m_engine()) / std::mt19937::max());
  }

 private:
  std::mt19937 m_engine;
};

/// To the point at that part of a turn, clockwise from straight up.
void lineAround(cairo_t* pen, double x, double y, double radius, double turn) {
  cairo_line_to(pen, x + radius * std::sin(turn * kTurn), y - radius * std::cos(turn * kTurn));
}

void addStar(cairo_t* pen, double x, double y, double radius, int points, double inner) {
  cairo_new_sub_path(pen);
  // Even corners lie on the radius, odd ones on the inner ring. With 5 points, corner 1 is at 0.1
  // of a turn, 36 degrees from the top.
  for (int i = 0; i < 2 * points; ++i) {
    lineAround(pen, x, y, i % 2 == 0 ? radius : radius * inner, 0.5 * i / points);
  }
  cairo_close_path(pen);
}

void closeAlongBottom(cairo_t* pen, Extent size) {
  cairo_line_to(pen, size.width, size.height);
  cairo_line_to(pen, 0, size.height);
  cairo_close_path(pen);
}

void traceBox(cairo_t* pen, Extent size, const Clause& layer) {
  // Half the shorter side is the limit, so that corners cannot overlap: r=15 in a box of 40 by 20
  // becomes 10. Cairo joins the four arcs with the straight sides.
  const double r = std::min({layer.number("r", 0), size.width / 2, size.height / 2});
  cairo_arc(pen, size.width - r, r, r, -kTurn / 4, 0);
  cairo_arc(pen, size.width - r, size.height - r, r, 0, kTurn / 4);
  cairo_arc(pen, r, size.height - r, r, kTurn / 4, kTurn / 2);
  cairo_arc(pen, r, r, r, kTurn / 2, kTurn * 3 / 4);
  cairo_close_path(pen);
}

void traceOval(cairo_t* pen, Extent size, const Clause& layer) {
  // A unit circle is stretched to the box. The restore undoes the scale but keeps the path, so a
  // later stroke is not stretched with it.
  cairo_save(pen);
  cairo_scale(pen, size.width / 2, size.height / 2);
  // Cairo counts angles from the right, hence the 90 degrees less: sweep=90 ends at 0, a quarter
  // turn after the top.
  cairo_arc(pen, 1, 1, 1, -kTurn / 4, (layer.number("sweep", 360) - 90) / 360 * kTurn);
  if (!layer.has("sweep")) cairo_close_path(pen);
  cairo_restore(pen);
}

void traceStar(cairo_t* pen, Extent size, const Clause& layer) {
  addStar(pen, size.width / 2, size.height / 2, std::min(size.width, size.height) / 2,
          layer.count("points", 5, 2, kMostParts), layer.number("inner", 50) / 100);
}

void tracePolygon(cairo_t* pen, Extent size, const Clause& layer) {
  // A polygon is a star whose inner corners lie on the middles of its sides, at cos(180/sides
  // degrees) of the radius: 0.866 for a hexagon.
  const int sides = layer.count("sides", 6, 3, kMostParts);
  addStar(pen, size.width / 2, size.height / 2, std::min(size.width, size.height) / 2, sides,
          std::cos(kTurn / 2 / sides));
}

/// Commands M, L, C and Z with points in percent of the box.
void tracePath(cairo_t* pen, Extent size, const Clause& layer) {
  char command = 'L';
  std::vector<double> p;
  for (std::string word : split(layer.word(1, "the path"), ' ')) {
    if (word.find_first_of("MLCZ") == 0) {
      command = word.front();
      word.erase(0, 1);
      // This drops the current point, so the next cairo_line_to starts there instead of drawing.
      // Further points after an M are joined by lines.
      if (command == 'M') cairo_new_sub_path(pen);
      if (command == 'Z') cairo_close_path(pen);
    }
    if (word.empty()) continue;
    const auto point = split(word, ',');
    if (point.size() != 2) throw Mistake(fmt::format("\"{}\" is not a point", word));
    p.push_back(toNumber(point[0]) * size.width / 100);
    p.push_back(toNumber(point[1]) * size.height / 100);
    // A curve waits for three points, six numbers. The command stays in force, so the next three
    // points continue with another curve.
    if (command == 'C' && p.size() < 6) continue;
    if (command == 'C') {
      cairo_curve_to(pen, p[0], p[1], p[2], p[3], p[4], p[5]);
    } else {
      cairo_line_to(pen, p[0], p[1]);
    }
    p.clear();
  }
}

void traceRays(cairo_t* pen, Extent size, const Clause& layer) {
  const int count = layer.count("count", 12, 1, kMostParts);
  const double x = size.width / 2, y = size.height / 2, reach = std::hypot(x, y);
  for (int i = 0; i < count; ++i) {
    cairo_move_to(pen, x, y);
    // A ray fills 0.44 of its share of the turn: with 12 rays, 6.6 degrees to either side of its
    // middle.
    lineAround(pen, x, y, reach, (i - 0.22) / count);
    lineAround(pen, x, y, reach, (i + 0.22) / count);
    cairo_close_path(pen);
  }
}

void traceHills(cairo_t* pen, Extent size, const Clause& layer) {
  Dice dice(layer);
  const int slopes = 2 * layer.count("count", 2, 1, kMostParts);
  const double step = size.width / slopes;
  const int firstCrest = dice.between(0, 1) < 0.5 ? 0 : 1;
  // Heights count down from the top, so the smaller range makes the crests. Each call rolls anew,
  // which is why the loop carries the last height along in y.
  const auto heightAt = [&](int i) {
    return size.height * (i % 2 == firstCrest ? dice.between(0, 0.15) : dice.between(0.2, 0.4));
  };
  double y = heightAt(0);
  cairo_move_to(pen, 0, y);
  for (int i = 1; i <= slopes; ++i) {
    const double next = heightAt(i), middle = (i - 0.5) * step;
    // Both control points are level with their own ends, so neighbouring slopes meet without a
    // kink.
    cairo_curve_to(pen, middle, y, middle, next, i * step, next);
    y = next;
  }
  closeAlongBottom(pen, size);
}

void tracePeaks(cairo_t* pen, Extent size, const Clause& layer) {
  Dice dice(layer);
  const int slopes = 2 * layer.count("count", 5, 1, kMostParts);
  for (int i = 0; i <= slopes; ++i) {
    // The ends stay on the box's edges. Two inner neighbours come at most 0.6 of a step closer, so
    // their order holds.
    const double shift = i == 0 || i == slopes ? 0 : dice.between(-0.3, 0.3);
    const double depth = i % 2 == 1 ? dice.between(0, 0.3) : dice.between(0.4, 0.65);
    cairo_line_to(pen, (i + shift) * size.width / slopes, depth * size.height);
  }
  closeAlongBottom(pen, size);
}

void traceSkyline(cairo_t* pen, Extent size, const Clause& layer) {
  Dice dice(layer);
  const int count = layer.count("count", 14, 1, kMostParts);
  const double step = size.width / count;
  for (int i = 0; i < count; ++i) {
    const double eaves = dice.between(0.25, 0.75) * size.height;
    // Rolls below zero, two in seven, give a flat roof. The eaves are at least 0.25 down and a
    // roof at most 0.25 high, so no ridge leaves the box.
    const double roof = std::max(0.0, dice.between(-0.1, 0.25)) * size.height;
    cairo_line_to(pen, i * step, eaves);
    cairo_line_to(pen, (i + 0.5) * step, eaves - roof);
    cairo_line_to(pen, (i + 1) * step, eaves);
  }
  closeAlongBottom(pen, size);
}

/// Dots, or stars with that many `points`, strewn over the box.
void traceSpecks(cairo_t* pen, Extent size, const Clause& layer) {
  Dice dice(layer);
  const int points = layer.count("points", 0, 0, kMostParts);
  for (int left = layer.count("count", 40, 1, kMostParts); left > 0; --left) {
    const double x = dice.between(0, size.width), y = dice.between(0, size.height);
    const double radius = layer.number("r", 2) * dice.between(0.35, 1);
    if (points > 0) {
      addStar(pen, x, y, radius, points, 0.28);
    } else {
      // Without a new sub-path cairo would draw a line from the previous dot to this one.
      cairo_new_sub_path(pen);
      cairo_arc(pen, x, y, radius, 0, kTurn);
    }
  }
}

// The second column has to name what the function reads, including "seed" where it makes a Dice.
constexpr Shape kShapes[] = {
    {"box", "r", traceBox},
    {"oval", "sweep", traceOval},
    {"star", "points inner", traceStar},
    {"polygon", "sides", tracePolygon},
    {"path", "", tracePath},
    {"rays", "count", traceRays},
    {"hills", "count seed", traceHills},
    {"peaks", "count seed", tracePeaks},
    {"skyline", "count seed", traceSkyline},
    {"specks", "count seed r points", traceSpecks},
};

}  // namespace

const Shape* Shape::find(std::string_view name) {
  const auto* found = std::ranges::find(kShapes, name, &Shape::name);
  return found == std::end(kShapes) ? nullptr : found;
}

}  // namespace art
