/*
 * Turns an XML property list into a tree of values. `load` finds the dictionary under the root
 * element and `readValue` calls itself for each value inside; lookups and number conversions then
 * work on the finished tree, and answer with something empty or a fallback where nothing fits.
 */
#include "engine/draw/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/Content.h"
#include "engine/Files.h"

namespace engine {
namespace {

/// Far beyond any real value, and small enough for any arithmetic on it to stay finite.
constexpr float kLargestNumber = 1e6f;

PropertyList readValue(const tinyxml2::XMLElement& element, std::string key) {
  PropertyList value{std::move(key), element.GetText() ? element.GetText() : ""};
  // The element's name is the value here, so it becomes the text that `isTrue` compares.
  if (std::string_view(element.Name()) == "true") value.text = "true";
  std::string itemKey;
  for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (std::string_view(child->Name()) == "key") {
      itemKey = child->GetText() ? child->GetText() : "";
    } else {
      // Taking the key also empties it, so that an array's items get none.
      value.items.push_back(readValue(*child, std::exchange(itemKey, {})));
    }
  }
  return value;
}

}  // namespace

std::optional<PropertyList> PropertyList::load(std::string_view file) {
  const auto bytes = Files::read(file);
  tinyxml2::XMLDocument document;
  if (bytes && document.Parse(bytes->data(), bytes->size()) == tinyxml2::XML_SUCCESS) {
    auto root = tinyxml2::XMLHandle(document).FirstChildElement().FirstChildElement("dict");
    if (const auto* dict = root.ToElement()) return readValue(*dict, {});
  }
  Content::report(file, bytes ? "damaged property list" : "missing property list");
  return std::nullopt;
}

const PropertyList& PropertyList::operator[](std::string_view itemKey) const {
  // Static, so that the reference outlives the call and lookups can be chained through absent
  // keys.
  static const PropertyList absent;
  const auto item = std::ranges::find(items, itemKey, &PropertyList::key);
  return item == items.end() ? absent : *item;
}

std::vector<float> PropertyList::numbers() const {
  std::vector<float> values;
  std::istringstream stream(text);
  // Stops at the first thing that is no number: "3 4 x 5" gives 3 and 4.
  for (float value = 0; stream >> value;) {
    values.push_back(std::clamp(value, -kLargestNumber, kLargestNumber));
  }
  return values;
}

float PropertyList::numberOr(float fallback) const {
  const std::vector<float> values = numbers();
  return values.empty() ? fallback : values.front();
}

}  // namespace engine
