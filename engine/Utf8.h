#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text. Each malformed one becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
