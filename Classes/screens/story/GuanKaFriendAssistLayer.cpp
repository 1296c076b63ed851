/*
 * Lets the player pick an assist and drag the fighters about before a story battle. Rows for
 * friends and strangers feed choose, which puts the captain into m_lineUp and redraws that place.
 * Dragging swaps two places in m_lineUp and in m_portraits together, so an index means the same
 * fighter in both. The battle and close buttons record the outcome in m_state, and starting also
 * saves the player's own line-up.
 */
#include "Classes/screens/story/GuanKaFriendAssistLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "Classes/modules/FriendAssistModule.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/story/FriendAssistWidget.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr int kStrangerDraws = 5;
constexpr int kNoServant = -1;
constexpr float kPlaceRadius = 50;
constexpr float kSettleSeconds = 0.1f;

constexpr int kPortraitZ = 10;
constexpr int kDraggedZ = 100;
constexpr int kBoxZ = 200;

bool isFriends(int id) {
  return std::ranges::count(LogicPlayer::instance()->FriendPack, id, &PBFriendDataWraper::Id) > 0;
}

}  // namespace

bool GuanKaFriendAssistLayer::init(const AssistSummaries& friends) {
  loadLayout("cocosui/jiaowai_zhuzhen.json");
  m_layout.setText("dylab_atk_num", FightTableUtil::getFightPower(m_lineUp.team()));
  m_layout.onTap("dybtn_battle", [this] { startBattle(); });
  // The button just records the state; the layer does not remove itself here.
  m_layout.onTap("dybtn_close", [this] { m_state = State::Closed; });

  for (int place = 0; place < AssistLineUp::kPlaceCount; ++place) showPortrait(place);
  // Friends go in before strangers, so that isListed can already see them when strangers are
  // drawn.
  for (const auto& [id, summary] : friends) addRow(summary, /*isFriend=*/true);
  addStrangers();
  isSetVisible();
  return true;
}

void GuanKaFriendAssistLayer::onEnter() {
  UIBaseGuideLayer::onEnter();
  // Ahead of the layout, which keeps every touch from the screen below.
  setTouchPriority(std::min(touchPriority(), TouchPriority::Window));
}

PBPlayerSummaryInfoWraper GuanKaFriendAssistLayer::getAssister() const {
  // With nobody chosen the caller gets a default summary, not a null.
  return m_chosen ? m_chosen->fetchinfo() : PBPlayerSummaryInfoWraper{};
}

bool GuanKaFriendAssistLayer::isAssistFriend() const {
  return m_chosen && m_chosen->isFriendAssist();
}

void GuanKaFriendAssistLayer::addRow(const PBPlayerSummaryInfoWraper& summary, bool isFriend) {
  FriendAssistWidget* row = FriendAssistWidget::create(summary);
  row->setFriendAssist(isFriend);
  UIUtil::onClick(row->background(), [this, row] { choose(*row); });
  m_layout.list("dylv_zhuzhen").append(row);
  m_rows.push_back(row);
}

void GuanKaFriendAssistLayer::addStrangers() {
  FriendAssistModule& assists = *FriendAssistModule::instance();
  assists.getStrangerAssist();
  for (int draw = 0; draw < kStrangerDraws; ++draw) {
    const PBPlayerSummaryInfoWraper stranger = assists.requestAssistFriend();
    const int id = static_cast<int>(stranger.PlayerId);
    // A draw can come back without a player or without a captain. It is skipped and not repeated,
    // so five draws may add fewer than five rows.
    if (id == PlayerModule::kNoAssist || stranger.Captain.IdType == kNoServant) continue;
    // Friends are left out even when they have no row, and the second test catches a stranger
    // drawn twice.
    if (!isFriends(id) && !isListed(id)) addRow(stranger, /*isFriend=*/false);
  }
}

bool GuanKaFriendAssistLayer::isListed(int playerId) const {
  return std::ranges::count(m_rows, playerId, &FriendAssistWidget::getPlayerID) > 0;
}

void GuanKaFriendAssistLayer::choose(FriendAssistWidget& row) {
  for (FriendAssistWidget* other : m_rows) other->setSelectedState(other == &row);
  // A later choice takes over the earlier assist's place, so one redraw is enough to replace his
  // portrait.
  const std::optional<int> place = m_lineUp.placeAssist(row.fetchinfo().Captain);
  // No place means that the field is full of the player's own servants, so m_chosen stays unset.
  if (!place) return;
  m_chosen = &row;
  showPortrait(*place);
}

void GuanKaFriendAssistLayer::startBattle() {
  // This counts the player's own servants, so an assist alone cannot start a battle.
  if (m_lineUp.isEmpty()) {
    const std::string text = uiText("kong_bian_dui_bu_ke_chu_zhan");
    return addChild(UITipLayer::createTip(UITipLayer::Kind::OkCancel, text), kBoxZ);
  }
  const std::optional<int> captain = m_lineUp.captainSlot();
  if (!captain) return;
  m_state = State::StartBattle;
  LogicPlayer& player = *LogicPlayer::instance();
  // The captain is saved by the slot he stands in now, which dragging may have changed. The pack
  // indexes leave out the assist.
  player.setBattleArray(player.BattleArrayActive, *captain, m_lineUp.packIndexes());
}

Vec2 GuanKaFriendAssistLayer::positionOf(int place) const {
  // Places count from 0 and the widgets from 1, so place 0 is "dyimg_bottom_1".
  return toLocal(m_layout.get(fmt::format("dyimg_bottom_{}", place + 1)).worldPosition());
}

std::optional<int> GuanKaFriendAssistLayer::placeAt(Vec2 point) const {
  for (int place = 0; place < AssistLineUp::kPlaceCount; ++place) {
    // Both points are in the layer's own coordinates. A touch 49 units from a centre hits and one
    // at 50 misses; if circles overlap, the lowest place wins.
    if ((positionOf(place) - toLocal(point)).length() < kPlaceRadius) return place;
  }
  return std::nullopt;
}

void GuanKaFriendAssistLayer::showPortrait(int place) {
  // A reference to the slot, so that the new portrait below is stored in m_portraits. An emptied
  // place is left with null.
  Node*& portrait = m_portraits[place];
  if (portrait) std::exchange(portrait, nullptr)->removeFromParent();
  if (!m_lineUp.isTaken(place)) return;
  portrait = ImageView::create(ServantLook::modelOf(m_lineUp.team()[place].IdType).HEAD);
  portrait->setName("portrait");
  portrait->setScale(m_layout.get("dyimg_icon_temp").scale());
  portrait->setPosition(positionOf(place));
  addChild(portrait, kPortraitZ);
}

void GuanKaFriendAssistLayer::settlePortrait(int place) {
  Node* portrait = m_portraits[place];
  if (!portrait) return;
  portrait->setZ(kPortraitZ);
  portrait->stopActions();
  portrait->runAction(act::moveTo(kSettleSeconds, positionOf(place)));
}

void GuanKaFriendAssistLayer::dropOn(std::optional<int> target) {
  // Taking the value out ends the drag at once, whatever the target is.
  const std::optional<int> source = std::exchange(m_dragged, std::nullopt);
  if (!source) return;
  if (target) {
    m_lineUp.swap(*source, *target);
    // The portraits must follow the line-up, or later drags would move the wrong fighter.
    std::swap(m_portraits[*source], m_portraits[*target]);
    settlePortrait(*target);
  }
  // After a swap this moves the fighter who was displaced, or does nothing if the target was
  // empty. Without a target it sends the dragged portrait back home.
  settlePortrait(*source);
}

bool GuanKaFriendAssistLayer::onTouchBegan(const Touch& touch) {
  UIBaseGuideLayer::onTouchBegan(touch);
  const std::optional<int> place = placeAt(touch.position);
  // A drag begins on taken places alone. Those have a portrait, which lets onTouchMoved use the
  // pointer without a null check.
  m_dragged = place && m_lineUp.isTaken(*place) ? place : std::nullopt;
  return true;
}

void GuanKaFriendAssistLayer::onTouchMoved(const Touch& touch) {
  UIBaseGuideLayer::onTouchMoved(touch);
  if (!m_dragged) return;
  m_portraits[*m_dragged]->setPosition(toLocal(touch.position));
  // Raised above the other portraits while it moves; settlePortrait puts it back to the normal
  // depth.
  m_portraits[*m_dragged]->setZ(kDraggedZ);
}

void GuanKaFriendAssistLayer::onTouchEnded(const Touch& touch) {
  UIBaseGuideLayer::onTouchEnded(touch);
  dropOn(placeAt(touch.position));
}

// A cancelled touch counts as a drop outside every place, so the order stays as it was.
void GuanKaFriendAssistLayer::onTouchCancelled(const Touch&) { dropOn(std::nullopt); }
