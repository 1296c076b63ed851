#pragma once

#include <string_view>

/// Whether the address is an http or https one, the only kinds that are handed on.
bool isWebAddress(std::string_view address);
