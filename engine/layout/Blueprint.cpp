#include "engine/layout/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "engine/Content.h"

namespace engine {
namespace {

constexpr std::string_view kThemeFile = "theme/theme.json";
constexpr std::string_view kColorKeys[] = {"color", "fill", "textColor", "edgeColor"};

// Bounds for files that use themselves or repeat without measure.
constexpr int kDeepestNesting = 64;
constexpr int kDeepestStyle = 4;
constexpr int kMostNodes = 20000;

Json substituteInText(const std::string& text, const Json& parameters) {
  if (text.starts_with('{') && text.ends_with('}')) {
    // A parameter that stands alone keeps its type.
    if (const Json& value = parameters[text.substr(1, text.size() - 2)]) return value;
  }
  std::string result = text;
  std::string mark;
  for (const auto& [key, value] : parameters.members()) {
    mark.assign(1, '{').append(key).push_back('}');
    size_t at = result.find(mark);
    if (at == std::string::npos) continue;
    const std::string replacement = value.text();
    for (; at != std::string::npos; at = result.find(mark, at + replacement.size())) {
      result.replace(at, mark.size(), replacement);
    }
  }
  return Json(std::move(result));
}

/// Keeps the items or members up to `end` as they are, when the first of them changes.
template <class T>
void startChanging(std::optional<std::vector<T>>& changed, const std::vector<T>& items,
                   size_t end) {
  if (!changed) changed.emplace(items.begin(), items.begin() + static_cast<ptrdiff_t>(end));
}

/// The value with the parameters put in; nothing when it has no place for one, so that what is
/// left as it was stays shared.
std::optional<Json> substituted(const Json& value, const Json& parameters) {
  if (value.isText()) {
    const std::string text = value.text();
    if (text.find('{') == std::string::npos) return std::nullopt;
    return substituteInText(text, parameters);
  }
  if (value.isArray()) {
    const Json::Array& items = value.items();
    std::optional<Json::Array> changed;
    for (size_t i = 0; i < items.size(); ++i) {
      auto item = substituted(items[i], parameters);
      if (item) startChanging(changed, items, i);
      if (changed) changed->push_back(item ? std::move(*item) : items[i]);
    }
    if (!changed) return std::nullopt;
    return Json(std::move(*changed));
  }
  if (!value.isObject()) return std::nullopt;

  Json inner = parameters;
  if (value["each"]) {
    // A repetition inside another has counters of its own.
    for (const auto* counter : {"i", "n", "it"}) inner.take(counter);
  }
  const Json::Object& members = value.members();
  std::optional<Json::Object> changed;
  for (size_t i = 0; i < members.size(); ++i) {
    const auto& [key, member] = members[i];
    auto item = substituted(member, key == "each" ? parameters : inner);
    if (item) startChanging(changed, members, i);
    if (changed) changed->push_back({key, item ? std::move(*item) : member});
  }
  if (!changed) return std::nullopt;
  return Json(std::move(*changed));
}

Json substitute(const Json& value, const Json& parameters) {
  auto changed = substituted(value, parameters);
  return changed ? std::move(*changed) : value;
}

Json parametersOfEntry(const Json& entry, int index) {
  Json parameters;
  parameters.set("i", Json(static_cast<float>(index)));
  parameters.set("n", Json(static_cast<float>(index + 1)));
  parameters.set("it", entry);
  parameters.overlay(entry);
  return parameters;
}

bool has(const Json& object, std::string_view key) {
  return std::ranges::find(object.members(), key, &Json::Member::key) != object.members().end();
}

bool isLeftOut(const Json& condition) {
  return !condition.flag(true) || (condition.isText() && condition.text().empty());
}

Blueprint* findSlot(Blueprint& node) {
  for (Blueprint& child : node.children) {
    if (Blueprint* slot = findSlot(child)) return slot;
  }
  return node.keys["slot"].flag(false) ? &node : nullptr;
}

void closeSlots(Blueprint& node) {
  while (Blueprint* slot = findSlot(node)) slot->keys.take("slot");
}

/// The keys that a style stands for, with those of the styles that it names in turn.
struct Style {
  Json keys;
  /// The names of styles that the theme lacks, in the order met.
  std::vector<std::string> missing;
};

/// The theme and its fragments, read once for all the layouts loaded until the next purge, and
/// each style worked out once. Layouts are loaded on the game's thread only.
class Theme {
 public:
  static Theme& instance() {
    static Theme theme;
    return theme;
  }

  const Json& file(const std::string& name) {
    const auto [entry, isNew] = m_files.try_emplace(name);
    if (isNew) entry->second = Json::load(name).value_or(Json());
    return entry->second;
  }

  const Json& color(std::string_view name) { return theme()["colors"][name]; }
  const Json& style(std::string_view name) { return theme()["styles"][name]; }

  /// What a node of that type starts from.
  const Style& ofType(const std::string& type) {
    const auto [entry, isNew] = m_types.try_emplace(type);
    if (isNew) {
      const Json& style = this->style(type);
      apply(entry->second, style["style"], 0);
      entry->second.keys.overlay(style);
    }
    return entry->second;
  }

  /// Puts the styles of those names, a name or a list of them, over the keys.
  void apply(Style& into, const Json& names, int depth) {
    for (const Json& name : names.items()) apply(into, name, depth);
    if (!names.isText() || names.text().empty() || depth > kDeepestStyle) return;
    const Style& style = named(names.text(), depth);
    // Worked-out keys hold each key once, so sharing them is the same as setting them one by one.
    if (into.keys.members().empty()) {
      into.keys = style.keys;
    } else {
      into.keys.overlay(style.keys);
    }
    std::ranges::copy(style.missing, std::back_inserter(into.missing));
  }

 private:
  Theme() {
    Content::onPurge([this] {
      m_theme = nullptr;
      m_files.clear();
      m_types.clear();
      for (auto& styles : m_named) styles.clear();
    });
  }

  const Json& theme() {
    if (!m_theme) m_theme = &file(std::string(kThemeFile));
    return *m_theme;
  }

  const Style& named(const std::string& name, int depth) {
    auto& styles = m_named.at(static_cast<size_t>(depth));
    if (const auto found = styles.find(name); found != styles.end()) return found->second;
    Style result;
    const Json& style = this->style(name);
    if (!style) result.missing.push_back(name);
    apply(result, style["style"], depth + 1);
    result.keys.overlay(style);
    return styles.emplace(name, std::move(result)).first->second;
  }

  std::map<std::string, Json> m_files;
  const Json* m_theme = nullptr;
  std::map<std::string, Style> m_types;
  /// By the depth at which they are named: styles named deeper than allowed are left out.
  std::array<std::map<std::string, Style>, kDeepestStyle + 1> m_named;
};

/// Works out one layout file.
class Expander {
 public:
  explicit Expander(std::string_view file) : m_file(file) {}

  Blueprint expandRoot(const Json& source) {
    Blueprint root = expand(source, 0);
    dress(root);
    return root;
  }

 private:
  Blueprint expand(Json source, int depth) {
    std::vector<Blueprint> children;
    const Json childSources = source.take("children");
    for (const Json& child : childSources.items()) expandInto(children, child, depth + 1);
    const Json use = source.take("use");
    if (!use) return {std::move(source), std::move(children)};

    Blueprint node = expandFragment(use.text(), source.take("with"), depth + 1);
    Blueprint* slot = findSlot(node);
    // A slot among the new children takes over, for whoever uses this node as a fragment in turn.
    if (std::ranges::any_of(children, [](Blueprint& child) { return findSlot(child); })) {
      closeSlots(node);
    }
    std::ranges::move(children, std::back_inserter((slot ? slot : &node)->children));
    node.keys.overlay(source);
    return node;
  }

  void expandInto(std::vector<Blueprint>& siblings, Json source, int depth) {
    if (!hasRoom(depth)) return;
    if (const Json each = source.take("each")) {
      const int count = each.integer(static_cast<int>(each.items().size()));
      for (int i = 0; i < count && hasRoom(depth); ++i) {
        expandInto(siblings, substitute(source, parametersOfEntry(each[i], i)), depth);
      }
    } else if (!isLeftOut(source.take("if"))) {
      // Only the slot of a fragment at the root, or one written out here, is the outer node's slot.
      const bool borrowsSlots =
          source["use"] && !source["slot"] && source["children"].items().empty();
      siblings.push_back(expand(std::move(source), depth));
      if (borrowsSlots) closeSlots(siblings.back());
    }
  }

  Blueprint expandFragment(const std::string& name, const Json& given, int depth) {
    if (!hasRoom(depth)) return {};
    Json fragment = cachedFile(fmt::format("theme/{}.json", name));
    Json parameters = fragment.take("defaults");
    parameters.overlay(given);
    return expand(substitute(fragment, parameters), depth);
  }

  bool hasRoom(int depth) {
    if (depth <= kDeepestNesting && ++m_nodes <= kMostNodes) return true;
    Content::report(m_file, "the layout is too deep or too large");
    return false;
  }

  /// Puts the styles under each node's own keys, and colours in place of their names.
  void dress(Blueprint& node) {
    Theme& theme = Theme::instance();
    Style named;
    theme.apply(named, node.keys["style"], 0);
    const Json& type = has(node.keys, "type") ? node.keys["type"] : named.keys["type"];
    const Style& ofType = theme.ofType(type.text("panel"));
    for (const auto* missing :
         std::array<const std::vector<std::string>*, 2>{&named.missing, &ofType.missing}) {
      for (const std::string& name : *missing) {
        Content::report(m_file, fmt::format("the theme has no style \"{}\"", name));
      }
    }

    // The type's style, then the named ones, then the node's own keys, each over the one before.
    Json keys = ofType.keys;
    keys.overlay(named.keys);
    keys.overlay(node.keys);
    for (const std::string_view key : kColorKeys) {
      if (const Json& color = theme.color(keys[key].text())) keys.set(key, color);
    }
    node.keys = std::move(keys);
    for (Blueprint& child : node.children) dress(child);
  }

  static const Json& cachedFile(const std::string& file) { return Theme::instance().file(file); }

  std::string_view m_file;
  int m_nodes = 0;
};

}  // namespace

std::optional<Blueprint> Blueprint::load(std::string_view file) {
  const auto source = Json::load(file);
  if (!source) return std::nullopt;
  if (!source->isObject()) {
    Content::report(file, "a layout must be a JSON object");
    return std::nullopt;
  }
  return Expander(file).expandRoot(*source);
}

}  // namespace engine
