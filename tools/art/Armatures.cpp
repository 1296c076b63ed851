// An armature is a template's bones and movements around one picture.

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "tools/art/Kinds.h"
#include "tools/art/Painter.h"

namespace art {
namespace {

using Json = rapidjson::Value;

// Marks are replaced in the raw text before it is parsed, so they work within strings and as bare
// numbers: at width 30, -{half-width} becomes -15.
std::string filledIn(std::string text, const Entry& entry, Extent size) {
  std::string root;
  // One step up for each folder in the output's path: "char/wolf.ExportJson" gives "../".
  for (auto depth = std::ranges::count(pathOf(entry), '/'); depth > 0; --depth) root += "../";
  const std::pair<std::string_view, std::string> values[] = {
      {"{name}", entry.head.text("name", stemOf(entry))},
      {"{image}", stemOf(entry) + ".bone.png"},
      {"{root}", root},
      {"{width}", fmt::format("{}", size.width)},
      {"{height}", fmt::format("{}", size.height)},
      {"{half-width}", fmt::format("{}", size.width / 2)},
      {"{half-height}", fmt::format("{}", size.height / 2)},
  };
  for (const auto& [mark, value] : values) text = replaceAll(std::move(text), mark, value);
  return text;
}

// Refuses a missing, mistyped or empty list, so callers may take element 0 unchecked.
Json& listAt(Json& object, const char* key) {
  if (!object.IsObject() || !object.HasMember(key) || !object[key].IsArray() ||
      object[key].Empty()) {
    throw Mistake(fmt::format("the template has no {}", key));
  }
  return object[key];
}

/// `wanted` lists "name" or "name:model". A name that the template lacks takes its first movement.
void chooseMovements(rapidjson::Document& document, std::string_view wanted) {
  auto& allocator = document.GetAllocator();
  Json& movements = listAt(listAt(document, "armatures")[0], "movements");
  Json chosen(rapidjson::kArrayType);
  for (const std::string& choice : split(wanted, ',')) {
    // "bite:nod" looks for "nod" and names the copy "bite". With no colon, front and back are the
    // same word, so "sleep" looks for itself and may fall back to the first movement. A model
    // named after a colon must exist.
    const auto names = split(choice, ':');
    const auto model = std::find_if(movements.Begin(), movements.End(), [&](const Json& each) {
      return each.IsObject() && each.HasMember("name") && each["name"] == names.back();
    });
    if (model == movements.End() && names.size() > 1) {
      throw Mistake(fmt::format("the template has no movement \"{}\"", names.back()));
    }
    // This is a deep copy, since PushBack moves its argument and one model may serve several
    // choices.
    Json movement(model == movements.End() ? movements[0] : *model, allocator);
    // Passing the allocator copies the characters, which must outlive `names`.
    movement["name"].SetString(names.front(), allocator);
    chosen.PushBack(movement, allocator);
  }
  movements = chosen;
}

std::string armatureFile(const std::string& model, const Entry& entry, Extent size) {
  rapidjson::Document document;
  // Templates may hold comments and trailing commas. Writing the parsed document out again leaves
  // plain JSON.
  document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(
      filledIn(model, entry, size));
  if (document.HasParseError()) {
    throw Mistake(fmt::format("in the template: {}", GetParseError_En(document.GetParseError())));
  }
  if (entry.head.has("movements")) chooseMovements(document, entry.head.text("movements"));
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return buffer.GetString();
}

}  // namespace

Job armatureJob(const Entry& entry, const std::filesystem::path& templates) {
  entry.head.allowOnly("name movements");
  const Extent size = Extent::parse(entry.head.word(2, "the size"));
  // The template is read now, not in `make`, because its text is part of the recipe: an edited
  // template changes the fingerprint.
  const std::string model = readFile(templates / (entry.head.word(3, "the template") + ".json"));
  // The lambda copies what it uses, since it runs after the manifest that owns the entry is gone.
  // Its results must stand in the order of `outputs`.
  return {.outputs = {pathOf(entry), pathOf(entry, ".bone.png")}, .recipe = model, .make = [=] {
            return std::vector{armatureFile(model, entry, size),
                               paint(size, entry.body).encode(".png")};
          }};
}

}  // namespace art
