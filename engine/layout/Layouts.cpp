/*
 * Turns layout files into live nodes and plays the animations that those files name. Loading,
 * playing, measuring and holding all go through blueprintOf(), so a file is parsed once and each
 * load builds fresh nodes from the shared blueprint. Animations are not part of the nodes: they
 * stay in the root's keys and are read again whenever one is played. The cache and the text source
 * are function statics, shared by all callers.
 */
#include "engine/layout/Layouts.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/Actions.h"
#include "engine/Content.h"
#include "engine/layout/NodeBuilder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

namespace engine::Layouts {
namespace {

constexpr Color kPlaceholderColor{255, 0, 255, 200};
constexpr Size kPlaceholderSize{240, 32};

// Empty until setTextSource() is called, and "@key" texts then show as written. Texts are looked
// up while nodes are built, so a new source reaches only layouts loaded after it.
TextSource& textSource() {
  static TextSource source;
  return source;
}

/// The parsed layouts. A purge forgets those that no screen holds ahead.
class BlueprintCache {
 public:
  BlueprintCache() {
    // A count of 1 is the cache's own share. Null entries count 0 and go too, so a failed file is
    // tried again after a purge.
    Content::onPurge([this] {
      std::erase_if(m_blueprints, [](const auto& entry) { return entry.second.use_count() <= 1; });
    });
  }

  /// Null for a file that cannot be used, which has been reported.
  const std::shared_ptr<const Blueprint>& get(std::string_view file) {
    // The entry goes in before loading, so a file that fails leaves a null behind and is neither
    // read nor reported again on the next call.
    const auto [entry, isNew] = m_blueprints.try_emplace(std::string(file));
    if (isNew) {
      if (auto blueprint = Blueprint::load(file)) {
        // Done once per parse rather than per copy built, and before the move below takes the
        // contents away.
        reportUnknownKeys(*blueprint, file);
        entry->second = std::make_shared<const Blueprint>(std::move(*blueprint));
      }
    }
    return entry->second;
  }

 private:
  std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> m_blueprints;
};

// The reference points into the cache, so it holds only until a purge drops the entry; copy the
// pointer to keep the blueprint longer.
const std::shared_ptr<const Blueprint>& blueprintOf(std::string_view file) {
  static BlueprintCache cache;
  return cache.get(file);
}

Widget* makePlaceholder(std::string_view caption) {
  Label* label = Label::create(caption);
  label->setMaxWidth(kPlaceholderSize.width);
  label->setPosition(kPlaceholderSize.center());
  Panel* panel = Panel::create(kPlaceholderSize);
  panel->setFill(kPlaceholderColor);
  panel->addChild(label);
  return panel;
}

/// What an animation changes of a node.
struct Pose {
  Vec2 move;
  float scale = 1;
  float rotation = 0;
  float opacity = 255;

  // Values that the key leaves out carry over from this pose: a key with only "scale" keeps the
  // move, rotation and opacity reached so far.
  Pose with(const Json& key) const {
    return {{key["move"][0].number(move.x), key["move"][1].number(move.y)},
            key["scale"].number(scale),
            key["rotation"].number(rotation),
            key["opacity"].number(opacity)};
  }
};

// Moves are offsets from `home`: with home (100, 50) and moves (0, 0) to (20, 0), t = 0.5 puts the
// node at (110, 50).
ActionPtr blend(float duration, Vec2 home, Pose from, Pose to) {
  return act::tween(duration, [=](Node& node, float t) {
    node.setPosition(home + from.move + (to.move - from.move) * t);
    node.setScale(std::lerp(from.scale, to.scale, t));
    node.setRotation(std::lerp(from.rotation, to.rotation, t));
    node.setOpacity(static_cast<int>(std::lerp(from.opacity, to.opacity, t)));
  });
}

void playTrack(Node& node, const Json& track) {
  const Vec2 home = node.position();
  const Pose atRest{{}, node.scale().x, node.rotation(), static_cast<float>(node.opacity())};
  Pose pose = atRest.with(track["keys"][0]);
  // The first pose shows before the first frame has run.
  blend(0, home, pose, pose)->advance(node, 0);

  float time = 0;
  std::vector<ActionPtr> steps;
  // Each `t` counts from the start of the track, so a step lasts the difference to the key before:
  // keys at 0.5 and 2 give steps of 0.5 and 1.5. The first step blends the first pose into itself
  // and so merely holds it. Keys must stand in rising order of `t`.
  for (const Json& key : track["keys"].items()) {
    const Pose next = pose.with(key);
    steps.push_back(blend(key["t"].number() - time, home, pose, next));
    time = key["t"].number();
    pose = next;
  }
  const ActionPtr once = act::sequence(std::move(steps));
  node.runAction(track["loop"].flag(false) ? act::forever(once) : once);
}

}  // namespace

Node* loadScene(std::string_view file) {
  const auto& blueprint = blueprintOf(file);
  return blueprint ? buildNodes(*blueprint, file, textSource()) : makePlaceholder(file);
}

Widget* load(std::string_view file) {
  // An unusable file arrives here as a placeholder, which is a widget, so it passes the cast and
  // gets no second report.
  if (auto* root = dynamic_cast<Widget*>(loadScene(file))) return root;
  Content::report(file, "the root is not a widget");
  return makePlaceholder(file);
}

void playAnimation(Node& root, std::string_view file, std::string_view animation) {
  const auto& blueprint = blueprintOf(file);
  if (!blueprint) return;
  const Json& tracks = blueprint->keys["animations"][animation];
  if (!tracks) Content::report(file, fmt::format("there is no animation \"{}\"", animation));
  for (const Json& track : tracks.items()) {
    playTrack(require<Node>(root, file, track["node"].text()), track);
  }
}

// Looping is ignored and a missing animation is not reported, unlike in playAnimation().
float animationLength(std::string_view file, std::string_view animation) {
  const auto& blueprint = blueprintOf(file);
  if (!blueprint) return 0;
  float length = 0;
  for (const Json& track : blueprint->keys["animations"][animation].items()) {
    for (const Json& key : track["keys"].items()) {
      length = std::max(length, static_cast<float>(key["t"].number()));
    }
  }
  return length;
}

// The copy raises the use count above 1, which is what spares the entry in a purge.
std::shared_ptr<const Blueprint> hold(std::string_view file) { return blueprintOf(file); }

void setTextSource(TextSource source) { textSource() = std::move(source); }

void standIn(Node& root, std::string_view file, std::string_view name, Node& standIn) {
  // A file that could not be read has had its one report.
  if (blueprintOf(file)) {
    Content::report(file, fmt::format("there is no \"{}\" of the kind needed", name));
  }
  // Behind its siblings, so that it is found before a namesake of the wrong kind.
  constexpr int kFirst = -1000;
  standIn.setName(name);
  standIn.addChild(makePlaceholder(name));
  root.addChild(&standIn, kFirst);
}

}  // namespace engine::Layouts
