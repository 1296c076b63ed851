// Chat lines and the server's broadcasts.

#include <fmt/core.h>

#include <stdexcept>

#include "sandbox/world/Feature.h"

namespace sandbox {
namespace {

// Numbers that stand where a player's id would: kWorld and kSystem are put into ToPlayer,
// kBroadcast into FromPlayer.
enum Channel { kWorld = 1, kSystem = 3, kBroadcast = 5 };
constexpr int kTemplatedNotice = 11;
constexpr int kBroadcastSeconds = 7 * 24 * 60 * 60;

SCTalkWraper lineOf(Context& context, const Player& sender, int64_t to, std::string text) {
  // When no player has the id, the receiver's name is left empty and the line is still made.
  const Player* receiver = context.world.findById(to);
  return {.FromPlayer = sender.BaseId,
          .ToPlayer = to,
          .FromPlayerName = sender.BaseNickName,
          .ToPlayerName = receiver ? receiver->BaseNickName : "",
          .Msg = std::move(text),
          .VipLevel = sender.VipLevel};
}

void talk(Context& context, const CSTalkMsgWraper& request) {
  require(!request.Msg.empty());
  context.reply(lineOf(context, context.player, request.ToPlayer, request.Msg));
}

// Takes the sender's nickname and then the text from the command. World lines and whispers differ
// only in `to`.
void pushNeighboursLine(Context& context, Arguments& arguments, int64_t to) {
  const Player* sender = context.world.findByNickname(arguments.word());
  if (!sender) throw std::invalid_argument("nobody has that name");
  context.reply(lineOf(context, *sender, to, arguments.word()));
}

void pushWorldLine(Context& context, Arguments& arguments) {
  pushNeighboursLine(context, arguments, kWorld);
}

void pushWhisper(Context& context, Arguments& arguments) {
  pushNeighboursLine(context, arguments, context.player.BaseId);
}

void pushSystemLine(Context& context, Arguments& arguments) {
  context.reply(SCTalkWraper{.ToPlayer = kSystem, .Msg = arguments.word()});
}

void pushTemplate(Context& context, Arguments& arguments) {
  // Initializers in braces are evaluated from left to right, so the command's words are read as
  // table id, player name and servant id. Reordering the fields would change the command.
  context.reply(SCTalkWraper{.ToPlayer = kSystem,
                             .IsEgg = kTemplatedNotice,
                             .TableId = arguments.word(),
                             .PlayerName = arguments.word(),
                             .ServantId = arguments.integer()});
}

void pushBroadcast(Context& context, Arguments& arguments) {
  const int server = arguments.integer();
  // Server and title are read into variables first because the text must be the last word taken.
  // At the time 1000, server 1, title "Hi" and text "Yo" give "1000#605800#1#Hi#Yo", the second
  // number being the end, seven days later.
  const std::string title = arguments.word();
  context.reply(SCTalkWraper{.FromPlayer = kBroadcast,
                             .Msg = fmt::format("{}#{}#{}#{}#{}", now(), now() + kBroadcastSeconds,
                                                server, title, arguments.word())});
}

const Feature kChat([](Handlers& handlers) {
  handlers.answer(talk);
  handlers.commands.insert({{"push world", pushWorldLine},
                            {"push whisper", pushWhisper},
                            {"push system", pushSystemLine},
                            {"push template", pushTemplate},
                            {"push broadcast", pushBroadcast}});
});

}  // namespace
}  // namespace sandbox
