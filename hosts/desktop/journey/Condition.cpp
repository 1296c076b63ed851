/*
 * Turns the words of a script line into a function that can be asked again and again whether
 * something holds. `parseCondition` looks up the first word in a table, and the parser found there
 * takes its operands from the same `Words`, so the order of the `take` calls is the syntax of the
 * condition. Operands are read once, while parsing; nodes, texts and files are looked up afresh
 * whenever the condition is called.
 */
#include "hosts/desktop/journey/Condition.h"

#include <algorithm>
#include <utility>

#include "Classes/ui/root/WaitRequestLayer.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/widgets/Widget.h"
#include "hosts/desktop/journey/Sight.h"
#include "platform/DiskFile.h"

namespace journey {
namespace {

using engine::Node;
using Parser = Condition (*)(Words&, const Memory&);

/// The first run of digits in a text such as "Lv. 12" or "1,500/2,000".
long long firstNumber(std::string text) {
  // Commas go first, so "1,500/2,000" becomes "1500/2000" and gives 1500, as `stoll` stops at the
  // slash. A minus sign is not looked at: "-5" gives 5.
  std::erase(text, ',');
  const size_t digit = text.find_first_of("0123456789");
  if (digit == text.npos) throw Failure("there is no number in \"" + text + '"');
  return std::stoll(text.substr(digit));
}

Condition isShown(Words& words, const Memory&) {
  return [path = words.take()] { return find(path) != nullptr; };
}

Condition isGone(Words& words, const Memory& memory) { return std::not_fn(isShown(words, memory)); }

Condition isCounted(Words& words, const Memory&) {
  const std::string path = words.take();
  return [path, count = words.takeNumber()] { return findAll(path).size() == count; };
}

Condition showsText(Words& words, const Memory&) {
  const std::string path = words.take();
  return [path, text = words.take()] {
    // The whole text must match, but one matching node among those found is enough.
    return std::ranges::any_of(findAll(path), [&](Node* node) { return textOf(*node) == text; });
  };
}

Condition isSeen(Words& words, const Memory&) {
  return [text = words.take()] {
    return std::ranges::any_of(nodesOnScreen(), [&](Node* node) {
      // Unlike `expect`, this looks for a part of the text, and on any node on the screen.
      return textOf(*node).value_or("").find(text) != std::string::npos;
    });
  };
}

template <bool kBright>
Condition hasBrightness(Words& words, const Memory&) {
  return [path = words.take()] {
    const auto* widget = dynamic_cast<engine::Widget*>(find(path));
    // A missing node, or one that is not a widget, is neither bright nor dim, so `dim` is not the
    // opposite of `bright`.
    return widget && widget->isBright() == kBright;
  };
}

/// Compares a node's text with a remembered one, or the numbers in the two.
template <class Relation, bool kAsNumbers>
Condition compares(Words& words, const Memory& memory) {
  const std::string path = words.take();
  // With a single word, the text was remembered under the path itself.
  const std::string alias = words.isEmpty() ? path : words.take();
  if (!memory.contains(alias)) throw Failure(alias + " was not remembered");
  // The remembered text is copied now, so remembering another one later does not alter this
  // condition.
  return [path, earlier = memory.at(alias)] {
    const Node* node = find(path);
    const auto text = node ? textOf(*node) : std::nullopt;
    // With no node or no text, every relation is false, even `changed`. For `greater`, "Lv. 13"
    // against a remembered "Lv. 12" compares 13 with 12; a text without digits throws a `Failure`
    // at this point, not while parsing.
    return text && (kAsNumbers ? Relation()(firstNumber(*text), firstNumber(earlier))
                               : Relation()(*text, earlier));
  };
}

Condition showsPicture(Words& words, const Memory&) {
  const std::string path = words.take();
  return [path, file = words.take()] {
    return std::ranges::any_of(findAll(path),
                               [&](const Node* node) { return pictureOf(*node) == file; });
  };
}

Condition isInFile(Words& words, const Memory&) {
  const std::string path = engine::Files::writablePath() + words.take();
  return [path, text = words.isEmpty() ? "" : words.take()] {
    const auto bytes = readDiskFile(path);
    // A file that cannot be read makes the condition false rather than an error.
    return bytes && bytes->find(text) != std::string::npos;
  };
}

Condition hasEnded(Words&, const Memory&) {
  return [] { return engine::Director::instance()->hasEnded(); };
}

Condition isWaiting(Words&, const Memory&) {
  return [] { return WaitRequestLayer::isWaiting(); };
}

/// Whether `inner` lies wholly within `outer`, give or take a point of rounding.
bool liesWithin(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float kSlack = 1;
  // With an outer left edge at 0, an inner one at -0.5 still passes and one at -2 does not.
  return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
         inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack;
}

/// Whether the two share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
  // The comparisons are strict: spans of 0 to 10 and 10 to 20 touch but do not overlap.
  return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
         b.bottom() < a.top();
}

Condition liesInside(Words& words, const Memory&) {
  const std::string path = words.take();
  return [path, around = words.isEmpty() ? "" : words.take()] {
    const Node* node = find(path);
    const Node* outer = around.empty() ? nullptr : find(around);
    // A named surrounding node that is missing fails the condition instead of falling back to the
    // stage.
    if (!node || (!around.empty() && !outer)) return false;
    return liesWithin(node->worldFrame(),
                      outer ? outer->worldFrame() : engine::Rect{{}, engine::kStageSize});
  };
}

Condition keepsApart(Words& words, const Memory&) {
  const std::string path = words.take();
  return [path, other = words.take()] {
    const std::vector<Node*> nodes = findAll(path);
    const std::vector<Node*> others = findAll(other);
    // Both paths must find something, or a mistyped path would pass as being apart. Skipping the
    // node itself lets the same path be given twice, to check that its matches do not cover one
    // another.
    return !nodes.empty() && !others.empty() && std::ranges::none_of(nodes, [&](Node* node) {
      return std::ranges::any_of(others, [&](Node* each) {
        return each != node && overlap(node->worldFrame(), each->worldFrame());
      });
    });
  };
}

Condition negated(Words& words, const Memory& memory) {
  // The inner condition gets all the remaining words and checks their end itself. The exchange
  // leaves the outer `Words` empty, so that the outer check for surplus words passes too. What is
  // false for want of a node becomes true here: `not bright` holds for a missing widget.
  return std::not_fn(parseCondition(std::exchange(words, Words()), memory));
}

const std::map<std::string, Parser> kParsers = {
    {"wait", isShown},
    {"shown", isShown},
    {"gone", isGone},
    {"count", isCounted},
    {"expect", showsText},
    {"see", isSeen},
    {"picture", showsPicture},
    {"bright", hasBrightness<true>},
    {"dim", hasBrightness<false>},
    {"same", compares<std::equal_to<>, false>},
    {"changed", compares<std::not_equal_to<>, false>},
    {"greater", compares<std::greater<>, true>},
    {"less", compares<std::less<>, true>},
    {"inside", liesInside},
    {"apart", keepsApart},
    {"file", isInFile},
    {"ended", hasEnded},
    {"waiting", isWaiting},
    {"not", negated},
};

}  // namespace

Condition parseCondition(Words words, const Memory& memory) {
  const std::string name = words.take();
  if (!kParsers.contains(name)) throw Failure("no step or condition is called " + name);
  Condition condition = kParsers.at(name)(words, memory);
  // The parser took its operands by reference, so whatever is left now is a word too many.
  words.expectEnd();
  return condition;
}

}  // namespace journey
