#pragma once

#include <string>
#include <string_view>

#include "platform/KeyStore.h"

/// The form in which a password is stored: encrypted, as Base64, behind a marker.
namespace PasswordSeal {

bool isSealed(std::string_view stored);

std::string seal(std::string_view password, const KeyStore::Key& key);

/// The password; empty when the text is damaged or was sealed with another key.
std::string unseal(std::string_view stored, const KeyStore::Key& key);

}  // namespace PasswordSeal
