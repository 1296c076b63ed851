/*
 * Turns a manifest entry into a job, choosing the maker by the first word of its head. `jobFor`
 * then adds what all kinds share: the place, and a recipe that describes the whole entry. A
 * picture's path is checked at once, while its size and layers are looked at only when the job
 * runs.
 */
#include "tools/art/Kinds.h"

#include <fmt/core.h>

#include "tools/art/Painter.h"

namespace art {
namespace {

Job pictureJob(const Entry& entry) {
  return {.outputs = {pathOf(entry)}, .make = [entry] {
            const Extent size = Extent::parse(entry.head.word(2, "the size"));
            return std::vector{paint(size, entry.body).encode(pathOf(entry))};
          }};
}

constexpr std::pair<std::string_view, Job (*)(const Entry&)> kKinds[] = {
    {"picture", pictureJob}, {"sheet", sheetJob},       {"font", bitmapFontJob},
    {"strip", stripJob},     {"typeface", typefaceJob}, {"sound", soundJob},
};

Job jobOfKind(const Entry& entry, const std::filesystem::path& templates) {
  const std::string& kind = entry.head.word(0, "the kind of file");
  // Stands outside the table because its maker also takes the templates' folder.
  if (kind == "armature") return armatureJob(entry, templates);
  for (const auto& [known, job] : kKinds) {
    if (kind == known) return job(entry);
  }
  throw Mistake(fmt::format("\"{}\" is neither a picture's path nor a kind of file", kind));
}

}  // namespace

Job jobFor(const Entry& entry, const std::filesystem::path& templates) {
  Job job = jobOfKind(entry, templates);
  job.place = entry.place;
  // Appends, so that whatever the kind's own maker put into the recipe still counts.
  job.recipe += entry.head.describe();
  for (const Clause& clause : entry.body) job.recipe += clause.describe();
  return job;
}

std::string pathOf(const Entry& entry) {
  const std::string& given = entry.head.word(1, "the path");
  // Normalising gathers any ".." that leads out of the folder at the front, as "art/../../x.png"
  // becomes "../x.png", so looking at the first part is enough.
  const auto path = std::filesystem::path(given).lexically_normal();
  // The extension is tested before `begin` is read, because an empty path has no first part. A "{"
  // left over means a placeholder that no family filled in.
  if (path.is_absolute() || !path.has_extension() || *path.begin() == ".." ||
      given.find('{') != std::string::npos) {
    throw Mistake(fmt::format("\"{}\" is not a file in the content folder", given));
  }
  return path;
}

std::string pathOf(const Entry& entry, std::string_view extension) {
  return std::filesystem::path(pathOf(entry)).replace_extension(extension);
}

std::string stemOf(const Entry& entry) { return std::filesystem::path(pathOf(entry)).stem(); }

}  // namespace art
