#pragma once

#include <optional>
#include <string>

/// The whole of a regular file, by its path on disk: no search path applies.
std::optional<std::string> readDiskFile(const std::string& path);
