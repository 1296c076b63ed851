/*
 * Feeds corps replies to the CorpsModule singleton and reads back its pages, the record of one
 * corps and the last results. A detail reply opens that record, and the member replies after it
 * fill its slots. Requests are checked in the other direction, either as sent messages or as
 * refusals with a banner and no traffic.
 */
#include "Classes/modules/CorpsModule.h"

#include <gmock/gmock.h>

#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/player/PlayerTest.h"

namespace {

// The low word is 7 and the high word 1. The tests find this corps with getCorpsData(7), so
// look-ups go by the low word.
constexpr int64_t kCorps = 0x1'0000'0007;

class CorpsModuleTest : public PlayerTest {
 protected:
  CorpsModuleTest() { m_corps.initialize(); }

  // Builds the reply for one member; the index decides which slot of the record it fills.
  static SCCorpsMemberWraper member(int index, int64_t corps, int64_t id) {
    return {.MemberIndex = index, .CorpsId = corps, .Member = {.PlayerId = id, .Job = 3}};
  }

  CorpsModule& m_corps = *CorpsModule::instance();
};

TEST_F(CorpsModuleTest, APageHoldsFiveHeadsWithFillersForThoseMissing) {
  // A page that has not arrived is empty, with no fillers, which tells it from a short page.
  EXPECT_THAT(m_corps.getCorpsDataBase(2), testing::IsEmpty());
  SCCorpsDataHeadWraper page{.Page = 2};
  page.Data[0].CorpsId = 11;
  page.Data[1].CorpsId = 12;
  receive(page);
  const auto heads = m_corps.getCorpsDataBase(2);
  ASSERT_THAT(heads, testing::SizeIs(5));
  EXPECT_EQ(heads[1].CorpsId, 12);
  EXPECT_EQ(heads[4].CorpsId, -1);
}

TEST_F(CorpsModuleTest, MembersFillTheSlotsOfTheLastDetailOnly) {
  // No detail has arrived yet, so the member has no record to go into, and the look-up returns a
  // blank one with id -1.
  receive(member(0, kCorps, 5));
  EXPECT_EQ(m_corps.getCorpsData(7).BaseData.CorpsId, -1);

  SCCorpsDataDetailWraper detail{.Head = {.CorpsId = kCorps, .Member = 3}};
  detail.Skill[8] = {.Level = 2, .Exp = 9};
  receive(detail);
  // Indexes up to 99 are members, and 100 to 129 are join requests counted from 0, so 129 lands in
  // request slot 29. 130 and -1 lie outside both ranges and are ignored. Each id is its index plus
  // 1000.
  for (const int index : {99, 100, 129, 130, -1}) receive(member(index, kCorps, index + 1000));
  receive(member(1, 8, 6));
  PBCorpsDataWraper record = m_corps.getCorpsData(7);
  EXPECT_EQ(record.BaseData.Member, 3);
  EXPECT_EQ(record.Skill[8].Exp, 9);
  EXPECT_EQ(record.Member[99].PlayerId, 1099);
  EXPECT_EQ(record.RequestJoinMember[0].PlayerId, 1100);
  EXPECT_EQ(record.RequestJoinMember[29].PlayerId, 1129);
  EXPECT_EQ(record.Member[0].PlayerId, -1);

  // A detail for another corps replaces the record: corps 7 is no longer found, and slot 99 is
  // blank again.
  receive(SCCorpsDataDetailWraper{.Head = {.CorpsId = 8}});
  EXPECT_EQ(m_corps.getCorpsData(7).BaseData.CorpsId, -1);
  EXPECT_EQ(m_corps.getCorpsData(8).Member[99].PlayerId, -1);
}

TEST_F(CorpsModuleTest, AJoinInACorpsAndALeaveInNoneAreRefused) {
  // The player is in no corps at this point, so there is nothing to leave.
  EXPECT_EQ(m_corps.requestCorpsLeave(), CorpsModule::kRefused);
  player().CorpsId = 7;
  EXPECT_EQ(m_corps.requestCorpsJoin(9), CorpsModule::kRefused);
  EXPECT_THAT(m_frontend.shown,
              testing::ElementsAre("banner: " + UITextTableUtil::getText("bu zai jun tuan zhong"),
                                   "banner: " + UITextTableUtil::getText("yi zai jun tuan zhong")));
  EXPECT_THAT(m_server.requests(), testing::IsEmpty());
  // The same call goes through now that the player's CorpsId is 7.
  EXPECT_NE(m_corps.requestCorpsLeave(), CorpsModule::kRefused);
}

TEST_F(CorpsModuleTest, MemberIdsAreSentWithoutAHighWord) {
  // Removing a member travels as a change of job as well, with job 0.
  const std::pair<uint16_t (CorpsModule::*)(uint32_t), int> jobs[] = {
      {&CorpsModule::requestCorpsKick, 0},
      {&CorpsModule::requestCorpsSetSecondCommander, 2},
      {&CorpsModule::requestCorpsUnsetSecondCommander, 3}};
  for (const auto& [request, job] : jobs) {
    // The id has its top bit set, so a detour through a signed 32-bit number would show as a
    // negative MemberId.
    const auto sentJob = sent<CSCorpsOptSetJobWraper>(std::invoke(request, m_corps, 0xF000'0001));
    EXPECT_EQ(sentJob.MemberId, 0xF000'0001);
    EXPECT_EQ(sentJob.Job, job);
  }
  EXPECT_EQ(sent<CSCorpsOptAcceptWraper>(m_corps.requestCorpsAccept(0xF000'0002)).MemberId,
            0xF000'0002);
  // Even an id with all 32 bits set is sent here and not refused.
  EXPECT_EQ(sent<CSCorpsRequestDataDetailWraper>(m_corps.requestCorpsData(0xFFFF'FFFF)).CorpsId,
            0xFFFF'FFFF);
}

TEST_F(CorpsModuleTest, TheResultsKeepTheLastAnswer) {
  receive(SCCorpsOptCreateWraper{.CreateResult = 1});
  EXPECT_EQ(m_corps.getCreateResult(), CorpsModule::kFounded);
  m_corps.requestCorpsCreate("Oak");
  // Asking again clears the earlier answer, so that kFounded cannot be mistaken for the reply to
  // "Oak".
  EXPECT_EQ(m_corps.getCreateResult(), CorpsModule::kNoAnswer);
  receive(SCCorpsDataDetailReplyWraper{.RequestResult = 1});
  EXPECT_EQ(m_corps.getReplyResult(), CorpsModule::kRemoved);
  // Reading a result does not clear it; the caller sets it back.
  m_corps.setReplyResult(0);
  EXPECT_EQ(m_corps.getReplyResult(), 0);
}

}  // namespace
