#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Classes/screens/story/AssistLineUp.h"
#include "Classes/screens/story/AssistSearch.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

class FriendAssistWidget;

/// The last step before a story battle: the player picks an assist among friends and strangers,
/// and drags the fighters to their places. The checkpoint screen polls its state.
class GuanKaFriendAssistLayer : public UIBaseGuideLayer {
 public:
  enum class State { Choosing = 0, StartBattle = 1, Closed = 2 };

  static GuanKaFriendAssistLayer* create(const AssistSummaries& friends) {
    return engine::create<GuanKaFriendAssistLayer>(friends);
  }
  bool init(const AssistSummaries& friends);

  State getState() const { return m_state; }
  const LogicPlayer::Team& getBattleServant() const { return m_lineUp.team(); }
  /// Its `PlayerId` is -1 when no assist was chosen.
  PBPlayerSummaryInfoWraper getAssister() const;
  bool isAssistFriend() const;

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  void onEnter() override;

  void addRow(const PBPlayerSummaryInfoWraper& summary, bool isFriend);
  void addStrangers();
  bool isListed(int playerId) const;
  void choose(FriendAssistWidget& row);
  void startBattle();

  engine::Vec2 positionOf(int place) const;
  std::optional<int> placeAt(engine::Vec2 point) const;
  void showPortrait(int place);
  void settlePortrait(int place);
  void dropOn(std::optional<int> target);

  AssistLineUp m_lineUp{*LogicPlayer::instance()};
  /// By place; null in an empty one.
  std::array<engine::Node*, AssistLineUp::kPlaceCount> m_portraits{};
  std::optional<int> m_dragged;
  std::vector<FriendAssistWidget*> m_rows;
  FriendAssistWidget* m_chosen = nullptr;
  State m_state = State::Choosing;
};
