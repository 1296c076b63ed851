/*
 * Carries out a journey line by line. The first word picks an action from a table, and a line that
 * starts with no known action is a condition to wait for. Actions take their arguments off a
 * shared word list, and some run the rest of the line as a step of its own. A failure travels as
 * an exception up to `take`, which reports it. Waiting means playing frames until a condition
 * holds or the patience, counted on the session's clock, runs out.
 */
#include "hosts/desktop/journey/Traveller.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

#include "Classes/ui/boxes/Notice.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "engine/Director.h"
#include "hosts/desktop/journey/Monkey.h"
#include "hosts/desktop/journey/Sight.h"
#include "platform/CUCGameSdk.h"

namespace journey {
namespace {

using namespace engine;

/// A node that is still moving after this long is touched as it moves.
constexpr int kMaxSlidingFrames = 90;
constexpr int kLongestText = 256;
/// A floating line or the tip banner.
constexpr std::string_view kTipBanner = "tsplayer.json";
/// The word in place of a figure's limit for a reading that is shown but not judged.
constexpr std::string_view kUnjudged = "unjudged";

void printFigure(const std::string& line) {
  fmt::print("{}\n", line);
  // At once, for a benchmark that times the line's arrival; a pipe would hold it to the end.
  std::fflush(stdout);
}

/// The texts of a node and of its shown children.
std::string textsIn(const Node& node) {
  // The texts of the whole shown subtree go into one string, so a change in any of them makes the
  // result differ.
  std::string texts(textOf(node).value_or(""));
  for (const Node* child : node.children()) {
    if (child->isShown()) texts += "\n" + textsIn(*child);
  }
  return texts;
}

}  // namespace

// The flags after the method are `startsGame` and `touches`, true and false if left out. `move`
// and `release` do not count as touches, so the tips noted before the press stay on record. A
// condition cannot begin with one of these words, since the table is searched first.
const std::map<std::string, Traveller::Action> Traveller::kActions = {
    {"tap", {&Traveller::tap, true, true}},
    {"blocked", {&Traveller::blocked, true, true}},
    {"hold", {&Traveller::hold, true, true}},
    {"drag", {&Traveller::drag, true, true}},
    {"swipe", {&Traveller::swipe, true, true}},
    {"press", {&Traveller::pressOn, true, true}},
    {"move", {&Traveller::move}},
    {"release", {&Traveller::release}},
    {"wheel", {&Traveller::wheel, true, true}},
    {"type", {&Traveller::type, true, true}},
    {"erase", {&Traveller::erase, true, true}},
    {"back", {&Traveller::back, true, true}},
    {"monkey", {&Traveller::monkey, true, true}},
    {"run", {&Traveller::run}},
    {"remember", {&Traveller::remember}},
    {"shot", {&Traveller::shot}},
    {"tree", {&Traveller::tree}},
    {"figure", {&Traveller::figure}},
    {"if", {&Traveller::when}},
    {"until", {&Traveller::until}},
    {"repeat", {&Traveller::repeat}},
    {"within", {&Traveller::within}},
    {"mark", {&Traveller::mark, false}},
    {"purge", {&Traveller::purge}},
    {"skip", {&Traveller::skip, false}},
    {"player", {&Traveller::player, false}},
    {"payment", {&Traveller::payment, false}},
    {"sandbox", {&Traveller::sandbox, false}},
};

// The session keeps a reference to the setting, which must therefore outlive the traveller.
// Logging in uses the session and the sandbox flag, so it has to wait for the constructor's body.
Traveller::Traveller(const Setting& setting, Luggage luggage)
    : m_hasSandbox(setting.sandbox != nullptr),
      m_session(setting, luggage.now),
      m_memory(std::move(luggage.memory)) {
  logInAs(luggage.player);
}

bool Traveller::take(const Step& step) try {
  perform(Words(step.line));
  // A step that ran through still fails here if the content is found damaged.
  m_session.checkContent();
  return true;
} catch (const std::exception& error) {
  report(step, error.what());
  return false;
}

void Traveller::perform(Words words) {
  // The copy loses its first word to the lookup, while `words` stays whole for parsing as a
  // condition.
  Words arguments = words;
  const auto action = kActions.find(arguments.take());
  if (action == kActions.end()) {
    const Condition condition = parseCondition(words, m_memory);
    m_session.start();
    return await(condition, "it does not hold");
  }
  if (action->second.startsGame) {
    m_session.start();
    // Real servers answer in their own time, and the answer to the last step would take its touch.
    if (!m_hasSandbox && action->first != "blocked") {
      await([] { return !WaitRequestLayer::isWaiting(); }, "a request is still unanswered");
    }
  }
  // Noted before the action runs, so that a tip the action itself raises is not taken for an
  // earlier one.
  if (action->second.touches) rememberTips();
  (this->*action->second.perform)(arguments);
  arguments.expectEnd();
}

void Traveller::report(const Step& step, std::string_view reason) {
  fmt::print(stderr, "On screen:\n{}", describeScreen());
  for (const auto& [name, text] : m_memory)
    fmt::print(stderr, "Remembered: {} \"{}\"\n", name, text);
  fmt::print(stderr, "{}: FAILED: {}\n  {}\n", step.place, step.line, reason);
  if (m_session.hasStarted()) fmt::print(stderr, "  see {}\n", m_session.saveShot("failure"));
}

void Traveller::await(const Condition& condition, const std::string& complaint) {
  const double deadline = m_session.now() + m_patience;
  // The condition is tested before any frame is played, so one that already holds costs no game
  // time.
  while (!condition()) {
    if (m_session.now() >= deadline) {
      throw Failure(fmt::format("after {} seconds {}", m_patience, complaint));
    }
    m_session.frame();
  }
}

Node& Traveller::awaitNode(const std::string& path) {
  await([&] { return find(path) != nullptr; }, path + " is not on screen");
  // No frame passes between the test and this second search, so it finds a node again. The
  // reference is good only until the tree changes.
  return *find(path);
}

// Compares the node's frame before and after one played frame and takes equality for rest. The
// path is looked up anew each time, because a screen may swap the node for another of the same
// name.
Node& Traveller::awaitStillNode(const std::string& path) {
  for (int frame = 0; frame < kMaxSlidingFrames; ++frame) {
    const Rect before = awaitNode(path).worldFrame();
    m_session.frame();
    if (awaitNode(path).worldFrame() == before) break;
  }
  return awaitNode(path);
}

Vec2 Traveller::takePoint(Words& words) {
  // `find` returns only nodes that have a middle, so the optional holds a value here.
  if (!words.startsWithNumber()) return *middleOf(awaitStillNode(words.take()));
  // Braces evaluate from left to right, so the first number is x.
  return {static_cast<float>(words.takeNumber()), static_cast<float>(words.takeNumber())};
}

bool Traveller::pressOnNode(const std::string& path) {
  const Ref<Node> node = &awaitStillNode(path);
  m_finger.press(*middleOf(*node));
  // A handler that acts as the touch begins may already have removed the node.
  return !node->isOnStage() || Finger::isOn(*node);
}

void Traveller::pressOn(Words& words) {
  if (words.startsWithNumber()) return m_finger.press(takePoint(words));
  if (!pressOnNode(words.take())) throw Failure("the touch went to " + Finger::describeTaker());
}

void Traveller::logInAs(const std::string& player) {
  m_player = player;
  ucgamesdk::standin::setPlayer(player);
  // Sent ahead, so that the sandbox gets ready while the game starts.
  if (m_hasSandbox) m_session.tellSandboxAhead(fmt::format("player \"{}\"", player));
}

void Traveller::tap(Words& words) {
  if (words.startsWithNumber()) {
    pressOn(words);
  } else {
    std::string path = words.take();
    // "tap coin 3" asks for the third shown node named coin, through the same bracket that a path
    // may carry.
    if (words.startsWithNumber()) path += fmt::format("[{}]", words.takeNumber());
    if (!pressOnNode(path)) throw Failure("the touch went to " + Finger::describeTaker());
  }
  m_finger.release();
}

// The reverse of a tap: the step fails if the node gets the touch. `perform` does not wait for
// pending requests before it, so the cover of such a request can be what blocks.
void Traveller::blocked(Words& words) {
  if (pressOnNode(words.take())) throw Failure("the touch got through");
  m_finger.release();
}

void Traveller::hold(Words& words) {
  pressOn(words);
  run(words);
  m_finger.release();
}

void Traveller::drag(Words& words) {
  pressOn(words);
  move(words);
  m_finger.release();
}

void Traveller::swipe(Words& words) {
  const Vec2 start = takePoint(words);
  m_finger.press(start);
  // The second point is an offset, unlike in `drag`: "swipe 100 200 0 50" ends at 100, 250.
  m_finger.moveTo(start + takePoint(words));
  m_finger.release();
}

void Traveller::wheel(Words& words) {
  const Vec2 point = takePoint(words);
  const auto notches = static_cast<float>(words.takeNumber());
  m_session.input([&](Input& input) { input.wheel(point, notches); });
  m_session.settle();
}

void Traveller::type(Words& words) {
  if (!Director::instance()->input().keyboardOwner()) throw Failure("no field has the keyboard");
  m_session.input([&](Input& input) { input.typeText(words.take()); });
  m_session.settle();
}

void Traveller::erase(Words&) {
  if (!Director::instance()->input().keyboardOwner()) throw Failure("no field has the keyboard");
  m_session.input([](Input& input) {
    // The number of key presses is fixed, whatever the field holds.
    for (int i = 0; i < kLongestText; ++i) input.pressKey(Key::Backspace);
  });
  m_session.settle();
}

void Traveller::back(Words&) {
  m_session.input([](Input& input) { input.pressKey(Key::Back); });
  m_session.settle();
}

void Traveller::monkey(Words& words) {
  // Read in a statement of its own, because the arguments of a call may be evaluated in any order
  // and the seed comes first in the line.
  const auto seed = static_cast<unsigned>(words.takeNumber());
  playMonkey(m_session, seed, static_cast<int>(words.takeNumber()));
}

void Traveller::remember(Words& words) {
  const std::string path = words.take();
  const auto text = textOf(awaitNode(path));
  if (!text) throw Failure(path + " shows no text");
  // "remember score best" stores the text under best, and "remember score" under score. An earlier
  // entry of that name is replaced.
  m_memory[words.isEmpty() ? path : words.take()] = *text;
}

void Traveller::rememberTips() {
  std::vector<Node*> tips = findAll(kTipBanner);
  std::ranges::copy(Notice::shownLabels(), std::back_inserter(tips));
  m_earlierTips.clear();
  for (Node* tip : tips) m_earlierTips.emplace_back(tip, textsIn(*tip));
}

void Traveller::shot(Words& words) {
  const auto isUp = [](const auto& tip) {
    const Node* node = tip.first;
    // A tip is still up only if the same node lives, is shown and has the same text. A node reused
    // for a new text thus does not hold up the shot.
    return node && node->isShownOnStage() && textsIn(*node) == tip.second;
  };
  await([&] { return std::ranges::none_of(m_earlierTips, isUp); },
        "a tip of an earlier step stays");
  m_session.saveShot(words.take());
}

void Traveller::tree(Words&) { fmt::print("On screen:\n{}", describeScreen()); }

void Traveller::figure(Words& words) {
  const std::string name = words.take();
  double measured = m_session.meter().read(words.take());
  if (!words.startsWithNumber()) {
    // A reading that moves with the machine's load, shown beside a figure that holds.
    if (words.take() != kUnjudged) throw Failure("a figure has a limit, or is unjudged");
    printFigure(fmt::format("{} {:.4g} - {}", name, measured, kUnjudged));
    return;
  }
  const double limit = words.takeNumber();
  if (!words.isEmpty()) {
    if (words.take() != "per") throw Failure("a figure ends in its limit, or in per and a count");
    // A reading of 540 with "2 per 300" becomes 1.8 and is ok. The unrounded value is compared,
    // and being over the limit is only printed; the step does not fail.
    measured /= words.takeNumber();
  }
  printFigure(
      fmt::format("{} {:.4g} {} {}", name, measured, limit, measured <= limit ? "ok" : "over"));
}

void Traveller::payment(Words& words) {
  const std::string outcome = words.take();
  if (outcome != "paid" && outcome != "cancelled") throw Failure("a payment is paid or cancelled");
  ucgamesdk::standin::setPays(outcome == "paid");
}

void Traveller::sandbox(Words& words) {
  m_session.tellSandbox(words.takeRest());
  // Before the launch there is no game that could take in an answer.
  if (m_session.hasStarted()) m_session.settle();
}

void Traveller::when(Words& words) {
  const Condition condition = parseCondition(words.takeUpTo("then"), m_memory);
  // Emptying `words` lets the outer `perform` find the line used up, even when the condition is
  // false and the step is skipped. The condition is tested once, without waiting.
  const Words step = std::exchange(words, Words());
  if (condition()) perform(step);
}

void Traveller::until(Words& words) {
  const Condition condition = parseCondition(words.takeUpTo("do"), m_memory);
  const Words step = std::exchange(words, Words());
  const double deadline = m_session.now() + m_patience;
  while (!condition()) {
    if (m_session.now() >= deadline) {
      throw Failure(fmt::format("after {} seconds it still does not hold", m_patience));
    }
    perform(step);
    // Plays a frame between attempts, so that game time moves on even if the step itself plays
    // none. The deadline is checked only between steps, so a long step can overrun it.
    if (!condition()) m_session.frame();
  }
}

void Traveller::repeat(Words& words) {
  const double times = words.takeNumber();
  const Words step = std::exchange(words, Words());
  // Each round gets its own copy of the step. A count of 2.5 gives three rounds, and zero or less
  // gives none.
  for (int i = 0; i < times; ++i) perform(step);
}

void Traveller::within(Words& words) {
  const double usual = std::exchange(m_patience, words.takeNumber());
  // The nested step and whatever it runs in turn wait by the new patience.
  perform(std::exchange(words, Words()));
  m_patience = usual;
}

}  // namespace journey
