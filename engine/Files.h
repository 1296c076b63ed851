#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where content is found and where the game may write. Safe to use from any thread.
///
/// A relative file name is tried under each search path in order; a relative search path is in turn
/// tried under each content root. The one search path at the start is "", the roots themselves.
namespace engine::Files {

/// For the host: the folders that hold the shipped content, the winning one first.
void setContentRoots(std::vector<std::string> roots);
/// For the host: the folder for the save file and downloads.
void setWritablePath(std::string_view folder);
/// Ends in a slash.
std::string writablePath();

std::vector<std::string> searchPaths();
/// A path that occurs twice keeps its first place.
void setSearchPaths(const std::vector<std::string>& paths);
void appendSearchPath(std::string_view path);
void prependSearchPath(std::string_view path);

/// The file system's path of the first file of that name.
std::optional<std::string> resolve(std::string_view name);
inline bool exists(std::string_view name) { return resolve(name).has_value(); }
std::optional<std::string> read(std::string_view name);

/// The name of a file that `file` refers to as `relative`: "a/b.json" and "c.png" give "a/c.png".
std::string beside(std::string_view file, std::string_view relative);

}  // namespace engine::Files
