/*
 * Lays a gift cell over each day of the server's month, marks the day to sign, and requests the
 * sign-in gift or the stamina of a time slot. What it shows is read from the player's fields, the
 * check-in module and the tables, so after an answer the show methods run again and the outcome is
 * judged from the player's fields. The cells are built once at init; later refreshes only change
 * their marks and the panel of today's gift.
 */
#include "Classes/screens/activity/QianDaoUILayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/modules/CheckInModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/goods/Goods.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/base/Calendar.h"
#include "cscommon/base/TextFormat.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ShopTables.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"

using namespace engine;

namespace {

constexpr std::string_view kHighlightFile = "cocosui/qiandaotx.ExportJson";
constexpr int kLongestMonth = 31;
constexpr int kCellZ = 10;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.5f;

bool signedInToday() { return LogicPlayer::instance()->FetchContinuousPrize < 1; }

/// The calendar counts sign-ins, not dates: today's day is the one just signed, or else the next.
int signDay() {
  // The cap of 32 keeps a long count just past the last cell, so signDayCell finds none. With 5
  // sign-ins counted, the result is 5 when today's is done and 6 when it is still open.
  const int signedDays = std::min(LogicPlayer::instance()->ContinuousLoginDay, kLongestMonth + 1);
  return signedInToday() ? signedDays : signedDays + 1;
}

const DailyElement& giftOf(int day) { return DailyTable::instance()->getDailyElement(day); }

const ItemElement& itemOf(const DailyElement& gift) {
  return ItemTable::instance()->getItemElement(gift.ItemID);
}

void showGift(const Layout& cell, int day) {
  const DailyElement& gift = giftOf(day);
  cell.setText("dylab_day", day);
  cell.setImage("dyimg_icon", itemOf(gift).RESOURCES);
  cell.setText("dylab_count", Goods::timesText(gift.VIPCount));
  cell.setVisible("dyimg_vip", gift.VIPLevel != 0);
  if (gift.VIPLevel > 0) cell.setImage("dyimg_vip", "cocosui/" + std::string(gift.artres));
}

}  // namespace

bool QianDaoUILayer::init(Screens::OpenedBy opener) {
  m_opener = opener;
  loadLayout("cocosui/meiriqiandao.json", TouchPriority::Board);
  m_layout.onTap("dybtn_close", [this] { leave(); });
  m_layout.onTap("dybtn_fetch", [this] { signIn(); });
  m_layout.onTap("dybtn_fetchphy", [this] { collectStamina(); });
  m_giftLabel = &m_layout.label("dylab_count");

  Armature* highlight = Armature::create(kHighlightFile, "qiandaotx");
  highlight->play("Animation1");
  m_highlight = highlight;

  // The cells come first, because showSignDay marks them and puts the highlight into one of them.
  showDayReward();
  showSignDay();
  showDailyFechPhy();
  return true;
}

void QianDaoUILayer::onExit() { ArmatureStore::unload(kHighlightFile); }

void QianDaoUILayer::showDayReward() {
  const int days = daysInMonth(utcTimeOf(LogicPlayer::instance()->getServerTime()));
  const Layout blank = Layout::load("cocosui/qiandaoreward.json");
  Widget& sheet = m_layout.get("dyimg_bg");
  for (int day = 1; day <= kLongestMonth; ++day) {
    Widget& marker = m_layout.get(fmt::format("dyimg_pos{}", day));
    // Hidden for all 31 positions, including those past the month's end: with 30 days, marker 31
    // vanishes and gets no cell.
    marker.setVisible(false);
    if (day > days) continue;

    const Layout& cell = m_dayCells.emplace_back(blank.clone());
    showGift(cell, day);
    // The cell becomes a child of the sheet, so the marker's world position is turned into the
    // sheet's own coordinates.
    cell.root().setPosition(sheet.toLocal(marker.worldPosition()));
    sheet.addChild(&cell.root(), kCellZ);
  }
}

void QianDaoUILayer::showSignDay() {
  const int today = signDay();
  for (int day = 1; const Layout& cell : m_dayCells) {
    // With today at 6 and unsigned, days 1 to 5 are marked and 6 is selected; once signed, 6 is
    // marked and nothing is selected.
    cell.setVisible("dyimg_lingqu", day < today || (day == today && signedInToday()));
    cell.setVisible("dyimg_select", day == today && !signedInToday());
    ++day;
  }
  if (const Layout* cell = signDayCell()) cell->get("dypan_Animation").addChild(m_highlight);
  m_highlight->setVisible(signDayCell() && !signedInToday());

  const DailyElement& gift = giftOf(today);
  m_layout.setImage("dyimg_rewardicon", itemOf(gift).RESOURCES);
  m_giftLabel->setText(gift.valid ? nameWithCount(itemOf(gift).NAME, gift.VIPCount) : "");
  m_layout.setVisible("dyimg_get", LogicPlayer::instance()->FetchContinuousPrize == 0);
}

void QianDaoUILayer::showDailyFechPhy() {
  const CheckInModule& module = *CheckInModule::instance();
  // Shows the slot that can be collected now, or the next one when there is none.
  const DailyPhysicalElement& slot = DailyPhysicalTable::instance()->getDailyPhysicalElement(
      module.staminaSlotToCollect().value_or(module.nextStaminaSlot()));
  m_layout.setText("dylab_StartTime", slot.start_time);
  m_layout.setText("dylab_EndTime", slot.end_time);
  m_layout.setText("dylab_physical_count", Goods::timesText(slot.physical));
}

const Layout* QianDaoUILayer::signDayCell() const {
  const int day = signDay();
  // Days count from 1 and cells from 0; day 31 in a 30-day month has no cell and gives null.
  return day >= 1 && day <= std::ssize(m_dayCells) ? &m_dayCells[day - 1] : nullptr;
}

void QianDaoUILayer::signIn() {
  if (signedInToday()) {
    return GameMainScene::showTips(uiText("cheng_gong_qian_dao_ming_tian_ji_xu"));
  }
  whenAnswered(CheckInModule::instance()->requestFetchReward(), [this] {
    showSignDay();
    // An answer alone does not prove the sign-in, so the tip and pulse wait for the player's own
    // flag.
    if (signedInToday()) celebrate();
  });
}

void QianDaoUILayer::celebrate() {
  GameMainScene::showTips(uiText("mei_ri_qian_dao_ling_qu_cheng_gong"));
  if (const Layout* cell = signDayCell()) {
    cell->get("dyimg_gou")
        .runAction(act::sequence(
            {act::scaleTo(kPulseSeconds, kPulseScale), act::scaleTo(kPulseSeconds, 1)}));
  }
}

void QianDaoUILayer::collectStamina() {
  CheckInModule& module = *CheckInModule::instance();
  const std::optional<int> slot = module.staminaSlotToCollect();
  if (!slot) return GameMainScene::showTips(uiText("ling_qu_shi_jian_hai_wei_dao"));

  whenAnswered(module.requestFetchPhy(*slot), [this, slot] {
    showDailyFechPhy();
    // The slot asked for is captured before the request, and the success tip needs the player's
    // level to have reached it.
    if (LogicPlayer::instance()->DayFetchPhyLevel >= *slot) {
      GameMainScene::showTips(uiText("ti_li_ling_qu_cheng_gong"));
    }
  });
}
