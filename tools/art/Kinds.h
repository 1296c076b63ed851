#pragma once

#include <filesystem>

#include "tools/art/Job.h"
#include "tools/art/Manifest.h"

// The kinds of manifest entry. Each turns an entry into the job that makes its files.

namespace art {

/// Any entry. `templates` is the folder of the armature templates.
Job jobFor(const Entry& entry, const std::filesystem::path& templates);

Job armatureJob(const Entry& entry, const std::filesystem::path& templates);
Job sheetJob(const Entry& entry);
Job bitmapFontJob(const Entry& entry);
Job stripJob(const Entry& entry);
Job typefaceJob(const Entry& entry);
Job soundJob(const Entry& entry);

/// The path that the entry names, or that path with another extension.
std::string pathOf(const Entry& entry);
std::string pathOf(const Entry& entry, std::string_view extension);
/// The last name in that path, without its extension.
std::string stemOf(const Entry& entry);

}  // namespace art
