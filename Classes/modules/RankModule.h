#pragma once

#include <memory>
#include <vector>

#include "Classes/framework/IModule.h"
#include "Classes/framework/Weakly.h"
#include "Classes/modules/RankPages.h"
#include "cscommon/protocol/Replies.h"

/// Asks for the leaderboards, whose replies go straight to the open leaderboard screen, and for the
/// ladder's list, which it keeps until the ladder screen takes it.
class RankModule : public Module<RankModule> {
 public:
  /// The lists that `Top50ListAsk` names.
  enum TopType { kDiamonds = 1, kFightPower = 2 };

  ErrorCode initialize() override {
    return bindHandlers(&RankModule::msgTop50ListReply, &RankModule::msgCompetitiveListReply);
  }

  /// A reply is handed on as the list of the type asked last, whatever type it names.
  int Top50ListAsk(int type);
  int CompetitiveListAsk();

  /// The screen that hears of top-50 replies. It is a node, and is not kept alive: a reply that
  /// comes after it has gone is dropped.
  void setActiveLayer(std::derived_from<RankPage> auto* screen) { m_screen = weakly(screen); }
  void setActiveLayer(std::nullptr_t) { m_screen.reset(); }

  const std::vector<SCRankInfoWraper>& getCompetitiveRankInfo() const { return m_competitive; }
  void clearCompetitiveInfo() { m_competitive.clear(); }

 private:
  void msgTop50ListReply(const SCTop50ListReplyWraper& reply);
  void msgCompetitiveListReply(const SCCompetitiveReplyWraper& reply);

  int m_typeAsked = 0;
  std::weak_ptr<RankPage> m_screen;
  std::vector<SCRankInfoWraper> m_competitive;
};
