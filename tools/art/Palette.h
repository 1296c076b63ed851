#pragma once

#include <map>
#include <string>
#include <string_view>

namespace art {

/// Each part runs from 0 to 1.
struct Rgba {
  /// "#rrggbb" or "#rrggbbaa".
  static Rgba fromHex(std::string_view hex);
  std::string toHex() const;

  double red = 0, green = 0, blue = 0, alpha = 1;
};

/// The named colours of the manifests.
class Palette {
 public:
  void define(const std::string& name, std::string_view colour);
  /// Spells out each colour of a list such as "gold+20,gold@40,#402000/50" in hex.
  std::string resolve(std::string_view colours) const;

 private:
  /// A name or a hex value, then any of +N (lighter), -N (darker) and /N (opacity), in percent.
  Rgba parse(std::string_view colour) const;

  std::map<std::string, Rgba, std::less<>> m_colours{{"white", {1, 1, 1}}, {"black", {0, 0, 0}}};
};

}  // namespace art
