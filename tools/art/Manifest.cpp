/*
 * Reads manifest text into statements and expands them into entries in two stages. `read` joins
 * continued lines, unrolls families, and stores colours, macros and the remaining lines. `entries`
 * then expands macros and colours, so a picture may use a macro that a later line or file defines.
 * Words keep their quotes through both stages until `toClause`, because a quoted word must not
 * pass for a keyword. `attempt` wraps each statement, so a mistake is noted and the rest goes on.
 */
#include "tools/art/Manifest.h"

#include <fmt/core.h>

#include <algorithm>

namespace art {
namespace {

using WordSpan = std::span<const std::string>;
using Bindings = std::map<std::string, std::string>;

// Bounds the nesting of macro calls, which would not end for a macro that calls itself.
constexpr int kDeepestMacro = 16;
constexpr std::string_view kColourOptions[] = {"fill", "stroke",  "shadow",
                                               "glow", "outline", "tint"};

bool isBlank(char character) { return character == ' ' || character == '\t' || character == '\r'; }

/// A comment starts at a "#" that stands alone, which no colour does.
void appendWords(std::string_view line, std::vector<std::string>& words) {
  for (size_t at = 0; at < line.size(); ++at) {
    const size_t start = at;
    bool quoted = false;
    // Each quote character flips the state, and blanks end a word only outside quotes. So `text
    // "two words"` gives two words, the second with its quotes. An unclosed quote runs to the
    // line's end, and `add` reports it.
    for (; at < line.size() && (quoted || !isBlank(line[at])); ++at) quoted ^= line[at] == '"';
    const std::string_view word = line.substr(start, at - start);
    if (word == "#") return;
    if (!word.empty()) words.emplace_back(word);
  }
}

bool hasOpenQuote(const std::string& word) { return std::ranges::count(word, '"') % 2 != 0; }

std::string unquoted(std::string word) {
  std::erase(word, '"');
  return word;
}

// Gives one piece more than there are separators, empty ones included, so `front` is there even
// for no words. The pieces are views and last only as long as the words.
std::vector<WordSpan> splitAt(WordSpan words, std::string_view separator) {
  std::vector<WordSpan> pieces;
  for (auto start = words.begin();;) {
    const auto end = std::find(start, words.end(), separator);
    pieces.emplace_back(start, end);
    if (end == words.end()) return pieces;
    start = end + 1;
  }
}

/// What lies before and after the first `keyword`.
std::pair<WordSpan, WordSpan> cutAt(WordSpan words, std::string_view keyword) {
  const auto cut = std::ranges::find(words, keyword);
  // Tested before `cut + 1` below, which would step past the end.
  if (cut == words.end()) throw Mistake(fmt::format("\"{}\" is missing", keyword));
  return {{words.begin(), cut}, {cut + 1, words.end()}};
}

Clause toClause(WordSpan words) {
  Clause clause;
  for (const std::string& word : words) {
    const size_t equals = word.find('=');
    // A leading quote makes a plain word, even with "=" inside: `"a=b"` is a caption, `fill="red"`
    // an option. An option given twice keeps the last value.
    if (equals == std::string::npos || word.starts_with('"')) {
      clause.words.push_back(unquoted(word));
    } else {
      clause.options[word.substr(0, equals)] = unquoted(word.substr(equals + 1));
    }
  }
  return clause;
}

std::vector<std::string> substitute(WordSpan words, const Bindings& bindings) {
  std::vector<std::string> result(words.begin(), words.end());
  for (const auto& [name, value] : bindings) {
    const std::string mark = '{' + name + '}';
    for (std::string& word : result) {
      // A word that is just the mark takes the value with its quotes, so it stays a caption.
      // Inside a longer word the quotes go: with `"a b"` for `{name}`, `{name}.png` becomes `a
      // b.png`.
      word = word == mark ? value : replaceAll(std::move(word), mark, unquoted(value));
    }
  }
  return result;
}

/// "3..5" stands for 3 4 5.
std::vector<std::string> withRanges(WordSpan values) {
  std::vector<std::string> result;
  for (const std::string& value : values) {
    const size_t dots = value.find("..");
    if (dots == std::string::npos || value.starts_with('"')) {
      result.push_back(value);
      continue;
    }
    const auto last = static_cast<int>(toNumber(value.substr(dots + 2)));
    // A range that runs down, such as "5..3", gives no values at all.
    for (auto n = static_cast<int>(toNumber(value.substr(0, dots))); n <= last; ++n) {
      result.push_back(std::to_string(n));
    }
  }
  return result;
}

}  // namespace

void Manifest::read(std::string_view fileName, std::string_view text) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& line : split(text, '\n')) {
    ++number;
    // Skipped lines do not end a statement, so an indented line after them still continues it.
    if (line.empty() || line.starts_with('#')) continue;
    if (lines.empty() || !isBlank(line.front())) {
      // The place is that of the statement's first line; mistakes in its continuation lines are
      // reported there too.
      lines.push_back({fmt::format("{}:{}", fileName, number)});
    }
    appendWords(line, lines.back().words);
  }
  // Statements run in written order, and only after all lines are joined, since each may go on
  // over several.
  for (const Line& line : lines) {
    attempt(line.place, [&] { add(line.place, line.words); });
  }
}

std::vector<Entry> Manifest::entries() const {
  std::vector<Entry> result;
  for (const Line& line : m_lines) {
    attempt(line.place, [&] { result.push_back(toEntry(line)); });
  }
  return result;
}

// Catches only `Mistake`; other exceptions pass through. It can be `const` because the problems
// belong to the caller and are held by reference, so calling `entries` twice notes its problems
// twice.
void Manifest::attempt(const std::string& place, const std::function<void()>& work) const {
  try {
    work();
  } catch (const Mistake& mistake) {
    m_problems.push_back(fmt::format("{}: {}", place, mistake.what()));
  }
}

// Also receives the statements that `addFamily` unrolls, so a family may hold colours, macros or
// another family.
void Manifest::add(const std::string& place, const Words& words) {
  if (words.empty()) return;
  if (std::ranges::any_of(words, hasOpenQuote)) throw Mistake("a quote is not closed");
  if (words[0] == "for") {
    addFamily(place, words);
  } else if (words[0] == "define") {
    addMacro(words);
  } else if (words[0] == "colour") {
    if (words.size() != 3) throw Mistake("a colour needs a name and a value");
    m_palette.define(words[1], words[2]);
  } else {
    m_lines.push_back({place, words});
  }
}

void Manifest::addFamily(const std::string& place, const Words& words) {
  const auto [header, body] = cutAt(WordSpan(words).subspan(1), "do");
  const auto [names, listed] = cutAt(header, "in");
  const Words values = withRanges(listed);
  // Testing for no names first avoids a remainder by zero. Names `a b` with values `1 2 3 4` make
  // the rows 1 2 and 3 4.
  if (names.empty() || values.size() % names.size() != 0) {
    throw Mistake(fmt::format("{} values do not make rows of {}", values.size(), names.size()));
  }
  // An inner family needs its own "do", so the body goes on uncut. Its values are read only after
  // the outer names are filled in, so `1..{n}` works there.
  const bool nested = !body.empty() && body.front() == "for";
  const auto statements = nested ? std::vector{body} : splitAt(body, "do");
  for (size_t row = 0; row < values.size(); row += names.size()) {
    Bindings bindings;
    for (size_t i = 0; i < names.size(); ++i) bindings[names[i]] = values[row + i];
    for (const WordSpan statement : statements) add(place, substitute(statement, bindings));
  }
}

void Manifest::addMacro(const Words& words) {
  const auto [header, body] = cutAt(WordSpan(words).subspan(1), "as");
  const Clause signature = toClause(header);
  const std::string& name = signature.word(0, "the macro's name");
  // The body is copied because the spans point into words that do not outlive `read`. A second
  // definition leaves the first in place.
  if (!m_macros.emplace(name, Macro{signature, {body.begin(), body.end()}}).second) {
    throw Mistake(fmt::format("the macro \"{}\" is defined twice", name));
  }
}

Entry Manifest::toEntry(const Line& line) const {
  const WordSpan words = line.words;
  // A picture's line starts with its path, and needs no bar after its size.
  const bool isPicture = words.front().find('.') != std::string::npos;
  // The spans view the stored line, so they outlive the temporary vector of pieces.
  const WordSpan head =
      isPicture ? words.first(std::min<size_t>(words.size(), 2)) : splitAt(words, "|").front();
  Entry entry{line.place};
  entry.head = withColours(toClause(head));
  // Gives a picture the same head as the other kinds: the kind, the path, then what the kind asks
  // for.
  if (isPicture) entry.head.words.insert(entry.head.words.begin(), "picture");
  // For the other kinds the rest starts with a bar, which makes an empty first piece that
  // `toLayers` skips.
  entry.body = toLayers(words.subspan(head.size()), 0);
  return entry;
}

std::vector<Clause> Manifest::toLayers(WordSpan words, int depth) const {
  if (depth > kDeepestMacro) throw Mistake("a macro calls itself");
  std::vector<Clause> layers;
  for (const WordSpan piece : splitAt(words, "|")) {
    if (piece.empty()) continue;
    Clause layer = toClause(piece);
    const auto macro = m_macros.find(layer.word(0, "the layer's shape"));
    // Macros are looked up before the painter sees the name, so a macro hides a shape of the same
    // name.
    if (macro != m_macros.end()) layer = call(macro->second, std::move(layer), depth);
    // For a macro call this resolves the colours of the group itself, such as its tint; the layers
    // inside were done by the nested call.
    layers.push_back(withColours(std::move(layer)));
  }
  return layers;
}

Clause Manifest::withColours(Clause clause) const {
  for (const std::string_view key : kColourOptions) {
    const auto option = clause.options.find(key);
    if (option != clause.options.end()) option->second = m_palette.resolve(option->second);
  }
  return clause;
}

/// What the macro does not take as a parameter stays with the group that it becomes.
Clause Manifest::call(const Macro& macro, Clause layer, int depth) const {
  const auto& [required, optional, unused] = macro.signature;
  Bindings bindings;
  // Word 0 is the macro's name on both sides, so parameters start at 1. The quotes that `toClause`
  // took off are put back, so a value such as "|" or "a=b" stays one plain word in the body.
  for (size_t i = 1; i < required.size(); ++i) {
    const std::string& value = layer.word(i, fmt::format("{}'s {}", required[0], required[i]));
    bindings[required[i]] = '"' + value + '"';
  }
  for (const auto& [name, fallback] : optional) {
    bindings[name] = '"' + layer.text(name, fallback) + '"';
    // A parameter must not stay on the group, where the painter would reject it as unknown or
    // apply it a second time.
    layer.options.erase(name);
  }
  // Words after the required ones stay, so `button Play flip` becomes `group flip` when the macro
  // takes one parameter. The loop above has shown that all the erased words exist.
  layer.words.erase(layer.words.begin() + 1, layer.words.begin() + std::ssize(required));
  layer.words.front() = "group";
  layer.parts = toLayers(substitute(macro.body, bindings), depth + 1);
  return layer;
}

}  // namespace art
