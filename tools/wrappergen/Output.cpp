#include "tools/wrappergen/Output.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string_view>

namespace wrappergen {
namespace {

constexpr std::string_view kBanner =
    "// Made by tools/wrappergen from the schema in cscommon/protocol. Do not edit.\n";

constexpr std::string_view kWrapperHeader = R"({0}#pragma once

#include <cstdint>
#include <string>

#include "cscommon/protocol/{1}"
{2})";

constexpr std::string_view kWrapper = R"(
class {0};

{1}struct {0}Wraper {{
{2}
  void init(const {0}& message);
  {0} toPB() const;
  /// False, with nothing changed, when the bytes are no such message.
  bool fromArray(const void* data, std::size_t length);
  std::string toString() const;
  /// Reads the fields from `at` up to `end` into this fresh wrapper: the end, or null where the
  /// reader declines them (WireFormat.h).
  const char* readFields(const char* at, const char* end);

  bool operator==(const {0}Wraper&) const = default;
}};
)";

constexpr std::string_view kConversionsSource = R"({0}
#include <netmsg.pb.h>

#include "cscommon/protocol/Conversions.h"
#include "cscommon/protocol/WireFormat.h"
#include "cscommon/protocol/{1}.h"
{2})";

constexpr std::string_view kConversions = R"(
void {0}Wraper::init([[maybe_unused]] const {0}& message) {{
{1}}}

{0} {0}Wraper::toPB() const {{
  {0} message;
{2}  return message;
}}

bool {0}Wraper::fromArray(const void* data, std::size_t length) {{
  return wrapper::decode(*this, data, length) || wrapper::parse<{0}>(*this, data, length);
}}

std::string {0}Wraper::toString() const {{ return toPB().SerializeAsString(); }}

const char* {0}Wraper::readFields(const char* at, const char* end) {{
{3}  while (at != end) {{
    uint32_t tag = 0;
    at = wrapper::readTag(at, end, tag);
    switch (tag) {{
{4}      default: at = wrapper::skip(at, end, tag);
    }}
    if (!at) return nullptr;
  }}
  return at;
}}
)";

constexpr std::string_view kSyncedValuesHeader = R"({0}#pragma once

#include "cscommon/protocol/Records.h"

/// The keys of the sync stream, each named as the member of SyncedValues that it sets.
enum class SyncKey : uint16_t {{
{1}}};

/// Everything that the game server tells the client about the player.
struct SyncedValues {{
  SyncedValues();
  bool operator==(const SyncedValues&) const = default;

{2}}};

/// Calls `visit(key, pointerToMember)` for every key, in ascending order.
template <class Visitor>
void forEachSyncKey(Visitor&& visit) {{
{3}}}

/// The name of the member that the key sets.
const char* syncKeyName(SyncKey key);
)";

constexpr std::string_view kSyncedValuesSource = R"({0}
#include "cscommon/protocol/SyncedValues.h"

SyncedValues::SyncedValues() = default;

const char* syncKeyName(SyncKey key) {{
  switch (key) {{
{1}  }}
  return "";
}}
)";

constexpr std::string_view kAllMessagesHeader = R"({0}#pragma once

#include <tuple>

#include "cscommon/protocol/Replies.h"
#include "cscommon/protocol/Requests.h"

/// The wrappers that have a kind, for code that must cover them all.
using AllRequests = std::tuple<{1}>;
using AllReplies = std::tuple<{2}>;
)";

/// The names of the locals in `readFields`, which no field may have.
const std::set<std::string, std::less<>> kReadingNames = {"at", "end", "tag", "given", "seen"};

/// The wrappers of the messages whose names start with `prefix` share a header and a source.
struct Family {
  std::string_view prefix;
  std::string_view file;
  std::string_view include;
};

constexpr Family kFamilies[] = {
    {"PB", "Records", "FixedArray.h"},
    {"CS", "Requests", "Records.h"},
    {"SC", "Replies", "Records.h"},
};

template <class Write>
std::string join(const std::vector<Field>& fields, Write write) {
  std::string text;
  for (const Field& field : fields) text += write(field);
  return text;
}

std::string member(const Field& field) {
  std::string type = field.type;
  std::string initial = field.initial;
  if (field.length > 0) {
    type = fmt::format("std::array<{}, {}>", field.type, field.length);
    if (!initial.empty()) {
      initial = fmt::format("filledArray<{}, {}>({})", field.type, field.length, initial);
    }
  }
  return fmt::format("  {} {}{};{}\n", type, field.name, initial.empty() ? "" : " = " + initial,
                     field.comment.empty() ? "" : "  ///< " + field.comment);
}

std::string accessors(const Field& field) {
  std::string text;
  if (field.hasGetter) {
    text += fmt::format("\n  {0} get{1}(int index) const {{ return elementOr({1}, index); }}\n",
                        field.type, field.name);
  }
  if (field.hasSetter) {
    text +=
        fmt::format("  void set{1}(int index, {0} value) {{ setElement({1}, index, value); }}\n",
                    field.type, field.name);
  }
  return text;
}

/// For a record: a visit of every field by its name, so that tools can reach each one by a path.
std::string fieldVisits(const Message& message) {
  if (!message.name.starts_with("PB")) return "";
  const auto visit = [&](const Field& field) {
    return fmt::format("    visit(\"{0}\", &{1}Wraper::{0});\n", field.name, message.name);
  };
  return fmt::format(
      "\n  /// Calls `visit(name, pointerToMember)` for every field, in the schema's order.\n"
      "  template <class Visitor>\n"
      "  static void forEachField([[maybe_unused]] Visitor&& visit) {{\n{}  }}\n",
      join(message.fields, visit));
}

std::string declaration(const Message& message) {
  std::string body =
      join(message.fields, member) + join(message.fields, accessors) + fieldVisits(message);
  if (message.kind) {
    body = fmt::format("  static constexpr uint16_t kKind = {};\n\n{}", *message.kind, body);
  }
  const std::string comment = message.comment.empty() ? "" : "/// " + message.comment + "\n";
  return fmt::format(kWrapper, message.name, comment, body);
}

/// What protoc calls the field's accessors.
std::string protobufName(const Field& field) {
  std::string name = field.name;
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

std::string fromMessage(const Field& field) {
  const std::string value = fmt::format("message.{}()", protobufName(field));
  const bool isRecord = !field.record.empty();
  if (field.length == 0) {
    return isRecord ? fmt::format("  {}.init({});\n", field.name, value)
                    : fmt::format("  {} = {};\n", field.name, value);
  }
  return isRecord ? fmt::format("  wrapper::readRecords({}, {});\n", field.name, value)
                  : fmt::format("  assignPadded({}, {}, {});\n", field.name, value, field.initial);
}

std::string toMessage(const Field& field) {
  const std::string name = protobufName(field);
  const bool isRecord = !field.record.empty();
  if (field.length == 0) {
    return isRecord ? fmt::format("  *message.mutable_{}() = {}.toPB();\n", name, field.name)
                    : fmt::format("  message.set_{}({});\n", name, field.name);
  }
  const std::string append = isRecord ? fmt::format("*message.add_{}() = entry.toPB()", name)
                                      : fmt::format("message.add_{}(entry)", name);
  return fmt::format("  for (const auto& entry : {}) {};\n", field.name, append);
}

/// What the reading of a message's fields remembers from one of their entries to the next: how
/// many entries of each list were given, and whether each record was seen.
std::string readingState(const Message& message) {
  std::string given;
  std::string seen;
  for (const Field& field : message.fields) {
    if (kReadingNames.contains(field.name)) {
      throw std::runtime_error(message.name + "." + field.name + " has the name of a local");
    }
    if (field.length > 0) given += fmt::format(" std::size_t {} = 0;", field.name);
    if (field.length == 0 && !field.record.empty())
      seen += fmt::format(" bool {} = false;", field.name);
  }
  std::string state;
  if (!given.empty()) state += fmt::format("  struct {{{} }} given;\n", given);
  if (!seen.empty()) state += fmt::format("  struct {{{} }} seen;\n", seen);
  return state;
}

/// The tags that a field is read from: a number's as a varint, anything else's length-delimited,
/// and a list of numbers also packed.
std::string readingCases(const Field& field) {
  constexpr int kVarint = 0;
  constexpr int kLengthDelimited = 2;
  const auto tag = [&](int wireType) { return field.number << 3 | wireType; };
  const bool isNumber = field.record.empty() && field.type != "std::string";
  const int ownTag = tag(isNumber ? kVarint : kLengthDelimited);
  if (field.length == 0) {
    return field.record.empty()
               ? fmt::format("      case {}: at = wrapper::read(at, end, {}); break;\n", ownTag,
                             field.name)
               : fmt::format(
                     "      case {0}: at = wrapper::readOnce(at, end, {1}, seen.{1}); break;\n",
                     ownTag, field.name);
  }
  std::string cases =
      fmt::format("      case {0}: at = wrapper::append(at, end, {1}, given.{1}); break;\n", ownTag,
                  field.name);
  if (isNumber) {
    cases +=
        fmt::format("      case {0}: at = wrapper::appendPacked(at, end, {1}, given.{1}); break;\n",
                    tag(kLengthDelimited), field.name);
  }
  return cases;
}

std::string conversions(const Message& message) {
  return fmt::format(kConversions, message.name, join(message.fields, fromMessage),
                     join(message.fields, toMessage), readingState(message),
                     join(message.fields, readingCases));
}

std::string syncedValuesHeader(const std::vector<Field>& values) {
  const auto key = [](const Field& field) {
    return fmt::format("  {} = {},\n", field.name, field.number);
  };
  const auto visit = [](const Field& field) {
    return fmt::format("  visit(SyncKey::{0}, &SyncedValues::{0});\n", field.name);
  };
  return fmt::format(kSyncedValuesHeader, kBanner, join(values, key), join(values, member),
                     join(values, visit));
}

std::string wrappersWithKind(const Schema& schema, std::string_view prefix) {
  std::string list;
  for (const Message& message : schema.messages) {
    if (!message.kind || !message.name.starts_with(prefix)) continue;
    list += fmt::format("{}\n    {}Wraper", list.empty() ? "" : ",", message.name);
  }
  return list;
}

std::string syncedValuesSource(const std::vector<Field>& values) {
  const auto nameCase = [](const auto& value) {
    return fmt::format("    case SyncKey::{0}: return \"{0}\";\n", value.name);
  };
  return fmt::format(kSyncedValuesSource, kBanner, join(values, nameCase));
}

}  // namespace

std::map<std::string, std::string> generateFiles(const Schema& schema) {
  std::map<std::string, std::string> files;
  for (const Family& family : kFamilies) {
    std::string declarations;
    std::string definitions;
    for (const Message& message : schema.messages) {
      if (!message.name.starts_with(family.prefix)) continue;
      declarations += declaration(message);
      definitions += conversions(message);
    }
    const std::string stem(family.file);
    files[stem + ".h"] = fmt::format(kWrapperHeader, kBanner, family.include, declarations);
    files[stem + ".cpp"] = fmt::format(kConversionsSource, kBanner, family.file, definitions);
  }
  files["AllMessages.h"] = fmt::format(kAllMessagesHeader, kBanner, wrappersWithKind(schema, "CS"),
                                       wrappersWithKind(schema, "SC"));
  files["SyncedValues.h"] = syncedValuesHeader(schema.syncedValues);
  files["SyncedValues.cpp"] = syncedValuesSource(schema.syncedValues);
  return files;
}

}  // namespace wrappergen
