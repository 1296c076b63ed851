#include "tools/wrappergen/Schema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace wrappergen {
namespace {

namespace pb = google::protobuf;

constexpr const char* kEnvelopes[] = {"CSMsg", "SCMsg"};

struct ArrayShape {
  int length = 0;
  std::string fill;
  std::set<std::string> accessors;
};

struct SideList {
  std::map<std::string, ArrayShape> arrays;
  std::map<std::string, int> syncOffsets;
  std::set<std::string> unwrapped;
};

std::ifstream open(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return file;
}

SideList readSideList(const std::string& path) {
  using Words = std::istream_iterator<std::string>;
  SideList list;
  std::ifstream file = open(path);
  for (std::string line; std::getline(file, line);) {
    std::istringstream words(line);
    std::string verb;
    if (!(words >> verb) || verb.starts_with('#')) continue;

    std::string name;
    ArrayShape shape;
    int offset = 0;
    if (verb == "array" && words >> name >> shape.length >> shape.fill && shape.length > 0) {
      shape.accessors.insert(Words(words), Words());
      list.arrays[name] = shape;
    } else if (verb == "synced" && words >> name >> offset) {
      list.syncOffsets[name] = offset;
    } else if (verb == "unwrapped") {
      list.unwrapped.insert(Words(words), Words());
    } else {
      throw std::runtime_error(path + ": cannot understand: " + line);
    }
  }
  return list;
}

/// The comment above or beside a declaration, on one line.
template <class Declaration>
std::string commentOf(const Declaration& declaration) {
  pb::SourceLocation location;
  declaration.GetSourceLocation(&location);
  std::istringstream words(location.leading_comments + location.trailing_comments);
  std::string comment;
  for (std::string word; words >> word;) comment += comment.empty() ? word : " " + word;
  return comment;
}

Field describeValue(const pb::FieldDescriptor& source) {
  Field field{.name = source.name(), .comment = commentOf(source), .number = source.number()};
  switch (source.type()) {
    case pb::FieldDescriptor::TYPE_SINT32:
      field.type = "int32_t";
      field.initial = std::to_string(source.default_value_int32());
      break;
    case pb::FieldDescriptor::TYPE_SINT64:
      field.type = "int64_t";
      field.initial = std::to_string(source.default_value_int64());
      break;
    case pb::FieldDescriptor::TYPE_BYTES: field.type = "std::string"; break;
    case pb::FieldDescriptor::TYPE_MESSAGE:
      field.record = source.message_type()->name();
      field.type = field.record + "Wraper";
      break;
    default: throw std::runtime_error(source.full_name() + " has a type that wrappers lack");
  }
  return field;
}

class SchemaBuilder {
 public:
  SchemaBuilder(const pb::DescriptorPool& pool, SideList list) : m_list(std::move(list)) {
    for (const std::string name : kEnvelopes) {
      const pb::Descriptor* envelope = pool.FindMessageTypeByName(name);
      if (envelope == nullptr) throw std::runtime_error("the schema lacks " + name);
      for (int i = 0; i < envelope->field_count(); ++i) {
        m_kinds[envelope->field(i)->message_type()] = envelope->field(i)->number();
      }
      m_list.unwrapped.insert(name);
    }
  }

  void add(const pb::Descriptor& source) {
    if (m_list.unwrapped.contains(source.name()) || !m_added.insert(&source).second) return;

    Message message{.name = source.name(), .comment = commentOf(source)};
    if (m_kinds.contains(&source)) message.kind = m_kinds.at(&source);
    for (int i = 0; i < source.field_count(); ++i) {
      if (const pb::Descriptor* embedded = source.field(i)->message_type()) add(*embedded);
      message.fields.push_back(describe(*source.field(i)));
    }

    if (!m_list.syncOffsets.contains(message.name)) {
      m_schema.messages.push_back(message);
      return;
    }
    for (Field& field : message.fields) {
      field.number += m_list.syncOffsets.at(message.name);
      m_schema.syncedValues.push_back(field);
    }
  }

  Schema finish() const {
    if (!m_list.arrays.empty()) {
      throw std::runtime_error(m_list.arrays.begin()->first + " is no repeated field of a wrapper");
    }
    return m_schema;
  }

 private:
  Field describe(const pb::FieldDescriptor& source) {
    Field field = describeValue(source);
    if (!source.is_repeated()) return field;

    const auto entry = m_list.arrays.extract(source.full_name());
    if (entry.empty()) throw std::runtime_error(source.full_name() + " has no length");
    const ArrayShape& shape = entry.mapped();
    field.length = shape.length;
    if (field.record.empty()) field.initial = shape.fill;
    field.hasGetter = shape.accessors.contains("get");
    field.hasSetter = shape.accessors.contains("set");
    return field;
  }

  SideList m_list;
  std::map<const pb::Descriptor*, int> m_kinds;
  std::set<const pb::Descriptor*> m_added;
  Schema m_schema;
};

}  // namespace

Schema readSchema(const std::string& descriptorSetPath, const std::string& sideListPath) {
  pb::FileDescriptorSet set;
  std::ifstream stream = open(descriptorSetPath);
  if (!set.ParseFromIstream(&stream)) throw std::runtime_error("cannot parse " + descriptorSetPath);

  pb::DescriptorPool pool;
  std::vector<const pb::FileDescriptor*> files;
  for (const pb::FileDescriptorProto& file : set.file()) {
    files.push_back(pool.BuildFile(file));
    if (files.back() == nullptr) throw std::runtime_error("cannot load " + file.name());
  }

  SchemaBuilder builder(pool, readSideList(sideListPath));
  for (const pb::FileDescriptor* file : files) {
    for (int i = 0; i < file->message_type_count(); ++i) builder.add(*file->message_type(i));
  }
  return builder.finish();
}

}  // namespace wrappergen
