#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

struct Skeleton;

/// The armature files that are loaded. `Content::purgeCaches` unloads all but those that are held;
/// live armatures keep what they use.
namespace ArmatureStore {

/// Does nothing for a file that is loaded. A missing or damaged one is reported.
void load(std::string_view file);
/// Loads the file, which then stays loaded through purges for as long as the result lives. It also
/// holds the armatures, and with them their pictures, should the file be unloaded.
std::shared_ptr<const void> hold(std::string_view file);
/// Loads the file at the start of the next frame and then calls `done`, once, even if that failed.
void loadAsync(std::string_view file, std::function<void()> done);
void unload(std::string_view file);
void unloadAll();
bool isLoaded(std::string_view file);

/// The armature of that name in the newest file that has one; else the placeholder, with a report.
std::shared_ptr<const Skeleton> find(std::string_view name);
/// The same within one file, which is loaded first. An empty name stands for its first armature.
std::shared_ptr<const Skeleton> find(std::string_view file, std::string_view name);
/// What stands in for a missing armature: a box that completes every movement.
std::shared_ptr<const Skeleton> placeholder();

}  // namespace ArmatureStore
}  // namespace engine
