#pragma once

struct SCTop50ListReplyWraper;

/// The open leaderboard screen, as `RankModule` sees it.
class RankPage {
 public:
  virtual ~RankPage() = default;

  virtual void fetchInitCostRankList(const SCTop50ListReplyWraper& reply) = 0;
  virtual void fetchInitAtkRankList(const SCTop50ListReplyWraper& reply) = 0;
};
