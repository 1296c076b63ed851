/*
 * Checks the number format of the sync stream, and the stream itself in both directions. A body is
 * a run of items: a key, an index if the key has the indexed bit, then a number or a length with
 * its bytes. Decoding stores items into SyncedValues one by one and reports each through the
 * callback; encoding starts from such values, and packIntoBodies joins the items into bodies. The
 * fixture keeps the client's values and the log of reports across calls, so a test with several
 * cases resets what it compares.
 */
#include <gmock/gmock.h>

#include <limits>

#include "cscommon/protocol/CompactInt.h"
#include "cscommon/protocol/MsgShareBuf.h"
#include "cscommon/protocol/SyncStream.h"
#include "tests/cscommon/protocol/Hex.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The first byte holds six bits of magnitude, the sign in 0x40 and a continuation flag in 0x80;
// later bytes hold seven bits each. For -300, 300 & 63 = 44 gives 0x2C, which becomes 0xEC with
// both flags, and 300 >> 6 = 4 follows. The smallest int64_t works because its magnitude 2^63 is
// handled without a sign.
TEST(CompactInt, IsSignAndMagnitudeInTheFewestBytes) {
  const std::pair<int64_t, std::string> cases[] = {
      {0, hex("00")},
      {63, hex("3F")},
      {64, hex("80 01")},
      {-1, hex("41")},
      {-300, hex("EC 04")},
      {8191, hex("BF 7F")},
      {8192, hex("80 80 01")},
      {1LL << 62, hex("80", 9) + hex("01")},
      {std::numeric_limits<int64_t>::max(), hex("BF") + hex("FF", 8) + hex("01")},
      {std::numeric_limits<int64_t>::min(), hex("C0") + hex("80", 8) + hex("02")},
  };
  for (const auto& [value, bytes] : cases) {
    std::string packed;
    ut_pack_int(value, packed);
    EXPECT_EQ(packed, bytes) << value;

    const std::string followed = bytes + "x";
    std::string_view rest = followed;
    EXPECT_EQ(ut_unpack_int(rest), value);
    // Unpacking advances the view past the number and leaves the following byte alone.
    EXPECT_EQ(rest, "x") << value;
  }
}

class SyncStreamTest : public testing::Test {
 protected:
  /// The log line of the failure, or "".
  std::string decode(std::string_view body) {
    // The callback logs the key and index of each stored item; index -1 stands for a key without
    // an index.
    const auto failure = SyncStream::decode(
        body, m_values, [this](SyncKey key, int index) { m_stored.emplace_back(key, index); });
    return failure ? failure->describe() : "";
  }

  SyncedValues m_values;
  std::vector<std::pair<SyncKey, int>> m_stored;
};

// An indexed key has 0x8000 added: BD 84 04 is 61 + 4 * 64 + 4 * 8192 = 33085, which is 32768 +
// 317. Records are protobuf bytes, so 20 0E is field 4 with the zigzag value 7.
TEST_F(SyncStreamTest, StoresEveryKindOfItemInOrder) {
  EXPECT_EQ(decode(hex("03 80 80 80 80 20") +        // key 3: 2^32
                   hex("A6 01 85 80 80 80 20") +     // key 102: 2^32 + 5
                   hex("04 02 00 FF") +              // key 4: two bytes
                   hex("37 02 18 08") +              // key 55: Monster 4
                   hex("BD 84 04 3F 41") +           // key 317, index 63: -1
                   hex("B1 84 04 8F 06 02 20 0E")),  // key 305, index 399: IdType 7
            "");

  EXPECT_EQ(m_values.BaseId, 1LL << 32);
  // The number on the wire is 2^32 + 5, and the field keeps its low 32 bits.
  EXPECT_EQ(m_values.MoneyCoin, 5);
  EXPECT_EQ(m_values.BaseNickName, hex("00 FF"));
  EXPECT_EQ(m_values.DanChallenge, (PBDanChallengeDataWraper{-1, -1, 4}));
  EXPECT_EQ(m_values.GuideStepArray[63], -1);
  EXPECT_EQ(m_values.ServantPack[399].IdType, 7);
  EXPECT_THAT(m_stored,
              ElementsAre(Pair(SyncKey::BaseId, -1), Pair(SyncKey::MoneyCoin, -1),
                          Pair(SyncKey::BaseNickName, -1), Pair(SyncKey::DanChallenge, -1),
                          Pair(SyncKey::GuideStepArray, 63), Pair(SyncKey::ServantPack, 399)));
}

// A known indexed key tells how its value is laid out, so the value can be passed over. For an
// unknown key only the key is consumed, and decoding goes on at the very next byte. A wrong
// indexed bit makes a key unknown. The item 02 05 at the end proves that reading resumed at the
// right place.
TEST_F(SyncStreamTest, SkipsAWholeItemForABadIndexButOnlyTheKeyForAnUnknownKey) {
  for (const char* skipped : {
           "B1 84 04 90 06 02 20 0E",  // key 305, index 400
           "BD 84 04 41 06",           // key 317, index -1
           "0C",                       // no key 12
           "B1 04",                    // key 305 without the indexed bit
           "86 80 04",                 // key 6 with it
       }) {
    m_stored.clear();
    EXPECT_EQ(decode(hex(skipped) + hex("02 05")), "") << skipped;
    EXPECT_THAT(m_stored, ElementsAre(Pair(SyncKey::RequestSeqNum, -1))) << skipped;
  }
}

// The line gives the key and the bytes left. When unpacking fails, the count starts at the part
// that could not be read: 04 03 61 62 leaves three, the length included. When the record does not
// parse, it starts after the record, so only 06 01 is counted. A key that cannot be read is
// reported as 0.
TEST_F(SyncStreamTest, ABadItemEndsTheBodyAndKeepsWhatWasStored) {
  const std::pair<std::string, const char*> cases[] = {
      {hex("80 80"), "sync data failed[0:2]."},
      {hex("06 80 80"), "unpack sync data failed[6:2]."},
      {hex("06") + hex("80", 10) + hex("01"), "unpack sync data failed[6:11]."},
      {hex("04 03 61 62"), "unpack sync data failed[4:3]."},
      {hex("04 41 61"), "unpack sync data failed[4:2]."},
      {hex("04 81 80 80 80 20 61"), "unpack sync data failed[4:6]."},  // 1 in its low 32 bits
      {hex("04 81 80 02") + std::string(16385, 'a'), "unpack sync data failed[4:16388]."},
      {hex("B1 84 04 80"), "unpack sync data failed[33073:1]."},
      {hex("B1 84 04 00 05 20"), "unpack sync data failed[33073:2]."},
      {hex("B1 84 04 00 03 20 02 FF 06 01"), "pbformat sync data failed[33073:2]."},
  };
  m_values.ServantPack[0].IdType = 7;
  m_values.BaseNickName = "Ann";
  SyncedValues expected = m_values;
  expected.RequestSeqNum = 5;
  for (const auto& [item, line] : cases) {
    // Reset so that the 5 must come from this body's first item, which stays stored although the
    // next one fails.
    m_values.RequestSeqNum = 0;
    EXPECT_EQ(decode(hex("02 05") + item), line);
    EXPECT_TRUE(m_values == expected) << line;
  }
}

TEST_F(SyncStreamTest, ChangesAreOnlyWhatDiffersWithTheStaminaBeforeTheLevel) {
  SyncedValues after;
  EXPECT_THAT(SyncStream::encodeChanges(m_values, after), IsEmpty());

  after.RequestSeqNum = 9;
  after.BaseLevel = 2;
  after.BasePhysical = 60;
  after.ItemPack[1] = {.Id = 3, .Count = 1};
  // Key 7, the stamina, precedes key 6, the level. Then comes key 314 with index 1 alone, as the
  // other entries are equal. The changed RequestSeqNum is left out and is sent only when asked for
  // by key, as below.
  EXPECT_THAT(SyncStream::packIntoBodies(SyncStream::encodeChanges(m_values, after)),
              ElementsAre(hex("07 3C 06 02 BA 84 04 01 04 08 06 10 02")));
  EXPECT_THAT(SyncStream::packIntoBodies(SyncStream::encodeKey(after, SyncKey::RequestSeqNum)),
              ElementsAre(hex("02 09")));
}

TEST_F(SyncStreamTest, TheFirstSyncFitsFramesAndReplacesWhateverTheClientHeld) {
  SyncedValues server;
  server.ServantPack.fill({.Level = 30, .IdType = 900001});
  server.Mail[49] = {.MailId = 1LL << 40, .Subject = "Welcome"};
  server.FriendAssist[0].Captain.IdType = 900002;
  server.SyncDataFlushOver = 1;
  // These values are defaults on the server, so they vanish only if the first sync sends defaults
  // too.
  m_values.ItemPack[7].Id = 3;
  m_values.CorpsName = "Stale";

  MsgShareBuf frames;
  for (const std::string& body : SyncStream::packIntoBodies(SyncStream::encodeAll(server))) {
    EXPECT_TRUE(frames.writePlainMessage(SyncStream::kKind, body));
    // Each body must decode by itself, so an item may not be split between two of them.
    EXPECT_EQ(decode(body), "");
  }
  EXPECT_TRUE(m_values == server);
  // The flush marker comes last, when all the other values have been stored.
  EXPECT_EQ(m_stored.back().first, SyncKey::SyncDataFlushOver);
}

}  // namespace
