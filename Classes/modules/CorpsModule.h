#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/framework/IModule.h"
#include "cscommon/protocol/Replies.h"

/// Sends every corps request and keeps what comes back: the pages of the corps list, the detail of
/// the last corps asked for, and two results. It decides nothing itself, except that a join while
/// in a corps and a leave while in none are refused with a tip.
///
/// The detail comes without members: they follow one message each, into their slots of the record.
/// The caches outlive the screens, so a screen reads a page or a detail only once its own request
/// has been answered.
class CorpsModule : public Module<CorpsModule> {
 public:
  static constexpr int kHeadsPerPage = 5;
  /// The member messages name join requests from this index on.
  static constexpr int kFirstRequestIndex = 100;
  /// `getReplyResult` after the player was removed from the corps.
  static constexpr int kRemoved = 1;
  /// The create results.
  static constexpr int kNameTaken = 0;
  static constexpr int kFounded = 1;
  static constexpr int kNoAnswer = -1;
  /// What the join and the leave give when they were refused and sent nothing.
  static constexpr uint16_t kRefused = 0;

  ErrorCode initialize() override;

  uint16_t requestCorpsHeadInfo(int page);
  uint16_t requestCorpsData(uint32_t corpsId);
  /// Forgets the last create result.
  uint16_t requestCorpsCreate(const std::string& name);
  uint16_t requestCorpsJoin(int64_t corpsId);
  uint16_t requestCorpsLeave();
  uint16_t requestCorpsKick(uint32_t memberId);
  uint16_t requestCorpsSetSecondCommander(uint32_t memberId);
  uint16_t requestCorpsUnsetSecondCommander(uint32_t memberId);
  uint16_t requestCorpsAccept(uint32_t memberId);
  uint16_t requestCorpsReject(uint32_t memberId);
  /// `contributeType` is 1 for coins and 2 for diamonds.
  uint16_t requestCorpsUpskill(char skillType, char contributeType);
  uint16_t requestCorpsBuyServant(int idType);

  /// Five heads, or none while the page has not arrived.
  std::vector<PBCorpsDataBaseWraper> getCorpsDataBase(int page);
  /// A default record, whose head's CorpsId is -1, unless it is the corps of the last detail.
  PBCorpsDataWraper getCorpsData(uint32_t corpsId) const;

  int getReplyResult() const { return m_replyResult; }
  void setReplyResult(int result) { m_replyResult = result; }
  int getCreateResult() const { return m_createResult; }

 private:
  void msgCorpHeadInfo(const SCCorpsDataHeadWraper& reply);
  void msgCorpDetailInfo(const SCCorpsDataDetailWraper& reply);
  ErrorCode msgCorpMember(const SCCorpsMemberWraper& reply);
  void msgCorpDetailRequest(const SCCorpsDataDetailReplyWraper& reply) {
    m_replyResult = reply.RequestResult;
  }
  void msgCorpCreateResult(const SCCorpsOptCreateWraper& reply) {
    m_createResult = reply.CreateResult;
  }

  std::map<int, std::vector<PBCorpsDataBaseWraper>> m_pages;
  std::map<uint32_t, PBCorpsDataWraper> m_details;
  int m_replyResult = 0;
  int m_createResult = kNoAnswer;
};
