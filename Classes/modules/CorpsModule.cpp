/*
 * Turns the corps screens' calls into server messages and stores the replies for them to read
 * later. A detail reply opens a fresh record, and the member messages that follow fill it slot by
 * slot, so the detail must arrive first. Join and leave look at the player's own `CorpsId` before
 * sending; the other requests go out unchecked.
 */
#include "Classes/modules/CorpsModule.h"

#include <algorithm>

#include "Classes/framework/Frontend.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/lookups/UITextTableUtil.h"
#include "cscommon/protocol/Requests.h"

namespace {

constexpr int64_t kNoCorps = -1;

LogicPlayer& player() { return *LogicPlayer::instance(); }

template <typename Request>
uint16_t send(const Request& request) {
  return player().sendGameMsg(request);
}

uint16_t refuse(const char* key) {
  Frontend::instance()->showTips(UITextTableUtil::getText(key));
  return CorpsModule::kRefused;
}

/// Copies as many as both hold; the rest of `to` keeps its defaults.
template <typename To, typename From>
void copyInto(To& to, const From& from) {
  // Taking the smaller size keeps a longer reply from writing past `to`: of 12 entries for 10
  // places, 10 are copied.
  std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
}

}  // namespace

ErrorCode CorpsModule::initialize() {
  return bindHandlers(&CorpsModule::msgCorpHeadInfo, &CorpsModule::msgCorpDetailInfo,
                      &CorpsModule::msgCorpMember, &CorpsModule::msgCorpDetailRequest,
                      &CorpsModule::msgCorpCreateResult);
}

uint16_t CorpsModule::requestCorpsHeadInfo(int page) {
  return send(CSCorpsRequestDataHeadWraper{.PageIndex = page});
}

uint16_t CorpsModule::requestCorpsData(uint32_t corpsId) {
  return send(CSCorpsRequestDataDetailWraper{.CorpsId = corpsId});
}

uint16_t CorpsModule::requestCorpsCreate(const std::string& name) {
  // Without this reset a screen could read the result of an earlier attempt as the answer to this
  // one.
  m_createResult = kNoAnswer;
  return send(CSCorpsOptCreateWraper{.Name = name});
}

uint16_t CorpsModule::requestCorpsJoin(int64_t corpsId) {
  if (player().CorpsId != kNoCorps) return refuse("yi zai jun tuan zhong");
  return send(CSCorpsOptJoinWraper{.CorpsId = corpsId});
}

uint16_t CorpsModule::requestCorpsLeave() {
  if (player().CorpsId == kNoCorps) return refuse("bu zai jun tuan zhong");
  return send(CSCorpsOptLeaveWraper{});
}

uint16_t CorpsModule::requestCorpsKick(uint32_t memberId) {
  // Kicking is a job change too: job 0 removes the member, where 2 and 3 below make and unmake a
  // second commander.
  return send(CSCorpsOptSetJobWraper{.MemberId = memberId, .Job = 0});
}

uint16_t CorpsModule::requestCorpsSetSecondCommander(uint32_t memberId) {
  return send(CSCorpsOptSetJobWraper{.MemberId = memberId, .Job = 2});
}

uint16_t CorpsModule::requestCorpsUnsetSecondCommander(uint32_t memberId) {
  return send(CSCorpsOptSetJobWraper{.MemberId = memberId, .Job = 3});
}

uint16_t CorpsModule::requestCorpsAccept(uint32_t memberId) {
  return send(CSCorpsOptAcceptWraper{.MemberId = memberId});
}

uint16_t CorpsModule::requestCorpsReject(uint32_t memberId) {
  return send(CSCorpsOptRejectWraper{.MemberId = memberId});
}

uint16_t CorpsModule::requestCorpsUpskill(char skillType, char contributeType) {
  return send(CSCorpsOptUpSkillWraper{.SkillType = skillType, .ContributeType = contributeType});
}

uint16_t CorpsModule::requestCorpsBuyServant(int idType) {
  return send(CSCorpsOptBuyItemWraper{.IdType = idType});
}

// The lookup with `[]` adds an empty entry for a page that has not been received, so this getter
// cannot be const.
std::vector<PBCorpsDataBaseWraper> CorpsModule::getCorpsDataBase(int page) { return m_pages[page]; }

PBCorpsDataWraper CorpsModule::getCorpsData(uint32_t corpsId) const {
  const auto found = m_details.find(corpsId);
  return found != m_details.end() ? found->second : PBCorpsDataWraper{};
}

void CorpsModule::msgCorpHeadInfo(const SCCorpsDataHeadWraper& reply) {
  m_pages[reply.Page].assign(reply.Data.begin(), reply.Data.end());
}

void CorpsModule::msgCorpDetailInfo(const SCCorpsDataDetailWraper& reply) {
  // One record is kept at a time. Clearing also drops the earlier record's members, even when the
  // same corps is asked for again.
  m_details.clear();
  PBCorpsDataWraper& record = m_details[static_cast<uint32_t>(reply.Head.CorpsId)];
  record.BaseData = reply.Head;
  copyInto(record.Skill, reply.Skill);
  copyInto(record.ShopServant, reply.ShopServant);
  copyInto(record.RequestJoinMember, reply.RequestJoinMember);
}

ErrorCode CorpsModule::msgCorpMember(const SCCorpsMemberWraper& reply) {
  const auto found = m_details.find(static_cast<uint32_t>(reply.CorpsId));
  // A member of a corps other than the kept one is dropped, so late messages for an earlier corps
  // cannot mix into the record.
  if (found == m_details.end()) return ErrorCode::kFailure;
  PBCorpsDataWraper& record = found->second;
  const int index = reply.MemberIndex;
  if (index >= 0 && index < static_cast<int>(record.Member.size())) {
    record.Member[index] = reply.Member;
  } else if (const int request = index - kFirstRequestIndex;
             request >= 0 && request < static_cast<int>(record.RequestJoinMember.size())) {
    // Index 102 lands in request slot 2, as 100 is taken off. An index outside both ranges is
    // ignored and still counts as handled.
    record.RequestJoinMember[request] = reply.Member;
  }
  return ErrorCode::kSuccess;
}
