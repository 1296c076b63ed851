#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Stands in for the device's key store: one random key an installation, in a file that only its
/// owner can read.
namespace KeyStore {

using Key = std::array<unsigned char, 32>;

constexpr std::string_view kFileName = "password.key";

/// The key kept in the folder (which ends with a separator), made on first use. Nothing when it
/// cannot be stored.
std::optional<Key> passwordKey(const std::string& folder);

}  // namespace KeyStore
