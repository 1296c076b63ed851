/*
 * Fills the tab list from the activity table and keeps one page open beneath it. A tap reads the
 * type from the button, relights the tabs and, if the type has changed, replaces the page through
 * createPage. The selected type starts as the first top-up, which is also the page that init
 * opens, so the two agree before any tap. The page is held weakly, since the layer's children own
 * it.
 */
#include "Classes/screens/activity/ActivityMenuLayer.h"

#include "Classes/screens/activity/ActivityRank.h"
#include "Classes/screens/activity/ActivitySix.h"
#include "Classes/screens/activity/ActivityUpGradeLayer.h"
#include "Classes/screens/activity/ActivityVipRankLayer.h"
#include "Classes/screens/activity/ActivityVipReward.h"
#include "Classes/screens/activity/GetFirstRechargePackLayer.h"
#include "Classes/screens/activity/HuoDongThree.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"

using namespace engine;

namespace {

/// Null for a type without a page, and for a page that its tables cannot fill.
ActivityPage* createPage(ActivityType type) {
  const int id = static_cast<int>(type);
  switch (type) {
    case ActivityType::FirstRecharge: return GetFirstRechargePackLayer::create(id);
    case ActivityType::LevelUp:
    case ActivityType::LongLevelUp: return ActivityUpGradeLayer::create(id);
    case ActivityType::Information:
    case ActivityType::MoreInformation: return HuoDongThree::create(id);
    case ActivityType::VipRanking: return ActivityVipRankLayer::create(id);
    case ActivityType::CompetitiveRanking:
    case ActivityType::Consumption: return ActivityRank::create(id);
    case ActivityType::LimitedServant: return ActivitySix::create(id);
    case ActivityType::VipReward: return ActivityVipReward::create(id);
  }
  // The type is cast from a table number, so it may match no case above; such a number ends here
  // as null.
  return nullptr;
}

bool closesItself(ActivityType type) {
  return type == ActivityType::Information || type == ActivityType::MoreInformation;
}

}  // namespace

bool ActivityMenuLayer::init() {
  loadLayout("cocosui/huodong_00.json");
  // The rows must be read before initActivityList, which makes one tab for each of them.
  m_activities = Act01Table::instance()->getAllAct01Element();
  initActivityList();
  switchActivityLayer(ActivityType::FirstRecharge);
  return true;
}

void ActivityMenuLayer::initActivityList() {
  ListView& list = m_layout.list("dylv_eventlist");
  for (const Act01Element& activity : m_activities) {
    const ActivityItem& item = m_items.emplace_back(ActivityItem::create(activity.act_id));
    item.setActivityNameImg(activity.pic1);
    Button& button = item.getActivityBtn();
    // The handler captures the button and not the item, because a later emplace_back can move the
    // items to new storage.
    button.onTap([this, &button] { activityBtnCallBack(button); });
    // The new item is already counted here, so a size of 1 means the first tab, the one lit at the
    // start.
    item.setSelcted(m_items.size() == 1);
    list.append(&item.root());
  }
}

void ActivityMenuLayer::activityBtnCallBack(const Widget& button) {
  const int type = button.userData();
  setSelectBtn(type);
  // A tap on the tab already chosen keeps its page, with whatever state it has, instead of
  // building it anew.
  if (type == m_selectedType) return;
  m_selectedType = type;
  switchActivityLayer(static_cast<ActivityType>(type));
}

void ActivityMenuLayer::setSelectBtn(int type) {
  for (const ActivityItem& item : m_items) item.setSelcted(item.getTypeId() == type);
}

void ActivityMenuLayer::switchActivityLayer(ActivityType type) {
  // The weak pointer is tested first, as there may be no page yet or the last type may have had
  // none.
  if (Node* page = m_page) page->removeFromParent();
  m_page = nullptr;

  ActivityPage* page = createPage(type);
  // Without a page the panel shows just its tabs, and m_page stays null for the next switch.
  if (!page) return;
  // The information pages close to the city themselves; the panel wires the others.
  if (!closesItself(type)) page->getCloseBtn().onTap(&ActivityMenuLayer::menuCloseEvent);
  m_page = page;
  addChild(page);
}

void ActivityMenuLayer::menuCloseEvent() { GameMainScene::switchActiveLayer(Screens::hub()); }
