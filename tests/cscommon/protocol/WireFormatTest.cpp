/*
 * Compares the direct decoder of the wrappers with protobuf's own parser, which serves as the
 * reference. Writer fills messages at random through reflection, writes them in other valid ways
 * and damages them; each version then goes through both readings. The direct reading may decline
 * bytes, but what it accepts must equal protobuf's result, and fromArray must match protobuf in
 * either case. A table of handmade bytes then fixes which forms are read directly. One Writer
 * serves all message types, so the order of the types decides which random data each gets.
 */
#include <dbsync.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>
#include <gtest/gtest.h>
#include <netmsg.pb.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>

#include "cscommon/protocol/AllMessages.h"
#include "cscommon/protocol/SyncedValues.h"
#include "cscommon/protocol/WireFormat.h"
#include "tests/cscommon/protocol/Hex.h"

namespace {

namespace pb = google::protobuf;
using pb::FieldDescriptor;
using pb::internal::WireFormatLite;

// The protobuf class that belongs to a wrapper, taken from the return type of toPB, so that tests
// need to name only the wrapper.
template <class Wrapper>
using MessageOf = decltype(std::declval<const Wrapper&>().toPB());

/// What protobuf's parser makes of the bytes, or nothing when it refuses them.
template <class Wrapper>
std::optional<Wrapper> protobufReading(const std::string& bytes) {
  MessageOf<Wrapper> message;
  if (!message.ParseFromString(bytes)) return std::nullopt;
  Wrapper wrapper;
  wrapper.init(message);
  return wrapper;
}

/// What the straight reading makes of them, or nothing when it declines them.
template <class Wrapper>
std::optional<Wrapper> straightReading(const std::string& bytes) {
  Wrapper wrapper;
  // A declined reading may have filled part of the wrapper, so the wrapper is dropped with it.
  if (!wrapper::decode(wrapper, bytes.data(), bytes.size())) return std::nullopt;
  return wrapper;
}

/// Random messages of any type, and other ways than protobuf's own of writing them.
class Writer {
 public:
  // Works on any message through its descriptor. About a third of the fields are left out, so
  // absent fields and their defaults are tested too, and lists get 0 to 11 entries. Types other
  // than the two numbers and bytes are treated as records and filled by recursion.
  void fill(pb::Message& message) {
    const pb::Reflection& reflection = *message.GetReflection();
    for (const FieldDescriptor* field : fieldsOf(message)) {
      if (m_random() % 3 == 0) continue;
      const int count = field->is_repeated() ? static_cast<int>(m_random() % 12) : 1;
      for (int entry = 0; entry < count; ++entry) {
        const bool many = field->is_repeated();
        switch (field->type()) {
          case FieldDescriptor::TYPE_SINT32: {
            // The 64-bit draw is cut to its low 32 bits, so INT64_MAX becomes -1 here and
            // INT64_MIN becomes 0.
            const auto value = static_cast<int32_t>(number());
            many ? reflection.AddInt32(&message, field, value)
                 : reflection.SetInt32(&message, field, value);
            break;
          }
          case FieldDescriptor::TYPE_SINT64:
            many ? reflection.AddInt64(&message, field, number())
                 : reflection.SetInt64(&message, field, number());
            break;
          case FieldDescriptor::TYPE_BYTES:
            many ? reflection.AddString(&message, field, text())
                 : reflection.SetString(&message, field, text());
            break;
          default:
            // Adding or requesting the record makes it present even if the recursion then skips
            // all its fields.
            fill(many ? *reflection.AddMessage(&message, field)
                      : *reflection.MutableMessage(&message, field));
        }
      }
    }
  }

  /// The fields in a random order, lists of numbers packed or not, with fields of other numbers
  /// between them: all of it as a server might plainly write it.
  std::string rewrite(const pb::Message& message) {
    std::string bytes;
    {
      // The inner block matters: the coded stream hands over its buffered bytes and trims the
      // string when it is destroyed, which must happen before the string is returned.
      pb::io::StringOutputStream stream(&bytes);
      pb::io::CodedOutputStream out(&stream);
      std::vector<const FieldDescriptor*> fields = fieldsOf(message);
      // Protobuf allows fields in any order. Entries of one list are still written together and in
      // sequence, since their order is part of the value.
      std::ranges::shuffle(fields, m_random);
      for (const FieldDescriptor* field : fields) {
        write(message, *field, out);
        if (m_random() % 4 == 0) writeUnknown(out);
      }
    }
    return bytes;
  }

  /// The bytes cut, spoilt, lengthened or followed by another message, which protobuf merges.
  std::string spoil(std::string bytes, const std::string& another) {
    // An empty message has no position to draw, and a remainder by zero must be avoided. Otherwise
    // the position lies inside the bytes, so a cut loses at least one.
    const size_t at = bytes.empty() ? 0 : m_random() % bytes.size();
    // The result is not necessarily invalid: a changed byte may just give another value, and a cut
    // may fall between two fields.
    switch (m_random() % 4) {
      case 0: return bytes.substr(0, at);
      case 1:
        if (!bytes.empty()) bytes[at] = static_cast<char>(m_random());
        return bytes;
      case 2: return bytes.insert(at, text());
      default: return bytes + another;
    }
  }

 private:
  static std::vector<const FieldDescriptor*> fieldsOf(const pb::Message& message) {
    std::vector<const FieldDescriptor*> fields;
    const pb::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) fields.push_back(type.field(i));
    return fields;
  }

  int64_t number() {
    // 63 and -64 are the last numbers whose zigzag form fits one byte, as 126 and 127; 64 becomes
    // 128 and needs two. The others are the limits of both integer types and the values around
    // zero.
    const int64_t some[] = {0, -1, 1, 63, -64, 64, INT_MAX, INT_MIN, INT64_MAX, INT64_MIN};
    if (m_random() % 2 == 0) return some[m_random() % std::size(some)];
    // The shift of 0 to 63 bits keeps the sign and spreads the magnitudes, so that encodings of
    // many lengths occur; without it nearly all numbers would be huge.
    return static_cast<int64_t>(m_random() << 32 | m_random()) >> (m_random() % 64);
  }

  std::string text() {
    // Zero bytes and invalid UTF-8 may occur, which a field of type bytes must carry unchanged.
    std::string text(m_random() % 20, '\0');
    for (char& c : text) c = static_cast<char>(m_random());
    return text;
  }

  void write(const pb::Message& message, const FieldDescriptor& field,
             pb::io::CodedOutputStream& out) {
    const pb::Reflection& reflection = *message.GetReflection();
    const int number = field.number();
    if (!field.is_repeated()) {
      // An absent field must stay off the wire, or the reader would see a value in place of the
      // default.
      if (!reflection.HasField(message, &field)) return;
      switch (field.type()) {
        case FieldDescriptor::TYPE_SINT32:
          return WireFormatLite::WriteSInt32(number, reflection.GetInt32(message, &field), &out);
        case FieldDescriptor::TYPE_SINT64:
          return WireFormatLite::WriteSInt64(number, reflection.GetInt64(message, &field), &out);
        case FieldDescriptor::TYPE_BYTES:
          return WireFormatLite::WriteBytes(number, reflection.GetString(message, &field), &out);
        // The nested record goes through rewrite as well, so its own fields are shuffled and mixed
        // with unknown ones.
        default: return writeRecord(number, rewrite(reflection.GetMessage(message, &field)), out);
      }
    }
    const int count = reflection.FieldSize(message, &field);
    const bool isNumber = field.type() == FieldDescriptor::TYPE_SINT32 ||
                          field.type() == FieldDescriptor::TYPE_SINT64;
    // Only numbers can be packed. An empty list may come out as a record of length 0, which must
    // read as no entries.
    if (isNumber && m_random() % 2 == 0) return writePacked(message, field, count, out);
    for (int i = 0; i < count; ++i) {
      switch (field.type()) {
        case FieldDescriptor::TYPE_SINT32:
          WireFormatLite::WriteSInt32(number, reflection.GetRepeatedInt32(message, &field, i),
                                      &out);
          break;
        case FieldDescriptor::TYPE_SINT64:
          WireFormatLite::WriteSInt64(number, reflection.GetRepeatedInt64(message, &field, i),
                                      &out);
          break;
        case FieldDescriptor::TYPE_BYTES:
          WireFormatLite::WriteBytes(number, reflection.GetRepeatedString(message, &field, i),
                                     &out);
          break;
        default:
          writeRecord(number, rewrite(reflection.GetRepeatedMessage(message, &field, i)), out);
      }
    }
  }

  void writePacked(const pb::Message& message, const FieldDescriptor& field, int count,
                   pb::io::CodedOutputStream& out) {
    const pb::Reflection& reflection = *message.GetReflection();
    std::string numbers;
    {
      // The numbers go into a string of their own because the record's length is written ahead of
      // them. The block flushes that string before it is used.
      pb::io::StringOutputStream stream(&numbers);
      pb::io::CodedOutputStream packed(&stream);
      for (int i = 0; i < count; ++i) {
        if (field.type() == FieldDescriptor::TYPE_SINT32) {
          WireFormatLite::WriteSInt32NoTag(reflection.GetRepeatedInt32(message, &field, i),
                                           &packed);
        } else {
          WireFormatLite::WriteSInt64NoTag(reflection.GetRepeatedInt64(message, &field, i),
                                           &packed);
        }
      }
    }
    writeRecord(field.number(), numbers, out);
  }

  // Bytes, nested messages and packed lists share one wire type, a tag and a length followed by
  // the content, so one writer serves them all.
  static void writeRecord(int number, const std::string& bytes, pb::io::CodedOutputStream& out) {
    WireFormatLite::WriteBytes(number, bytes, &out);
  }

  void writeUnknown(pb::io::CodedOutputStream& out) {
    // The messages must leave 1900 to 1999 undeclared, or these values would land in a real field.
    // The four cases cover the wire types that a reader has to step over: varint, eight bytes,
    // counted bytes and four bytes.
    constexpr int kUnused = 1900;
    const int field = kUnused + static_cast<int>(m_random() % 100);
    switch (m_random() % 4) {
      case 0: return WireFormatLite::WriteInt64(field, number(), &out);
      case 1: return WireFormatLite::WriteFixed64(field, m_random(), &out);
      case 2: return WireFormatLite::WriteBytes(field, text(), &out);
      default: return WireFormatLite::WriteFixed32(field, static_cast<uint32_t>(m_random()), &out);
    }
  }

  // Default-seeded, so a failure can be repeated. An extra draw anywhere changes all the data
  // after it.
  std::mt19937_64 m_random;
};

template <class Wrapper>
void readsAsProtobufDoes(Writer& writer) {
  constexpr int kMessages = 20;
  const char* name = MessageOf<Wrapper>::descriptor()->name().c_str();
  for (int i = 0; i < kMessages; ++i) {
    MessageOf<Wrapper> message;
    MessageOf<Wrapper> another;
    writer.fill(message);
    writer.fill(another);
    const std::string plain = message.SerializeAsString();
    const auto expected = protobufReading<Wrapper>(plain);
    // Leaves only this function, so the remaining message types are still tested.
    ASSERT_TRUE(expected) << name;
    // Declining fails here too: valid bytes, plain or rewritten, have to be read directly.
    EXPECT_EQ(straightReading<Wrapper>(plain), expected) << name;
    EXPECT_EQ(straightReading<Wrapper>(writer.rewrite(message)), expected) << name;

    const std::string spoilt = writer.spoil(plain, another.SerializeAsString());
    const auto byProtobuf = protobufReading<Wrapper>(spoilt);
    // Declining spoilt bytes is allowed, but accepting what protobuf refuses is not, because a
    // value never equals an empty optional.
    if (const auto straight = straightReading<Wrapper>(spoilt)) {
      EXPECT_EQ(straight, byProtobuf) << name;
    }
    // Starting from another message's values shows both outcomes: success must leave nothing of
    // them behind, and failure must leave them untouched.
    const Wrapper before = *protobufReading<Wrapper>(another.SerializeAsString());
    Wrapper read = before;
    EXPECT_EQ(read.fromArray(spoilt.data(), spoilt.size()), byProtobuf.has_value()) << name;
    EXPECT_EQ(read, byProtobuf.value_or(before)) << name;
  }
}

template <class T>
struct RecordIn {
  using Type = T;
};
// For an array of records it is the entry that has a message, not the array.
template <class T, size_t N>
struct RecordIn<std::array<T, N>> {
  using Type = T;
};

TEST(WireFormat, ReadsEveryMessageAsProtobufDoes) {
  Writer writer;
  // The type_identity carries the tuple's types without building a tuple of all the wrappers.
  const auto each = [&]<class... Wrapper>(std::type_identity<std::tuple<Wrapper...>>) {
    (readsAsProtobufDoes<Wrapper>(writer), ...);
  };
  each(std::type_identity<AllRequests>());
  each(std::type_identity<AllReplies>());
  forEachSyncKey([&]<class T>(SyncKey, T SyncedValues::*) {
    using Record = typename RecordIn<T>::Type;
    // Numbers and texts are synced without a message of their own, so there is nothing to compare.
    if constexpr (std::is_class_v<Record> && !std::is_same_v<Record, std::string>) {
      readsAsProtobufDoes<Record>(writer);
    }
  });
}

// The flag says whether the direct reading takes the bytes, not whether they are valid. In the
// first case, 52 opens a packed part of field 10 and 50 a single entry, so the list is 1, 2, 3, 4.
// In the second, F8 7F, F9 7F, FA 7F and FD 7F are field 2047 with wire types 0, 1, 2 and 5.
TEST(WireFormat, LeavesToProtobufOnlyWhatTakesMoreCare) {
  const struct {
    const char* what;
    std::string bytes;
    bool straight;
  } cases[] = {
      {"a list packed in two parts", hex("52 02 02 04 50 06 52 01 08"), true},
      {"unknown fields of each wire type",
       hex("F8 7F 01 F9 7F") + hex("00", 8) + hex("FA 7F 01 00") + hex("FD 7F 00 00 00 00 08 02"),
       true},
      {"a number of another wire type", hex("0D 01 02 03 04 08 04"), true},
      {"a number in ten bytes", hex("08") + hex("FF", 9) + hex("01"), true},
      {"a tag in three bytes", hex("88 80 00 02"), false},
      {"a group", hex("0B 08 02 0C 08 04"), false},
      {"a group that does not end", hex("0B 08 02"), false},
      {"field number 0", hex("02 00"), false},
      {"a packed list cut in a number", hex("52 01 80"), false},
      {"a record longer than the message", hex("8A 01 05 08 02"), false},
      {"a number in eleven bytes", hex("08") + hex("FF", 10) + hex("01"), false},
  };
  for (const auto& [what, bytes, straight] : cases) {
    const auto expected = protobufReading<PBPlayerServantCoreWraper>(bytes);
    const auto read = straightReading<PBPlayerServantCoreWraper>(bytes);
    EXPECT_EQ(read.has_value(), straight) << what;
    if (read) {
      EXPECT_EQ(read, expected) << what;
    }
    PBPlayerServantCoreWraper servant;
    // Whatever the direct reading made of the bytes, fromArray must accept exactly what protobuf
    // accepts.
    EXPECT_EQ(servant.fromArray(bytes.data(), bytes.size()), expected.has_value()) << what;
    if (expected) {
      EXPECT_EQ(servant, *expected) << what;
    }
  }

  // Given twice, a record is merged: the level of the first and the experience of the second.
  const std::string twice = hex("0A 02 18 06 0A 02 20 08");
  // The direct reading declines a repeated record, yet fromArray still delivers the merged one.
  EXPECT_FALSE(straightReading<PBCorpsDataWraper>(twice));
  PBCorpsDataWraper corps;
  ASSERT_TRUE(corps.fromArray(twice.data(), twice.size()));
  EXPECT_EQ(corps.BaseData.Level, 3);
  EXPECT_EQ(corps.BaseData.Exp, 4);
}

}  // namespace
