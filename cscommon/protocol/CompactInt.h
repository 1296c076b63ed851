#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The sync stream's integers are sign and magnitude in 1 to 10 bytes, lowest bits first. Bit 7 of a
// byte says that another follows, and bit 6 of the first is the sign. A blob is its length and then
// its bytes.

/// Appends the value in the fewest bytes that hold it.
void ut_pack_int(int64_t value, std::string& out);
void ut_pack_data(std::string_view blob, std::string& out);

/// Takes an integer off the front of `bytes`. Nothing, with `bytes` as it was, when the integer is
/// cut short or too long.
std::optional<int64_t> ut_unpack_int(std::string_view& bytes);

/// Takes a blob off the front of `bytes`. Nothing, with `bytes` as it was, when its length is
/// unreadable, negative, or more than what is left or than `capacity`.
std::optional<std::string_view> ut_unpack_data(std::string_view& bytes, size_t capacity);
