#include "platform/WebAddress.h"

#include <algorithm>
#include <cctype>

bool isWebAddress(std::string_view address) {
  const auto hasScheme = [address](std::string_view scheme) {
    return std::ranges::equal(address.substr(0, scheme.size()), scheme,
                              [](unsigned char c, char lower) { return std::tolower(c) == lower; });
  };
  return hasScheme("http://") || hasScheme("https://");
}
