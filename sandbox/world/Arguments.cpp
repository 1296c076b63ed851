/*
 * Splits a console line into words, hands them out from the front and converts them to numbers on
 * request.
 */
#include "sandbox/world/Arguments.h"

#include <charconv>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace sandbox {
namespace {

template <class Number>
Number parse(const std::string& word) {
  Number value{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // The whole word must be used up, so "12x" fails just as "abc" does, and so does a value too
  // large for the type.
  if (result.ec != std::errc() || result.ptr != end) {
    throw std::invalid_argument(word + " is not a number that fits here");
  }
  return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
  std::istringstream stream{std::string(line)};
  for (std::string word; stream >> std::quoted(word);) m_words.push_back(word);
}

std::string Arguments::word() {
  if (isEmpty()) throw std::invalid_argument("a word is missing");
  std::string first = std::move(m_words.front());
  m_words.pop_front();
  return first;
}

// The word is gone from the front even when it turns out to be no number.
double Arguments::number() { return parse<double>(word()); }

int Arguments::integer() { return parse<int>(word()); }

}  // namespace sandbox
