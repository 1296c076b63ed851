// A sprite sheet is the same layers drawn once for each frame, with their tweens advanced.

#include <fmt/core.h>

#include <cmath>

#include "tools/art/Kinds.h"
#include "tools/art/Painter.h"

namespace art {
namespace {

constexpr int kMostFrames = 64;
/// Keeps a frame from bleeding into its neighbour when it is scaled.
constexpr double kGutter = 2;

// The frames fill a nearly square grid row by row. Eight frames need 3 columns, so frame 5 is the
// last in the second row; with cells of 64 by 64 its corner is at 132, 66.
struct Sheet {
  explicit Sheet(const Entry& entry)
      : namePattern(entry.head.text("names", stemOf(entry) + "%d.png")),
        cell(Extent::parse(entry.head.word(2, "the size of a frame"))),
        frames(entry.head.count("frames", 8, 1, kMostFrames)),
        columns(static_cast<int>(std::ceil(std::sqrt(frames)))) {}

  // Frames count from 0 in the code but from 1 in the names. Both property lists take their names
  // from here, so the animation refers to the keys of the frames file.
  std::string nameOf(int frame) const {
    return replaceAll(namePattern, "%d", std::to_string(frame + 1));
  }
  Box boxOf(int frame) const {
    const auto [row, column] = std::div(frame, columns);
    return {column * (cell.width + kGutter), row * (cell.height + kGutter), cell.width,
            cell.height};
  }

  std::string namePattern;
  Extent cell;
  // Has to be declared before the columns, as members are initialised in this order and the
  // columns are worked out from it.
  int frames;
  int columns;
};

std::string propertyList(std::string_view entries) {
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
      "version=\"1.0\"><dict>\n{}</dict></plist>\n",
      entries);
}

std::string framesFile(const Sheet& sheet) {
  std::string frames;
  for (int frame = 0; frame < sheet.frames; ++frame) {
    const Box box = sheet.boxOf(frame);
    frames += fmt::format("<key>{}</key><dict><key>rect</key><string>{} {} {} {}</string></dict>\n",
                          sheet.nameOf(frame), box.x, box.y, box.width, box.height);
  }
  return propertyList(fmt::format("<key>frames</key><dict>\n{}</dict>\n", frames));
}

std::string animationFile(const Sheet& sheet, const Entry& entry) {
  std::string frames;
  for (int frame = 0; frame < sheet.frames; ++frame) {
    frames += fmt::format("<string>{}</string>\n", sheet.nameOf(frame));
  }
  // The "seconds" option covers the whole run, so the default of 0.5 with 8 frames gives a delay
  // of 0.0625.
  return propertyList(
      fmt::format("<key>animations</key><dict><key>{}</key><dict>\n"
                  "<key>delay</key><real>{}</real>\n"
                  "<key>frames</key><array>\n{}</array>\n</dict></dict>\n",
                  entry.head.text("animation", pathOf(entry, "")),
                  entry.head.number("seconds", 0.5) / sheet.frames, frames));
}

std::string pictureFile(const Sheet& sheet, const Entry& entry) {
  // The end of the first row sets the width and the last frame's row the height, with no gutter
  // after either: 8 frames of 64 by 64 make 196 by 196.
  Canvas canvas({sheet.boxOf(sheet.columns - 1).x + sheet.cell.width,
                 sheet.boxOf(sheet.frames - 1).y + sheet.cell.height});
  for (int frame = 0; frame < sheet.frames; ++frame) {
    // Each frame shows the middle of its share of the time. Eight frames sample 0.0625, 0.1875 and
    // so on up to 0.9375, so neither 0 nor 1 is drawn.
    const Clause layers = Clause{.parts = entry.body}.tweened((frame + 0.5) / sheet.frames);
    const Box box = sheet.boxOf(frame);
    canvas.paste(paint(sheet.cell, layers.parts), box.x, box.y);
  }
  return canvas.encode(".png");
}

}  // namespace

Job sheetJob(const Entry& entry) {
  entry.head.allowOnly("frames names animation seconds");
  const Sheet sheet(entry);
  // The results of make follow the order of the outputs. It captures copies of the sheet and the
  // entry, so it can run after this call has returned.
  return {.outputs = {pathOf(entry), pathOf(entry, ".png"), pathOf(entry, ".animate.plist")},
          .make = [=] {
            return std::vector{framesFile(sheet), pictureFile(sheet, entry),
                               animationFile(sheet, entry)};
          }};
}

}  // namespace art
