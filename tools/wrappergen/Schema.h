#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wrappergen {

/// One field of a message, in the terms of the C++ that is written for it.
struct Field {
  std::string name;
  std::string comment;
  /// The field's number; for a synced value, its key.
  int number = 0;
  /// The C++ type of the field, or of one element of it.
  std::string type;
  /// The message that the field embeds, or empty.
  std::string record;
  /// A number's default, or an array's fill value; empty for texts and records.
  std::string initial;
  /// The array's length, or 0 for a single value.
  int length = 0;
  bool hasGetter = false;
  bool hasSetter = false;
};

struct Message {
  std::string name;
  std::string comment;
  /// The kind in the frame header, for a message that travels on its own.
  std::optional<int> kind;
  std::vector<Field> fields;
};

struct Schema {
  /// The messages that get a wrapper, each after those that it embeds.
  std::vector<Message> messages;
  std::vector<Field> syncedValues;
};

/// Joins protoc's descriptor set with the side list. Throws when the two do not fit together.
Schema readSchema(const std::string& descriptorSetPath, const std::string& sideListPath);

}  // namespace wrappergen
