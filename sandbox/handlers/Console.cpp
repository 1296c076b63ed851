// The commands with which a journey puts the player into the state that it needs.

#include <stdexcept>

#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

void assign(std::string& value, Arguments& arguments) { value = arguments.word(); }

void assign(std::integral auto& value, Arguments& arguments) { value = arguments.integer(); }

template <std::integral Number, size_t N>
void assign(std::array<Number, N>& values, Arguments& arguments) {
  values.fill(arguments.integer());
}

void assign(auto&, Arguments&) { throw std::invalid_argument("a record cannot be set"); }

void set(Context& context, Arguments& arguments) {
  const std::string name = arguments.word();
  bool known = false;
  forEachSyncKey([&](SyncKey key, auto member) {
    if (syncKeyName(key) != name) return;
    assign(context.player.*member, arguments);
    known = true;
  });
  if (!known) throw std::invalid_argument("no synced value is called " + name);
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
                            {"grant", grant},
                            {"take", take},
                            {"exp", gainExp},
                            {"push tip", pushTip},
                            {"push notice", pushNotice}});
});

}  // namespace
}  // namespace sandbox
