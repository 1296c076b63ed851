#include "engine/layout/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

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
  for (const auto& [key, value] : parameters.members()) {
    const std::string mark = '{' + key + '}';
    const std::string replacement = value.text();
    for (size_t at = 0; (at = result.find(mark, at)) != std::string::npos;
         at += replacement.size()) {
      result.replace(at, mark.size(), replacement);
    }
  }
  return Json(std::move(result));
}

Json substitute(const Json& value, const Json& parameters) {
  if (value.isText()) {
    const std::string text = value.text();
    return text.find('{') == std::string::npos ? value : substituteInText(text, parameters);
  }
  if (value.isArray()) {
    Json::Array items;
    for (const Json& item : value.items()) items.push_back(substitute(item, parameters));
    return Json(std::move(items));
  }
  if (!value.isObject()) return value;

  Json inner = parameters;
  if (value["each"]) {
    // A repetition inside another has counters of its own.
    for (const auto* counter : {"i", "n", "it"}) inner.take(counter);
  }
  Json::Object members;
  for (const auto& [key, member] : value.members()) {
    members.push_back({key, substitute(member, key == "each" ? parameters : inner)});
  }
  return Json(std::move(members));
}

Json parametersOfEntry(const Json& entry, int index) {
  Json parameters;
  parameters.set("i", Json(static_cast<float>(index)));
  parameters.set("n", Json(static_cast<float>(index + 1)));
  parameters.set("it", entry);
  parameters.overlay(entry);
  return parameters;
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
    const Json& theme = cachedFile(std::string(kThemeFile));
    Json named;
    applyStyles(named, node.keys["style"], 0);
    named.overlay(node.keys);

    Json keys;
    const Json& ofType = theme["styles"][named["type"].text("panel")];
    applyStyles(keys, ofType["style"], 0);
    keys.overlay(ofType);
    keys.overlay(named);
    for (const std::string_view key : kColorKeys) {
      if (const Json& color = theme["colors"][keys[key].text()]) keys.set(key, color);
    }
    node.keys = std::move(keys);
    for (Blueprint& child : node.children) dress(child);
  }

  void applyStyles(Json& keys, const Json& names, int depth) {
    for (const Json& name : names.items()) applyStyles(keys, name, depth);
    if (!names.isText() || names.text().empty() || depth > kDeepestStyle) return;
    const Json& style = cachedFile(std::string(kThemeFile))["styles"][names.text()];
    if (!style) Content::report(m_file, fmt::format("the theme has no style \"{}\"", names.text()));
    applyStyles(keys, style["style"], depth + 1);
    keys.overlay(style);
  }

  const Json& cachedFile(const std::string& file) {
    const auto [entry, isNew] = m_files.try_emplace(file);
    if (isNew) entry->second = Json::load(file).value_or(Json());
    return entry->second;
  }

  std::string_view m_file;
  std::map<std::string, Json> m_files;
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
