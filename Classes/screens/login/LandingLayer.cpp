/*
 * Shows the login form, filled with the saved name and password, and leads on to registering or
 * loading through its owner. A login is only started here; followLogin checks every frame whether
 * it has been accepted.
 */
#include "Classes/screens/login/LandingLayer.h"

#include "Classes/device/SaveData.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/screens/login/AccountRules.h"
#include "Classes/screens/login/FormField.h"
#include "Classes/screens/login/LoginLayer.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/SysTipLayer.h"

using namespace engine;

namespace {

constexpr float kTopMargin = 25;

}  // namespace

bool LandingLayer::init(LoginLayer* owner) {
  m_owner = owner;
  loadLayout("cocosui/landing.json");
  m_layout.onTap("dybtn_anony", [this] { m_owner->loadloading(); });
  m_layout.onTap("dybtn_register", [this] { m_owner->loadregister(); });
  m_layout.onTap("dybtn_play", [this] { logIn(); });

  Widget& panel = m_layout.get("dypan_move");
  // The height is taken off together with the margin: on a stage 960 high, a panel of 300 is
  // raised to y = 960 - 300 - 25 = 635.
  const Vec2 raised{panel.position().x, kStageSize.height - panel.size().height - kTopMargin};
  m_name = setUpFormField(m_layout, "name", panel, raised);
  m_password = setUpFormField(m_layout, "pw", panel, raised);

  SaveData& save = *SaveData::instance();
  m_name->setText(save.getValue(SaveKey::kLoginName));
  m_password->setText(save.getValue(SaveKey::kLoginPassword));
  save.doSave();

  everyFrame([this] { followLogin(); });
  return true;
}

void LandingLayer::logIn() {
  // The server comes first, since beginNormalLogin needs the chosen one; a refused name or
  // password then ends the attempt before anything is stored or sent.
  if (!LoginLayer::requireServer()) return;
  const std::string& name = m_name->text();
  const std::string& password = m_password->text();
  if (const auto refusal = refusalToLogIn(name, password)) {
    return SysTipLayer::showTipByIndex(*refusal);
  }
  UIUtil::setStrAccountAndPassword(name, password);
  LoginModule::instance()->beginNormalLogin(m_owner->chosenServer(), name, password);
}

void LandingLayer::followLogin() {
  // Any other condition, a failed login included, leaves the form open for another try.
  if (LoginModule::instance()->getLoginConditon() != LoginCondition::LoginAccepted) return;
  m_owner->setLoginName(m_name->text());
  m_owner->loadloading();
}
