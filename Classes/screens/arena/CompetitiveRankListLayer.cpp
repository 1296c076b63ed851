/*
 * Shows the ladder and turns taps on its rows into challenges and player cards. init fills the
 * header, asks for the list and starts two timers. update, run each frame, collects the answers to
 * the requests that the members keep and asks again for lost ones; updateTime, run twice a second,
 * refreshes the countdowns and asks for the score grant when it falls due. A request member of -1
 * means that nothing is awaited. Card look-ups and score grants share m_playerSlot, and
 * m_cardPlayer tells them apart.
 */
#include "Classes/screens/arena/CompetitiveRankListLayer.h"

#include <array>

#include "Classes/modules/ArenaModule.h"
#include "Classes/modules/RankModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/arena/ArenaRules.h"
#include "Classes/screens/arena/CompetitiveLayer.h"
#include "Classes/screens/arena/CompetitiveScoreExchangeLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/goods/Countdown.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/FightTableUtil.h"
#include "cscommon/lookups/TableUtil.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SocialTables.h"

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr int kNone = -1;
constexpr int kScoredPlaces = 1000;
constexpr int kExchangeZ = 100;
constexpr size_t kCardsPerLine = 5;
constexpr int kFrontSlots = 3;
constexpr int kFieldSlots = 6;
constexpr std::array<std::string_view, 3> kStars = {"dyimg_star1", "dyimg_star2", "dyimg_star3"};

LogicPlayer& player() { return *LogicPlayer::instance(); }

int option(int number) { return TableUtil::getOptionalConfig(number); }

bool isPending(int request) {
  // The test for -1 must come first: cast to uint16_t it would turn into 65535, a number that
  // could belong to a request.
  return request != kNone && WaitRequestLayer::isRequestInProcess(static_cast<uint16_t>(request));
}

int scorePerPeriod(int place) {
  // Place 1000 is the last to be looked up; from 1001 on the score is 0, as it is for a place
  // without a valid table row.
  if (place >= 1 + kScoredPlaces) return 0;
  const ClagrankElement& row = ClagrankTable::instance()->getClagrankElement(place);
  return row.valid ? row.score : 0;
}

std::string_view locationKey(int slot) {
  // Slots 0 to 2 get the first word, 3 to 5 the second, and 6 onwards the third.
  if (slot < kFrontSlots) return "qian_pai";
  return slot < kFieldSlots ? "hou_pai" : "ti_bu";
}

}  // namespace

bool CompetitiveRankListLayer::init() {
  loadLayout("cocosui/jingjipaihangbang.json");
  m_blankRow = Layout::load("cocosui/jingjirank_element.json");
  // The layout's own card panel serves as the template for every servant card. It is taken out of
  // its parent so that it does not appear itself, and made visible for the clones that
  // createHeadItem takes from it.
  m_blankCard = m_layout.within("dypan_head");
  m_blankCard.root().removeFromParent();
  m_blankCard.root().setVisible(true);

  m_layout.setText("dylab_my_rank", player().CompetitiveRankPos);
  showFigure();
  m_layout.setText("dylab_playerAtk",
                   FightTableUtil::getFightPower(player().getActiveBattleArray()));
  m_layout.setText("dylab_jifen", player().TotalCompetitiveScores);
  m_layout.setText("dylab_challengetimes", option(Option::LadderChallengesPerDay) -
                                               player().DayLimitCompetitiveChallengeTimes);
  m_layout.setText("dylab_scoreAdd", scorePerPeriod(player().CompetitiveRankPos));
  m_layout.onTap("dybtn_fetch",
                 [this] { addChild(CompetitiveScoreExchangeLayer::create(), kExchangeZ); });
  m_layout.onTap("dybtn_close", [] { GameMainScene::switchActiveLayer(Screens::hub()); });

  m_listRequest = RankModule::instance()->CompetitiveListAsk();
  updateTime();
  // The info panel starts hidden and untouchable; showCard turns it on when a card arrives.
  hideCard();
  m_layout.onTap("dybtn_back", [this] { hideCard(); });
  everyFrame([this] { update(); });
  every(kRefreshSeconds, [this] { updateTime(); });
  return true;
}

void CompetitiveRankListLayer::showFigure() {
  const PBPlayerServantCoreWraper first = player().getServantPack(0);
  // An IdType of -1 marks an empty slot, here as in showCard, and has no model to look up.
  if (first.IdType == kNone) return;
  Armature* figure = ModelStage::createFigure(ServantLook::modelOf(first.IdType));
  if (!figure) return;
  // Lowers the figure by half its height from the origin of its holder.
  figure->setPosition({0, -figure->size().height / 2});
  m_layout.get("dyimg_hero").addChild(figure);
}

void CompetitiveRankListLayer::update() {
  RankModule& ranks = *RankModule::instance();
  // An empty store counts as no answer yet, so the request stays open. The entries are copied
  // before the store is cleared, because showList still needs them.
  if (m_listRequest != kNone && !ranks.getCompetitiveRankInfo().empty()) {
    const std::vector<SCRankInfoWraper> entries = ranks.getCompetitiveRankInfo();
    ranks.clearCompetitiveInfo();
    showList(entries);
    m_listRequest = kNone;
  }
  ArenaModule& arena = *ArenaModule::instance();
  // The order of the conditions matters: the answer is popped only while a challenge look-up is
  // open.
  if (SCCompetitivePlayerInfoWraper opponent;
      m_challengeLookUp != kNone && arena.popPlayerInfo(opponent) == ErrorCode::kSuccess) {
    m_challengeLookUp = kNone;
    // A real id means that the fight may begin. With -1 there is none, and the two flags below
    // choose the tip; if neither is 1, nothing is shown.
    if (opponent.PlayerID != kNone) {
      // Returning at once keeps the rest of this frame's work off a layer that has just been
      // replaced.
      return GameMainScene::switchActiveLayer(CompetitiveLayer::create(opponent), MoneyBar::Hidden);
    }
    if (opponent.PlayerActive == 1) {
      GameMainScene::showTips(uiText("dui_fang_zheng_zai_zhan_dou_zhong"));
    } else if (opponent.AtkPlayerActive == 1) {
      GameMainScene::showTips(uiText("nin_zheng_zai_bei_qi_ta"));
    }
  }
  if (SCArenaPlayerInfoWraper card;
      m_playerSlot != kNone && arena.popArenaPlayerInfo(card) == ErrorCode::kSuccess) {
    showCard(card);
    m_playerSlot = kNone;
  }
  askAgainIfLost();
}

void CompetitiveRankListLayer::askAgainIfLost() {
  // A cut link can take a reply that the server had sent: the list, a challenge's look-up and a
  // card are asked for again. None of them costs anything.
  const auto lost = [](int request) { return answerOf(request) == Answer::ReplyLost; };
  if (lost(m_listRequest)) m_listRequest = RankModule::instance()->CompetitiveListAsk();
  if (lost(m_challengeLookUp)) {
    m_challengeLookUp = ArenaModule::instance()->requestCompetitivePlayerInfo(m_challenged);
  }
  // A score grant has m_cardPlayer at 0 and is left out here; updateTime asks for it anew while it
  // is still due and the slot is free.
  if (m_cardPlayer != 0 && lost(m_playerSlot)) {
    m_playerSlot = ArenaModule::instance()->requestPlayerInfo(m_cardPlayer);
  }
}

void CompetitiveRankListLayer::showList(const std::vector<SCRankInfoWraper>& entries) {
  ListView& list = m_layout.list("dylv_competitive");
  list.clear();
  m_rows.clear();
  m_ownRow = 0;
  for (const SCRankInfoWraper& entry : entries) {
    // Entries without a player get no row, so m_ownRow and m_rowCount count the rows made, not the
    // entries received.
    if (entry.PlayerId == kNone) continue;
    const CompetitiveRankElement& row = m_rows.emplace_back(
        CompetitiveRankElement::create(RankType::FightPower, entry, m_blankRow));
    row.setMenuCallBack([this](uint32_t id) { challenge(id); });
    row.setIconCallBack([this](uint32_t id) { lookUp(id); });
    list.append(&row.root());
    // The size after the append is the row's position counted from 1, as ladderJumpPercent
    // expects; 0 means that the own place is not in the list.
    if (entry.RankPos == player().CompetitiveRankPos) m_ownRow = static_cast<int>(m_rows.size());
  }
  m_rowCount = static_cast<int>(m_rows.size());
  if (m_ownRow >= 3) list.jumpToPercent(ArenaRules::ladderJumpPercent(m_ownRow, m_rowCount));
}

void CompetitiveRankListLayer::updateTime() {
  const int now = player().getServerTime();
  // Adding in 64 bits keeps the sum of interval and timestamp from overflowing. With an interval
  // of 600, a last grant at 1000 and a time of 1300, 300 seconds remain.
  const int scoreIn = clampedToInt(int64_t{option(Option::LadderScoreSeconds)} +
                                   player().DayPreGiveCompetitiveScoresTime - now);
  if (scoreIn > 0) {
    m_layout.setText("dylab_time", Countdown::withEmptyHours(scoreIn));
  } else {
    // The grant waits while the slot is taken; as this runs twice a second, it is tried again soon
    // after.
    if (m_playerSlot == kNone)
      m_playerSlot = PlayerModule::instance()->requestAddCompetitiveScore();
    m_cardPlayer = 0;
    m_layout.setText("dylab_time", Countdown::withEmptyHours(0));
  }
  const int challengeIn = clampedToInt(int64_t{option(Option::LadderCooldownSeconds)} +
                                       player().CompetitivePreChallengeTime - now);
  m_layout.setText("dylab_CD_time", Countdown::withEmptyHours(challengeIn));
  // Frees the slot once its request is no longer in process; a slot left taken would hold back
  // every later grant.
  if (m_playerSlot != kNone && !isPending(m_playerSlot)) m_playerSlot = kNone;
  m_layout.setText("dylab_jifen", player().TotalCompetitiveScores);
}

void CompetitiveRankListLayer::challenge(uint32_t playerId) {
  // The wait must be exceeded, not just reached: with a cooldown of 60 and a last challenge at
  // 1000, 1060 is refused and 1061 passes.
  if (int64_t{player().getServerTime()} - player().CompetitivePreChallengeTime <=
      option(Option::LadderCooldownSeconds)) {
    return GameMainScene::showTips(uiText("tiao_zhan_leng_que_zhong"));
  }
  if (player().DayLimitCompetitiveChallengeTimes >= option(Option::LadderChallengesPerDay)) {
    return GameMainScene::showTips(uiText("nin_de_tiao_zhan_ci_shu_da_dao_shang_xian"));
  }
  // Only the look-up starts here; update opens the fight when the answer arrives. The id is kept
  // so that askAgainIfLost can repeat the request.
  m_challengeLookUp = ArenaModule::instance()->requestCompetitivePlayerInfo(playerId);
  m_challenged = playerId;
}

void CompetitiveRankListLayer::lookUp(uint32_t playerId) {
  m_playerSlot = ArenaModule::instance()->requestPlayerInfo(playerId);
  m_cardPlayer = playerId;
}

void CompetitiveRankListLayer::showCard(const SCArenaPlayerInfoWraper& info) {
  const Layout card = m_layout.within("dypan_info");
  card.root().setVisible(true);
  card.root().setTouchable(true);
  card.get("dybtn_back").setTouchable(true);
  const familyElement& family = familyTable::instance()->getfamilyElement(info.FamilyID);
  card.setImage("dyimg_headshow", family.char_icon_city1);
  card.setText("dylab_name", info.NickName);
  card.setText("dylab_level", info.PlayerLevel);
  card.setText("dylab_viplv", info.VIPLevel);
  card.setText("dylab_rank", info.RankPos);
  card.setText("dylab_winnum", info.WinNumber);
  card.setText("dylab_atk", info.Atk);

  ListView& heroes = card.list("dylv_herolist");
  heroes.setTouchable(true);
  heroes.clear();
  m_cards.clear();
  const Size cardSize = m_blankCard.root().size();
  Panel* line = nullptr;
  size_t placed = 0;
  for (int slot = 0; slot < std::ssize(info.Servant); ++slot) {
    if (info.Servant[slot].IdType == kNone) continue;
    // `placed` counts the filled slots and sets line and column, while `slot` keeps the place in
    // the line-up for the location word. The seventh servant, with `placed` at 6, starts at the
    // second column of the second line. The first one finds `placed` at 0, so `line` is set before
    // its first use.
    if (placed % kCardsPerLine == 0) {
      line = Panel::create({heroes.size().width, cardSize.height});
      heroes.append(line);
    }
    const Layout& hero = m_cards.emplace_back(createHeadItem(slot, info.Servant[slot]));
    hero.root().setPosition({static_cast<float>(placed % kCardsPerLine) * cardSize.width, 0});
    line->addChild(&hero.root());
    ++placed;
  }
}

Layout CompetitiveRankListLayer::createHeadItem(int slot,
                                                const PBPlayerServantCoreWraper& servant) const {
  const Layout card = m_blankCard.clone();
  card.setImage("dyimg_headshow", ServantLook::modelOf(servant.IdType).HEAD);
  card.setText("dylab_heroname", ServantLook::heroOf(servant.IdType).NAME);
  card.setVisible("dyimg_Captain", servant.IsCaptain != 0);
  card.setText("dylab_herolevel", servant.Level);
  ServantLook::showGrade(card, servant.Tone, "dyimg_kuang", kStars);
  ServantLook::showPortraitGem(card.image("dyimg_gemstone"), servant.Stone);
  card.setText("dylab_location", uiText(locationKey(slot)));
  return card;
}

void CompetitiveRankListLayer::hideCard() {
  const Layout card = m_layout.within("dypan_info");
  card.root().setVisible(false);
  card.get("dybtn_back").setTouchable(false);
  ListView& heroes = card.list("dylv_herolist");
  heroes.setTouchable(false);
  // Drops the servant cards along with the panel; showCard builds them afresh for the next player.
  heroes.clear();
  m_cards.clear();
}
