// The commands with which a journey puts the player into the state that it needs.

#include <optional>
#include <stdexcept>
#include <tuple>

#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

/// A synced value, or an entry of a list, or a field of either: "TrialTower[0].Monster".
struct Path {
  std::string name;
  std::optional<size_t> index;
  std::string field;

  static Path parse(std::string_view text) {
    Path path;
    const size_t dot = text.find('.');
    if (dot != std::string_view::npos) path.field = text.substr(dot + 1);
    text = text.substr(0, dot);
    const size_t bracket = text.find('[');
    path.name = text.substr(0, bracket);
    if (bracket != std::string_view::npos) {
      path.index = std::stoul(std::string(text.substr(bracket + 1)));
    }
    return path;
  }
};

template <typename Record, typename Value>
struct Field {
  std::string_view name;
  Value Record::*member;
};

/// The fields of the records that a journey sets one by one.
template <typename Record>
constexpr auto fieldsOf() {
  if constexpr (std::is_same_v<Record, PBTrialTowerItemWraper>) {
    using R = PBTrialTowerItemWraper;
    return std::tuple{
        Field<R, int32_t>{"ResetLeft", &R::ResetLeft}, Field<R, int32_t>{"Level", &R::Level},
        Field<R, int32_t>{"LastMonster", &R::LastMonster},
        Field<R, int64_t>{"Monster", &R::Monster}, Field<R, int32_t>{"BuyTimes", &R::BuyTimes}};
  } else if constexpr (std::is_same_v<Record, PBRandomTowerItemWraper>) {
    using R = PBRandomTowerItemWraper;
    return std::tuple{Field<R, int32_t>{"IsClearance", &R::IsClearance},
                      Field<R, int32_t>{"ResetLeft", &R::ResetLeft},
                      Field<R, int32_t>{"Level", &R::Level},
                      Field<R, int32_t>{"LastMonster", &R::LastMonster},
                      Field<R, int32_t>{"LastEvent", &R::LastEvent},
                      Field<R, int32_t>{"BuyTimes", &R::BuyTimes},
                      Field<R, int32_t>{"RewardBuffId", &R::RewardBuffId},
                      Field<R, int32_t>{"CompleteTask", &R::CompleteTask},
                      Field<R, int32_t>{"TaskDegree", &R::TaskDegree},
                      Field<R, int32_t>{"NeedReset", &R::NeedReset}};
  } else if constexpr (std::is_same_v<Record, PBDanChallengeDataWraper>) {
    using R = PBDanChallengeDataWraper;
    return std::tuple{Field<R, int32_t>{"MapId", &R::MapId},
                      Field<R, int32_t>{"LastMonster", &R::LastMonster},
                      Field<R, int32_t>{"Monster", &R::Monster}};
  } else if constexpr (std::is_same_v<Record, PBDoingTaskWraper>) {
    using R = PBDoingTaskWraper;
    return std::tuple{Field<R, int32_t>{"TaskID", &R::TaskID},
                      Field<R, int32_t>{"Status", &R::Status},
                      Field<R, int32_t>{"Value", &R::Value}};
  } else if constexpr (std::is_same_v<Record, PBPlayerServantCoreWraper>) {
    using R = PBPlayerServantCoreWraper;
    return std::tuple{Field<R, int32_t>{"Life", &R::Life},
                      Field<R, int32_t>{"PotentialPoint", &R::PotentialPoint}};
  } else {
    return std::tuple{};
  }
}

void assign(std::string& value, Arguments& arguments) { value = arguments.word(); }

void assign(std::integral auto& value, Arguments& arguments) {
  value = static_cast<std::remove_reference_t<decltype(value)>>(std::stoll(arguments.word()));
}

template <std::integral Number, size_t N>
void assign(std::array<Number, N>& values, Arguments& arguments) {
  values.fill(arguments.integer());
}

void assign(auto&, Arguments&) { throw std::invalid_argument("a record cannot be set whole"); }

template <typename Value, typename Leaf>
void reachField(Value& value, std::string_view field, const Leaf& leaf) {
  bool known = false;
  std::apply(
      [&](const auto&... fields) {
        ((fields.name == field ? (leaf(value.*fields.member), known = true) : false), ...);
      },
      fieldsOf<Value>());
  if (!known) throw std::invalid_argument("no field is called " + std::string(field));
}

/// Calls `leaf` on what the path names inside the synced value.
template <typename Value, typename Leaf>
void reach(Value& value, const Path& path, const Leaf& leaf) {
  if (path.index) {
    if constexpr (requires { value.at(0); }) {
      auto& entry = value.at(*path.index);
      if (path.field.empty()) return leaf(entry);
      if constexpr (std::is_class_v<std::remove_reference_t<decltype(entry)>>) {
        return reachField(entry, path.field, leaf);
      }
    }
    throw std::invalid_argument(path.name + " has no such entry");
  }
  if (path.field.empty()) return leaf(value);
  if constexpr (std::is_class_v<Value>) return reachField(value, path.field, leaf);
  throw std::invalid_argument(path.name + " has no fields");
}

template <typename Leaf>
void reach(Player& player, const Path& path, const Leaf& leaf) {
  bool known = false;
  forEachSyncKey([&](SyncKey key, auto member) {
    if (syncKeyName(key) != path.name) return;
    reach(player.*member, path, leaf);
    known = true;
  });
  if (!known) throw std::invalid_argument("no synced value is called " + path.name);
}

void set(Context& context, Arguments& arguments) {
  reach(context.player, Path::parse(arguments.word()),
        [&](auto& value) { assign(value, arguments); });
}

/// Fails unless the number that the path names is the one given.
void is(Context& context, Arguments& arguments) {
  const std::string text = arguments.word();
  const long long expected = std::stoll(arguments.word());
  reach(context.player, Path::parse(text), [&](auto& value) {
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
