/*
 * Keeps the skeletons of loaded armature files in one list, newest first, and finds them by file
 * or by name. Lookups within a file, `load` and `hold` go through `loaded`, which reads a file
 * only when the list lacks it. Skeletons are shared, so dropping a file from the list leaves those
 * in use alive. A lookup that fails gives a placeholder, never null.
 */
#include "engine/armature/ArmatureStore.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Content.h"
#include "engine/Director.h"
#include "engine/armature/Skeleton.h"

namespace engine::ArmatureStore {
namespace {

using SkeletonPtr = std::shared_ptr<const Skeleton>;

struct LoadedFile {
  std::string path;
  /// None when the file is damaged.
  std::vector<SkeletonPtr> skeletons;
  /// What `hold` handed out: the skeletons once more.
  std::weak_ptr<const std::vector<SkeletonPtr>> holder;

  SkeletonPtr find(std::string_view name) const {
    const auto found = std::ranges::find(skeletons, name, &Skeleton::name);
    return found == skeletons.end() ? nullptr : *found;
  }
};

/// The newest first.
std::vector<LoadedFile>& files() {
  static std::vector<LoadedFile> loaded = [] {
    // Registered once, when the list is first asked for. A file that was never held has an expired
    // holder too, so a purge drops it.
    Content::onPurge([] {
      std::erase_if(files(), [](const LoadedFile& file) { return file.holder.expired(); });
    });
    return std::vector<LoadedFile>();
  }();
  return loaded;
}

LoadedFile& loaded(std::string_view file) {
  const auto known = std::ranges::find(files(), file, &LoadedFile::path);
  if (known != files().end()) return *known;
  LoadedFile fresh{std::string(file)};
  // A damaged file gives no skeletons but is entered all the same, so later lookups neither read
  // nor report it again while it is listed.
  for (Skeleton& skeleton : Skeleton::readFile(file)) {
    fresh.skeletons.push_back(std::make_shared<const Skeleton>(std::move(skeleton)));
  }
  // The reference holds only until the list next changes, since inserting or erasing moves the
  // entries.
  return *files().insert(files().begin(), std::move(fresh));
}

/// A file is named after its armature, so the damaged file's report has already told of this one.
bool isInDamagedFile(std::string_view name) {
  return std::ranges::any_of(files(), [&](const LoadedFile& file) {
    // "figures/hero.json" gives "hero". Without a slash, `rfind` gives npos, and adding 1 wraps to
    // 0, which keeps the whole path.
    const std::string_view fileName = std::string_view(file.path).substr(file.path.rfind('/') + 1);
    return file.skeletons.empty() && fileName.substr(0, fileName.rfind('.')) == name;
  });
}

}  // namespace

SkeletonPtr placeholder() {
  // The origin is the middle of the box's bottom edge. The movement lasts half a second, so
  // whoever waits for its end is called back.
  return std::make_shared<const Skeleton>(Skeleton{
      .box = {{-32, 0}, {64, 64}}, .movements = {{"placeholder", 0.5f}}, .isPlaceholder = true});
}

void load(std::string_view file) { loaded(file); }

std::shared_ptr<const void> hold(std::string_view file) {
  LoadedFile& source = loaded(file);
  // Holders of one file share one object, and the store keeps only a weak pointer to it, so the
  // file becomes purgeable once the last of them is gone.
  if (auto holder = source.holder.lock()) return holder;
  auto holder = std::make_shared<const std::vector<SkeletonPtr>>(source.skeletons);
  source.holder = holder;
  return holder;
}

void loadAsync(std::string_view file, std::function<void()> done) {
  // The name is copied because the view may no longer be valid when the posted work runs.
  Director::instance()->post([file = std::string(file), done = std::move(done)] {
    load(file);
    if (done) done();
  });
}

void unload(std::string_view file) {
  std::erase_if(files(), [&](const LoadedFile& each) { return each.path == file; });
}

void unloadAll() { files().clear(); }

bool isLoaded(std::string_view file) {
  return std::ranges::find(files(), file, &LoadedFile::path) != files().end();
}

SkeletonPtr find(std::string_view name) {
  for (const LoadedFile& file : files()) {
    if (SkeletonPtr skeleton = file.find(name)) return skeleton;
  }
  if (!isInDamagedFile(name)) Content::report(name, "no loaded file has this armature");
  return placeholder();
}

SkeletonPtr find(std::string_view file, std::string_view name) {
  const LoadedFile& source = loaded(file);
  // No report here: reading the file has already made one.
  if (source.skeletons.empty()) return placeholder();
  if (name.empty()) return source.skeletons.front();
  if (SkeletonPtr skeleton = source.find(name)) return skeleton;
  Content::report(file, fmt::format("has no armature \"{}\"", name));
  return placeholder();
}

}  // namespace engine::ArmatureStore
