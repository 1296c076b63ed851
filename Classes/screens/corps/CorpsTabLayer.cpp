/*
 * Moves the player between the four corps screens and back to the city. A tap on a bound tab
 * builds the new screen through open, which hands over the job and detail, and then makes it the
 * active layer.
 */
#include "Classes/screens/corps/CorpsTabLayer.h"

#include "Classes/modules/CorpsModule.h"
#include "Classes/screens/corps/CorpApplyUI.h"
#include "Classes/screens/corps/CorpMemberUI.h"
#include "Classes/screens/corps/CorpScienceUI.h"
#include "Classes/screens/corps/CorpShopUI.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"

namespace {

constexpr int kBoxZ = 100000;

void toCity() { GameMainScene::switchActiveLayer(Screens::hub()); }

}  // namespace

CorpsTabLayer* CorpsTabLayer::open(Tab tab, int job, const PBCorpsDataWraper& detail) {
  CorpsTabLayer* screen = nullptr;
  switch (tab) {
    // Returns early because this screen reads the detail anew, so neither job nor detail is
    // passed.
    case Tab::Members: return CorpMemberUI::create();
    case Tab::Requests: screen = CorpApplyUI::create(); break;
    case Tab::Science: screen = CorpScienceUI::create(); break;
    case Tab::Shop: screen = CorpShopUI::create(); break;
  }
  screen->setSelfJob(job);
  screen->setCorpData(detail);
  return screen;
}

// The job and detail are read at the tap, not at binding, so values set later still reach the next
// screen.
void CorpsTabLayer::bindTab(std::string_view widget, Tab tab) {
  m_layout.onTap(widget,
                 [this, tab] { GameMainScene::switchActiveLayer(open(tab, m_job, m_detail)); });
}

void CorpsTabLayer::bindClose(std::string_view widget) { m_layout.onTap(widget, toCity); }

void CorpsTabLayer::showRemoved() {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("nin_yi_bei_yi_chu_jun_tuan"),
                                 CallbackListener(this, [](engine::Node*) { toCity(); })),
           kBoxZ);
  // Clears the stored result so that the same removal is not told again.
  CorpsModule::instance()->setReplyResult(0);
}
