/*
 * Reads and writes version lists and compares two of them. `planUpdate` parses both, keeps the
 * local entries whose crc still matches, and sorts the others that the server lists into files to
 * fetch and names to refuse. The name checks all work on the segments from `segmentsOf`, so
 * different spellings of one path get the same answer.
 */
#include "Classes/net/ResourceList.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>

#include "Classes/device/SaveData.h"
#include "cscommon/base/StringOpt.h"
#include "platform/AtomicFile.h"
#include "platform/KeyStore.h"

namespace ResourceList {
namespace {

/// The number at the start of the text (0 when there is none), unless a `T` cannot hold it.
template <typename T>
std::optional<T> parseNumber(const std::string& text) {
  // A double holds every `uint32_t` exactly. The range is tested before the cast, since casting a
  // value that does not fit is undefined; NaN fails both comparisons and is dropped too.
  const double number = std::strtod(text.c_str(), nullptr);
  const bool inRange = number >= 0 && number <= std::numeric_limits<T>::max();
  return inRange ? std::optional(static_cast<T>(number)) : std::nullopt;
}

/// The folders and the file that a name stands for, also on a file system that ignores case.
std::vector<std::string> segmentsOf(std::string_view name) {
  std::string lowerCase(name);
  for (char& c : lowerCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto segments = StringOpt::split(lowerCase, "/");
  // A "." segment names no folder of its own: "./RES_CRC.txt" comes down to the one segment
  // "res_crc.txt".
  std::erase(segments, ".");
  return segments;
}

}  // namespace

std::vector<ResT> parse(std::string_view text) {
  std::vector<ResT> entries;
  for (std::string line : StringOpt::split(text, '\n')) {
    // The line gets its own break back below, so one written as "\r\n" keeps no stray "\r".
    if (line.ends_with('\r')) line.pop_back();
    const auto fields = ValueOpt::split(line, ",");
    if (fields.size() < 3) continue;
    const auto crc = parseNumber<uint32_t>(fields[1]);
    const auto size = parseNumber<int>(fields[2]);
    if (crc && size) entries.push_back({fields[0], *crc, *size, line + "\r\n"});
  }
  return entries;
}

std::string print(const ByName& entries) {
  std::string text;
  for (const auto& [name, entry] : entries) text += entry.line;
  return text;
}

bool isSafeName(std::string_view name) {
  const auto isOddCharacter = [](unsigned char c) { return std::iscntrl(c) || c == '\\'; };
  const auto isOddSegment = [](const std::string& segment) {
    return segment == ".." || segment.ends_with(AtomicFile::kUnfinishedSuffix);
  };
  if (name.starts_with('/') || std::ranges::any_of(name, isOddCharacter)) return false;

  const auto segments = segmentsOf(name);
  if (segments.empty() || std::ranges::any_of(segments, isOddSegment)) return false;
  const std::string& top = segments.front();
  // The list's name is accepted for the list itself, not as a folder: "res_crc.txt/a" has two
  // segments and is refused.
  if (top == kFileName) return segments.size() == 1;
  return top != SaveData::kFileName && top != KeyStore::kFileName;
}

bool isTheListItself(std::string_view name) {
  const auto segments = segmentsOf(name);
  return segments.size() == 1 && segments.front() == kFileName;
}

Plan planUpdate(std::string_view localList, std::string_view serverList) {
  Plan plan;
  // When a name occurs twice, the later line wins.
  for (const ResT& entry : parse(localList)) plan.current[entry.name] = entry;

  for (const ResT& entry : parse(serverList)) {
    if (entry.crc == 0 || entry.size == 0) continue;
    const auto local = plan.current.find(entry.name);
    // Only the crc decides; a different size alone causes no download.
    if (local != plan.current.end() && local->second.crc == entry.crc) continue;
    if (isSafeName(entry.name)) {
      // A name is never in both maps. A refused name keeps its local entry, if it has one.
      plan.current.erase(entry.name);
      plan.toFetch[entry.name] = entry;
    } else {
      plan.refusedNames.push_back(entry.name);
    }
  }
  return plan;
}

}  // namespace ResourceList
