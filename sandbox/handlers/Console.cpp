// The commands with which a journey puts the player into the state that it needs.

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

/// One step of a path: a name, and the entry of a list that it picks.
struct Step {
  std::string name;
  // Empty when the step has no brackets, which differs from an index of 0.
  std::optional<size_t> index;
};

/// A synced value, then the fields and entries within it: "RandomTower[0].MonsterGroup[2]".
using Path = std::vector<Step>;

// Turns "A[2].B" into the steps {A, 2} and {B, none}. It returns at least one step or throws, so
// reach() may use the front of the path unchecked.
Path parsePath(std::string_view text) {
  Path path;
  // The comparison includes the end of the text, so an empty text or a trailing dot, as in "A.",
  // yields an empty name and is refused below.
  for (size_t start = 0; start <= text.size();) {
    const size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, dot - start);
    const size_t bracket = part.find('[');
    Step step{std::string(part.substr(0, bracket)), std::nullopt};
    if (bracket != std::string_view::npos) {
      if (!part.ends_with(']')) throw std::invalid_argument("no path is " + std::string(text));
      // stoul stops at the closing bracket, and throws by itself when no number follows the
      // opening one.
      step.index = std::stoul(std::string(part.substr(bracket + 1)));
    }
    if (step.name.empty()) throw std::invalid_argument("no path is " + std::string(text));
    path.push_back(std::move(step));
    start = dot + 1;
  }
  return path;
}

void assign(std::string& value, Arguments& arguments) { value = arguments.word(); }

void assign(std::integral auto& value, Arguments& arguments) {
  // Read as a 64-bit number and then cast, so that one overload serves integer fields of each
  // width.
  value = static_cast<std::remove_reference_t<decltype(value)>>(std::stoll(arguments.word()));
}

template <std::integral Number, size_t N>
void assign(std::array<Number, N>& values, Arguments& arguments) {
  // Naming a list of numbers without an index sets all its entries to the one number given.
  values.fill(arguments.integer());
}

// Chosen only when no overload above fits. It has to exist because the lambda in set() is compiled
// for every type that a path could reach, records included.
void assign(auto&, Arguments&) { throw std::invalid_argument("a record cannot be set whole"); }

// Declared ahead because reachEntry and reachFrom call each other, going one step deeper each
// time.
template <typename Value, typename Leaf>
void reachFrom(Value& value, std::span<const Step> rest, const Leaf& leaf);

/// Picks the entry that the step names, then goes on with the rest of the path.
template <typename Value, typename Leaf>
void reachEntry(Value& value, const Step& step, std::span<const Step> rest, const Leaf& leaf) {
  // Without an index the value itself is passed on, even if it is a list.
  if (!step.index) return reachFrom(value, rest, leaf);
  // Decided at compile time, since indexing would not compile for a plain number. Types without
  // size and indexing go straight to the throw at the end.
  if constexpr (requires {
                  value.size();
                  value[0];
                }) {
    if (*step.index >= value.size()) throw std::invalid_argument(step.name + " has no such entry");
    return reachFrom(value[*step.index], rest, leaf);
  }
  throw std::invalid_argument(step.name + " is no list");
}

/// Calls `leaf` on what the rest of the path names inside `value`.
template <typename Value, typename Leaf>
void reachFrom(Value& value, std::span<const Step> rest, const Leaf& leaf) {
  if (rest.empty()) return leaf(value);
  if constexpr (requires { Value::forEachField([](std::string_view, auto) {}); }) {
    bool known = false;
    // Fields have different types, so the one found cannot be returned; it is handed on from
    // inside the visitor instead. The visitor cannot stop the loop, so `known` makes it skip the
    // fields after the match.
    Value::forEachField([&](std::string_view name, auto member) {
      if (known || name != rest.front().name) return;
      known = true;
      reachEntry(value.*member, rest.front(), rest.subspan(1), leaf);
    });
    if (!known) throw std::invalid_argument("no field is called " + rest.front().name);
    return;
  }
  throw std::invalid_argument(rest.front().name + " is not in a record");
}

// For "RandomTower[0].MonsterGroup[2]" this finds the synced value RandomTower, reachEntry picks
// entry 0, reachFrom finds the field MonsterGroup, and reachEntry picks entry 2, on which `leaf`
// is called.
template <typename Leaf>
void reach(Player& player, const Path& path, const Leaf& leaf) {
  bool known = false;
  forEachSyncKey([&](SyncKey key, auto member) {
    if (known || syncKeyName(key) != path.front().name) return;
    known = true;
    reachEntry(player.*member, path.front(), std::span(path).subspan(1), leaf);
  });
  if (!known) throw std::invalid_argument("no synced value is called " + path.front().name);
}

void set(Context& context, Arguments& arguments) {
  // The path is taken from the command before `assign` runs, so the value is the word after it.
  reach(context.player, parsePath(arguments.word()),
        [&](auto& value) { assign(value, arguments); });
}

/// Fails unless the number that the path names is the one given.
void is(Context& context, Arguments& arguments) {
  const std::string text = arguments.word();
  const long long expected = std::stoll(arguments.word());
  reach(context.player, parsePath(text), [&](auto& value) {
    // Tested at compile time because the comparison and to_string would not compile for records
    // and lists.
    if constexpr (std::is_integral_v<std::remove_reference_t<decltype(value)>>) {
      if (value != expected) {
        throw std::invalid_argument(text + " is " + std::to_string(value));
      }
    } else {
      throw std::invalid_argument(text + " is no number");
    }
  });
}

void grant(Context& context, Arguments& arguments) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // not fixed and the id must come before the count.
  const int id = arguments.integer();
  context.player.grant(id, arguments.integerOr(1));
}

void take(Context& context, Arguments& arguments) {
  const int id = arguments.integer();
  context.player.take(id, arguments.integerOr(1));
}

void gainExp(Context& context, Arguments& arguments) {
  context.player.gainExp(arguments.integer());
}

void pushTip(Context& context, Arguments& arguments) {
  context.reply(SCTipWraper{.Tip = arguments.integer()});
}

void pushNotice(Context& context, Arguments& arguments) {
  // The braces fix the order of reading: the type first, then the data, which is 0 when left out.
  context.reply(SCNoticeWraper{.Type = arguments.integer(), .Data = arguments.integerOr(0)});
}

const Feature kConsole([](Handlers& handlers) {
  handlers.commands.insert({{"set", set},
                            {"is", is},
                            {"grant", grant},
                            {"take", take},
                            {"exp", gainExp},
                            {"push tip", pushTip},
                            {"push notice", pushNotice}});
});

}  // namespace
}  // namespace sandbox
