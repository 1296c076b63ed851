#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list (".plist"): a text, or the items of an array or a dictionary.
struct PropertyList {
  /// The root dictionary. A missing or damaged file is reported.
  static std::optional<PropertyList> load(std::string_view file);

  /// A value that is absent is empty.
  const PropertyList& operator[](std::string_view itemKey) const;
  /// The numbers in the text, as far as it holds nothing else but blanks.
  std::vector<float> numbers() const;
  float numberOr(float fallback) const;
  bool isTrue() const { return text == "true"; }

  /// Its key in the dictionary that holds it.
  std::string key;
  std::string text;
  /// In the order of the file.
  std::vector<PropertyList> items;
};

}  // namespace engine
