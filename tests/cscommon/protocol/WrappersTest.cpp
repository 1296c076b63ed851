/*
 * Checks the message wrappers from outside: their kind numbers, the bytes a request writes, the
 * defaults and list sizes after parsing, and the accessors. Requests are compared byte by byte,
 * and replies are parsed from handwritten bytes. Lists have a fixed size, so short ones are
 * padded, long ones are cut, and an accessor answers for an index outside.
 */
#include <gmock/gmock.h>

#include "cscommon/protocol/AllMessages.h"
#include "tests/cscommon/protocol/Hex.h"

namespace {

using testing::ElementsAre;

template <typename Wrapper>
Wrapper parsed(const std::string& bytes, Wrapper wrapper = {}) {
  EXPECT_TRUE(wrapper.fromArray(bytes.data(), bytes.size()));
  return wrapper;
}

// Requests and replies are numbered separately, which is why both login messages can have kind 5.
TEST(Wrappers, KindsComeFromTheEnvelopeOfTheirDirection) {
  EXPECT_EQ(CSLoginIdWraper::kKind, 5);
  EXPECT_EQ(SCLoginSuccessWraper::kKind, 5);
  EXPECT_EQ(CSTrialTowerResetWraper::kKind, 69);
  EXPECT_EQ(CSActivityDataWraper::kKind, 135);
  EXPECT_EQ(SCBattleReportDetailWraper::kKind, 11);
  EXPECT_EQ(SCPaySuccessWraper::kKind, 49);
  EXPECT_EQ(std::tuple_size_v<AllRequests>, 110);
  EXPECT_EQ(std::tuple_size_v<AllReplies>, 41);
}

// Zeros, empty texts and padding are written too, and each list entry repeats its tag. In the case
// with the gap, field 10 is sent as 50 00, 64 becomes the zigzag 128 and thus 80 01, and the last
// field, not given, goes out as -1. The record's length 1E is 2 + 10 * 2 + 4 * 2 = 30.
TEST(Wrappers, ARequestWritesEveryFieldAndEveryEntryUnpacked) {
  const struct {
    const char* what;
    std::string encoded;
    std::string expected;
  } cases[] = {
      {"no fields", CSCheckInWraper{}.toString(), ""},
      {"an empty text", CSLoginNamePwWraper{.Name = "ab"}.toString(), hex("0A 02 61 62 12 00")},
      {"bytes that are no UTF-8", CSExchangeGiftWraper{hex("FF 00")}.toString(),
       hex("0A 02 FF 00")},
      {"a gap in the numbers", CSUpHeroLevelWraper{3, 0, 64}.toString(),
       hex("08 06 50 00 58 80 01 60 01")},
      {"64 bits", CSMainTaskFinishWraper{1, 2, 1LL << 32, 3}.toString(),
       hex("08 02 10 04 18 80 80 80 80 20 20 06")},
      {"padding with -1", CSBattleArrayWraper{}.toString(), hex("08 01 10 01") + hex("18 01", 10)},
      {"padding with 0", CSActivityDataWraper{}.toString(), hex("08 00", 20) + hex("10 00", 20)},
      {"a long list", CSSwallowServantsWraper{}.toString(), hex("08 01", 400)},
      {"a record", CSArenaChallengeWraper{.Type = 1}.toString(),
       hex("08 02 12 1E 08 01") + hex("10 01", 10) + hex("18 01", 4)},
  };
  for (const auto& [what, encoded, expected] : cases) EXPECT_EQ(encoded, expected) << what;
}

TEST(Wrappers, AnAbsentFieldTakesItsDefaultWhateverTheWrapperHeld) {
  EXPECT_EQ(parsed("", SCRenameDuplicateWraper{.Result = 2}).Result, 1);
  EXPECT_EQ(parsed<SCLoginFailedWraper>("").Reason, -1);
  EXPECT_EQ(parsed("", SCNoticeMainTaskPrizeWraper{{.Exp = 5}}).Prize.Exp, -1);

  SCPlayerInfoWraper used{.NickName = "Ann", .Runes = {1, 2, 3, 4}};
  used.Servant[9].IdType = 7;
  EXPECT_EQ(parsed("", used), SCPlayerInfoWraper{});

  const auto readsEmptyAsDefault = []<typename Reply>(const Reply& fresh) {
    EXPECT_EQ(parsed<Reply>(""), fresh) << "kind " << Reply::kKind;
  };
  // Covers each reply type in the tuple, so a reply added there is checked without a new line
  // here.
  std::apply([&](const auto&... reply) { (readsEmptyAsDefault(reply), ...); }, AllReplies());
}

TEST(Wrappers, ListsArePaddedAndCut) {
  // Field 2 holds the ids and field 3 the counts: 0A is the zigzag form of 5. The two lists are
  // padded differently, with -1 and with 0.
  const auto gift = parsed<SCExchangeGiftWraper>(hex("08 00 10 0A 10 0C 18 02 18 04"));
  EXPECT_THAT(gift.itemid, ElementsAre(5, 6, -1, -1, -1, -1, -1));
  EXPECT_THAT(gift.num, ElementsAre(1, 2, 0, 0, 0, 0, 0));

  // Eight skills, and one piece of equipment that has only its level.
  const auto servant =
      parsed<PBPlayerServantCoreWraper>(hex("50 02", 6) + hex("50 04 50 04 8A 01 02 48 06"));
  EXPECT_THAT(servant.SkillId, ElementsAre(1, 1, 1, 1, 1, 1));
  EXPECT_EQ(servant.Equipment[0].IdType, -1);
  // The entry sent keeps -1 for its absent IdType but takes 3 as its level.
  EXPECT_EQ(servant.Equipment[0].Level, 3);
  EXPECT_EQ(servant.Equipment[1].Level, 0);

  EXPECT_EQ(parsed<SCCorpsDataHeadWraper>(hex("12 02 18 04", 6)).Data.back().Level, 2);
}

TEST(Wrappers, BytesThatDoNotParseChangeNothing) {
  // The first field, 6, is complete and readable, but the text claims five bytes and has one.
  // FromPlayer must still be 9 afterwards.
  const std::string truncated = hex("08 0C 2A 05 61");
  SCTalkWraper talk{.FromPlayer = 9, .Msg = "kept"};
  EXPECT_FALSE(talk.fromArray(truncated.data(), truncated.size()));
  EXPECT_EQ(talk, (SCTalkWraper{.FromPlayer = 9, .Msg = "kept"}));
}

TEST(Wrappers, AccessorsTakeAnyIndex) {
  PBPlayerServantCoreWraper servant;
  // Of these only 5 is a valid index; the other two writes are ignored.
  for (const int index : {-1, 5, 6}) servant.setSkillId(index, 42);
  EXPECT_THAT(servant.SkillId, ElementsAre(-1, -1, -1, -1, -1, 42));
  EXPECT_EQ(servant.getSkillId(5), 42);
  // Outside the list a number reads as 0, not as the padding -1, while a record reads as its
  // default.
  EXPECT_EQ(servant.getSkillId(6), 0);
  EXPECT_EQ(servant.getEquipment(6).IdType, -1);
  EXPECT_EQ(PBBattleArrayWraper{}.getBattleChar(10), 0);
  EXPECT_EQ(SCExchangeGiftWraper{}.getitemid(-1), 0);
  EXPECT_EQ(SCTop50ListReplyWraper{}.getRankArray(50).PlayerId, -1);
}

}  // namespace
