/*
 * Fills the announcement board and decides what follows when it is closed. On opening, the stored
 * broadcasts are filtered by server and time and become rows above the fixed notices. Closing a
 * board that was opened by a login runs leadOn, which puts a gift board on the hub or, if none
 * waits, hands over to the hub itself.
 */
#include "Classes/screens/chat/BroadcastLayer.h"

#include "Classes/device/SaveData.h"
#include "Classes/modules/TalkModule.h"
#include "Classes/modules/TradeModule.h"
#include "Classes/net/XmlServerListMap.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/kit/Texts.h"

using namespace engine;

namespace {

constexpr std::string_view kFixedNotices[] = {"huo_dong_1", "huo_dong_2"};

constexpr std::string_view kFont = "fonts/huakangyuanti.ttf";
constexpr float kFontSize = 20;
constexpr Color kTitleColor{255, 200, 30};
constexpr Color kContentColor{255, 230, 200};
constexpr float kBroadcastTitleGap = 5;
constexpr float kFixedTitleGap = 9;
constexpr float kRowSpace = 20;

/// The distribution id of the server that the player chose, or 0.
int getServerId() {
  const std::string name = SaveData::instance()->getValue(SaveKey::kGameServer);
  return XmlServerListMap::instance()->getServer(name).distId;
}

/// The novice packs go before the sign-in for as long as they last. Null when no gift waits.
Node* giftBoard() {
  const TradeModule& trade = *TradeModule::instance();
  // While the novice packs last, the sign-in is not considered at all, even on a day without a
  // pack.
  if (!trade.areNovicePacksOver()) {
    return trade.todaysNovicePack() ? Screens::novicePacks(Screens::OpenedBy::Login) : nullptr;
  }
  const bool canSignIn = LogicPlayer::instance()->FetchContinuousPrize > 0;
  return canSignIn ? Screens::signIn(Screens::OpenedBy::Login) : nullptr;
}

Label* makeParagraph(std::string_view text, Color color, float width) {
  Label* label = Label::create(
      text,
      {.font = std::string(kFont), .size = kFontSize, .align = Align::Left, .wrapWidth = width});
  label->setColor(color);
  label->setAnchor({0, 0});
  return label;
}

}  // namespace

bool BroadcastLayer::init(Screens::OpenedBy opener) {
  loadLayout("cocosui/gonggao_1.json", TouchPriority::Window);
  m_layout.onTap("dybtn_close", [this, opener] {
    // leadOn reads this layer's parent and depth, so it has to run before close.
    if (opener == Screens::OpenedBy::Login) leadOn();
    close();
  });
  showbroadcast();
  TalkModule::instance()->setBroadcaseExistence(true);
  return true;
}

void BroadcastLayer::showbroadcast() {
  const std::string stored = SaveData::instance()->getValue(SaveKey::kBroadcastsShown);
  const int now = LogicPlayer::instance()->getServerTime();
  for (const BoardNotice& notice : BoardNotice::currentBroadcasts(stored, getServerId(), now)) {
    appendRow(notice, kBroadcastTitleGap);
  }
  for (const std::string_view key : kFixedNotices) {
    appendRow(BoardNotice::fromText(uiText(key)), kFixedTitleGap);
  }
}

void BroadcastLayer::appendRow(const BoardNotice& notice, float gap) {
  ListView& list = m_layout.list("dylv_gonggao");
  const float width = list.size().width;
  Label* content = makeParagraph(notice.content, kContentColor, width);
  Label* title = makeParagraph(notice.title, kTitleColor, width);
  title->setName("notice_title");
  // The title stands above the content, whose height is known once its text has wrapped. With
  // content 60 high and a gap of 5, the title starts at 65.
  title->setY(content->size().height + gap);

  // The row's height does not include the gap, which comes out of kRowSpace: a gap of 5 leaves 15
  // units free above the title, a gap of 9 leaves 11.
  Panel* row = Panel::create({width, content->size().height + kRowSpace + title->size().height});
  row->addChild(title);
  row->addChild(content);
  list.append(row);
}

void BroadcastLayer::leadOn() {
  auto* hub = dynamic_cast<UIBaseGuideLayer*>(parent());
  if (!hub) return;
  // The gift board takes over this layer's depth, and the hub's own call below is skipped.
  if (Node* board = giftBoard()) return hub->addChild(board, z());
  hub->isSetVisible();
}
