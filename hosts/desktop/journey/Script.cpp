/*
 * Turns a journey's file into a flat list of steps, with each include replaced by the steps of the
 * file it names. `Words` splits a line and hands its words out from the front. The reader uses it
 * to spot empty lines and includes, but stores the line unsplit, for whoever plays the step to
 * split again.
 */
#include "hosts/desktop/journey/Script.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace journey {
namespace {

namespace fs = std::filesystem;

// The journey's own file is at depth 0. A circle of includes is caught by reaching this limit, not
// by comparing names.
constexpr int kMaxIncludeDepth = 16;

std::optional<double> numberIn(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // The whole word must be a number, so "12px" is none; "inf" and "nan" would parse, and are
  // turned away here.
  const bool isNumber = result.ec == std::errc() && result.ptr == end && std::isfinite(value);
  return isNumber ? std::optional(value) : std::nullopt;
}

class Reader {
 public:
  explicit Reader(fs::path sharedFolder) : m_sharedFolder(std::move(sharedFolder)) {}

  void read(const fs::path& path, const std::string& includedFrom, int depth) {
    std::ifstream file(path);
    if (!file) throw Failure("cannot read " + path.string());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      // Grows with each include, as in "b.steps:2 from a.journey:7".
      const std::string place = fmt::format("{}:{}{}", path.string(), ++number, includedFrom);
      Words words(line);
      if (words.isEmpty()) continue;
      if (words.take() != "include") {
        steps.push_back({place, line});
      } else if (words.isEmpty() || depth == kMaxIncludeDepth) {
        throw Failure(place + ": an include needs a name, and must not run in a circle");
      } else {
        const fs::path included = locate(words.take(), path.parent_path(), place);
        const double times = words.startsWithNumber() ? words.takeNumber() : 1;
        // A count of 0 leaves the file out, though it must still exist.
        for (int i = 0; i < times; ++i) read(included, " from " + place, depth + 1);
      }
    }
  }

  std::vector<Step> steps;

 private:
  fs::path locate(const std::string& name, const fs::path& beside, const std::string& place) const {
    // All suffixes are tried in one folder before the next, so any match beside the including file
    // wins over the shared folder.
    for (const fs::path& folder : {beside, m_sharedFolder}) {
      for (const char* suffix : {".steps", ".journey", ""}) {
        if (fs::is_regular_file(folder / (name + suffix))) return folder / (name + suffix);
      }
    }
    throw Failure(fmt::format("{}: there is no \"{}\" to include", place, name));
  }

  fs::path m_sharedFolder;
};

}  // namespace

Words::Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  // The '#' is looked for only where a word begins, so `a#b` stays one word, and a quoted "#1" is
  // no comment.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
    m_words.push_back(word);
  }
}

bool Words::startsWithNumber() const { return !isEmpty() && numberIn(m_words.front()); }

std::string Words::take() {
  if (isEmpty()) throw Failure("a word is missing");
  std::string first = std::move(m_words.front());
  m_words.pop_front();
  return first;
}

double Words::takeNumber() {
  if (!startsWithNumber()) throw Failure("a number is missing");
  return *numberIn(take());
}

Words Words::takeUpTo(std::string_view keyword) {
  Words before;
  while (!isEmpty() && m_words.front() != keyword) before.m_words.push_back(take());
  if (isEmpty()) throw Failure(fmt::format("\"{}\" is missing", keyword));
  take();
  return before;
}

std::string Words::takeRest() {
  // Quoted again so that `Words` can split the result into the same words, blanks included.
  std::ostringstream line;
  while (!isEmpty()) line << std::quoted(take()) << ' ';
  return line.str();
}

void Words::expectEnd() const {
  if (!isEmpty()) throw Failure(fmt::format("\"{}\" is a word too many", m_words.front()));
}

std::vector<Step> readScript(const std::string& path, const std::string& sharedFolder) {
  Reader reader(sharedFolder);
  reader.read(path, "", 0);
  if (reader.steps.empty()) throw Failure(path + " holds no step");
  return reader.steps;
}

}  // namespace journey
