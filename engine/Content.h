#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// What all kinds of content files have in common: their damage is reported, their caches purged.
namespace engine::Content {

/// Logs that a file is missing or damaged, the first time only. The caller goes on with a
/// placeholder.
void report(std::string_view path, std::string_view problem);
/// Every report so far, as "path: problem".
const std::vector<std::string>& reports();
void clearReports();

/// A cache adds the function that drops its entries. Live nodes keep what they use.
void onPurge(std::function<void()> purge);
/// Empties the caches of pictures, sprite frames, layouts and armatures.
void purgeCaches();

}  // namespace engine::Content
