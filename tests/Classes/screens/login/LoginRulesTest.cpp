/*
 * Checks what happens between typing an account and entering the game: the rules for names and
 * passwords, the staged progress of the entry, and the role report written as JSON. The account
 * rules are plain functions tried on tables of input. The entry sequence runs frame by frame
 * against a fixture that plays its outside steps and decides when each one succeeds.
 */
#include <gtest/gtest.h>

#include "Classes/screens/login/AccountRules.h"
#include "Classes/screens/login/EntrySequence.h"
#include "Classes/screens/login/RoleReport.h"
#include "cscommon/protocol/SyncedValues.h"

namespace {

// The longest accepted text and the first one too long.
const std::string k16(16, 'a');
const std::string k17(17, 'a');

TEST(AccountRules, LandingTakesOneToSixteenBytesOfEach) {
  EXPECT_FALSE(refusalToLogIn(k16, k16));
  EXPECT_FALSE(refusalToLogIn("a", "b"));
  EXPECT_TRUE(refusalToLogIn(k17, "b"));
  EXPECT_TRUE(refusalToLogIn("a", k17));
  EXPECT_TRUE(refusalToLogIn("", "b"));
  EXPECT_TRUE(refusalToLogIn("a", ""));
}

TEST(AccountRules, RegistrationTellsTheFirstThingThatIsWrong) {
  // The name is judged first, then the password's characters, then the confirmation, then the
  // lengths. So "123 456" fails for its blank although the confirmation differs too, and "123"
  // against "1234" fails as a mismatch before it counts as too short. A name of 17 bytes gets the
  // same key as a password of the wrong length.
  const struct {
    std::string name, password, confirmation, refusal;
  } cases[] = {
      {"Rowena", "123456", "123456", ""},
      {k16, k16, k16, ""},
      {"Rowan", "1", "2", "yong_hu_ming_bi_xu_wei"},
      {"Rowéna", "123456", "123456", "yong_hu_ming_bi_xu_wei"},
      {"Rowena", "123 456", "other", "mi_ma_bi_xu_wei"},
      {"Rowena", "123", "1234", "liang_ci_shu_ru_de_mi_ma_bu_yi_zhi"},
      {"Rowena", "12345", "12345", "mi_ma_bi_xu_wei"},
      {k17, "123456", "123456", "mi_ma_bi_xu_wei"},
      {"Rowena", k17, k17, "mi_ma_bi_xu_wei"},
  };
  for (const auto& [name, password, confirmation, refusal] : cases) {
    EXPECT_EQ(refusalToRegister(name, password, confirmation).value_or(""), refusal)
        << name << ' ' << password;
  }
}

TEST(AccountRules, NicknamesAreCutByCharactersAndJudgedByBytes) {
  // Six characters are kept, whatever their size. Six Chinese characters take 18 bytes and pass,
  // six dragons take 24 and are refused with the key of an empty name. One Chinese character, 3
  // bytes, is too short where the 4 bytes of "Anna" pass. The asterisk is found before the length
  // is judged.
  const struct {
    std::string typed, kept, refusal;
  } cases[] = {
      {"Roderick", "Roderi", ""},
      {"Anna", "Anna", ""},
      {"一二三四五六七", "一二三四五六", ""},
      {"一", "一", "ni_cheng_tai_duan_chong_xin_shu_ru"},
      {"", "", "zhu_ren_qing_wen_zen_me_cheng_hu_nin_ne"},
      {"🐉🐉🐉🐉🐉🐉🐉", "🐉🐉🐉🐉🐉🐉", "zhu_ren_qing_wen_zen_me_cheng_hu_nin_ne"},
      {"a*", "a*", "ming_cheng_min_gan"},
  };
  for (const auto& [typed, kept, refusal] : cases) {
    EXPECT_EQ(cutToNickname(typed), kept);
    EXPECT_EQ(refusalOfNickname(kept, kept).value_or(""), refusal) << typed;
  }
}

struct EntrySequenceTest : testing::Test, EntrySequence::Steps {
  // Fails for the first 200 calls and succeeds from call 201 on.
  bool loadTables() override { return ++loads > failingLoads; }
  bool awaitsLoginId() const override { return !hasLoginId; }
  void initbeginLogin() override { loginsBegunAt.push_back(entry.percent()); }
  bool isLoginAnswered() const override { return answered; }
  bool isPlayerReady() const override { return ready; }

  /// Whether the player got in.
  bool play(int frames) {
    while (frames-- > 0) {
      if (entry.advance()) return true;
    }
    return false;
  }

  // Declared before the fields that the steps read, so constructing the sequence must not call any
  // step yet.
  EntrySequence entry{*this};
  int loads = 0;
  int failingLoads = 200;
  std::vector<int> loginsBegunAt;
  bool hasLoginId = false;
  bool answered = false;
  bool ready = false;
};

TEST_F(EntrySequenceTest, HoldsAtEachMarkUntilItsStageIsThrough) {
  EXPECT_FALSE(play(10));
  EXPECT_EQ(loads, 0) << "the tables are first tried on the eleventh frame";
  EXPECT_FALSE(play(1));
  EXPECT_EQ(loads, 1);
  // Together with the eleventh frame these make 200 failed tries, one per frame, and the progress
  // stays at 10.
  EXPECT_FALSE(play(199));
  EXPECT_EQ(entry.percent(), 10);

  EXPECT_FALSE(play(200));
  EXPECT_EQ(entry.percent(), 50);
  EXPECT_TRUE(loginsBegunAt.empty());

  hasLoginId = true;
  EXPECT_FALSE(play(200));
  EXPECT_EQ(entry.percent(), 60);
  // The 201st try succeeded, and the tables are not loaded again in the later stages. The login
  // began once, at 50, as soon as the id was there.
  EXPECT_EQ(loads, 201);
  EXPECT_EQ(loginsBegunAt, std::vector{50});

  answered = true;
  EXPECT_FALSE(play(200));
  EXPECT_EQ(entry.percent(), 99);

  ready = true;
  EXPECT_TRUE(play(1));
}

TEST(RoleReport, IsCompactJsonWithEscapedNames) {
  const auto player = std::make_unique<SyncedValues>();
  player->PlayerLevel = 12;
  player->BaseId = 1001;
  player->NickName = "A\"b\\";
  // The level is written as a number but both ids as strings. The quote and the backslash in the
  // name each gain a backslash, and the order of the fields is part of the expected text.
  EXPECT_EQ(
      describeRole(*player, {.name = "Ashford", .distId = 7}),
      R"({"roleLevel":12,"roleId":"1001","roleName":"A\"b\\","zoneId":"7","zoneName":"Ashford"})");
}

}  // namespace
