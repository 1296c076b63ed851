#include "Classes/screens/login/RegisterLayer.h"

#include "Classes/device/SaveData.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/screens/login/AccountRules.h"
#include "Classes/screens/login/FormField.h"
#include "Classes/screens/login/LoginLayer.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"

using namespace engine;

namespace {

/// Ahead of the settings, over which the form lies when it binds.
constexpr int kTouchPriority = TouchPriority::Window - 1;
constexpr int kBoxZ = 200;

constexpr Vec2 kRaisedForName{0, 20};
constexpr Vec2 kRaisedForPassword{0, 100};
constexpr Vec2 kRaisedForConfirmation{0, 200};

}  // namespace

bool RegisterLayer::init(LoginLayer* owner, Mode mode) {
  m_owner = owner;
  m_mode = mode;
  loadLayout("cocosui/register.json", kTouchPriority);
  if (mode == Mode::Bind) m_layout.setText("window_title", uiText("bang_ding_zhang_hao"));
  m_nameField = setUpFormField(m_layout, "name", *touchGroup(), kRaisedForName);
  m_passwordField = setUpFormField(m_layout, "pw", *touchGroup(), kRaisedForPassword);
  m_confirmationField =
      setUpFormField(m_layout, "pwConform", *touchGroup(), kRaisedForConfirmation);

  m_layout.onTap("dybtn_confirm", [this] { confirm(); });
  m_layout.onTap("dybtn_close",
                 [this] { m_mode == Mode::Bind ? close() : m_owner->loadlanding(); });
  m_layout.onTap("dylab_protocol", [this] { m_layout.setEnabled("dyimg_protocol", true); });
  m_layout.onTap("dybtn_close_protocol", [this] { m_layout.setEnabled("dyimg_protocol", false); });
  everyFrame([this] { followLogin(); });
  return true;
}

void RegisterLayer::confirm() {
  if (!LoginLayer::requireServer()) return;
  const auto refusal =
      refusalToRegister(m_nameField->text(), m_passwordField->text(), m_confirmationField->text());
  m_layout.setText("dylab_returninfo", refusal ? uiText(*refusal) : "");
  if (refusal) return;

  m_name = m_nameField->text();
  m_password = m_passwordField->text();
  if (m_mode == Mode::Bind) return bind();
  LoginModule::instance()->beginRegister(m_owner->chosenServer(), m_name, m_password);
}

void RegisterLayer::bind() {
  const std::string server = SaveData::instance()->getValue(SaveKey::kGameServer);
  if (server.empty()) return;
  const LogicPlayer& player = *LogicPlayer::instance();
  PlayerModule::instance()->requestRenameNickName(m_name, player.Family);
  LoginModule::instance()->bindRegister(XmlServerListMap::instance()->getServer(server), m_name,
                                        m_password, static_cast<int>(player.PlayerId));
}

void RegisterLayer::followLogin() {
  const LoginCondition condition = LoginModule::instance()->getLoginConditon();
  if (condition == LoginCondition::RegistrationAccepted && m_owner) finishRegistration();
  if (condition == LoginCondition::BindingAccepted) announceBinding();
}

void RegisterLayer::finishRegistration() {
  UIUtil::setStrAccountAndPassword(m_name, m_password);
  m_owner->setLoginName(m_name);
  m_owner->loadloading();
}

void RegisterLayer::announceBinding() {
  addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("yong_hu_zhang_hao"),
                                 {this, &RegisterLayer::callbackRemove}),
           kBoxZ);
  LoginModule::instance()->setLoginConditon(LoginCondition::None);
  SaveData::instance()->save(SaveKey::kAnonymousId, "");
}

void RegisterLayer::callbackRemove() {
  UIUtil::setStrAccountAndPassword(m_name, m_password);
  UIUtil::setAccountAndPassword();
  close();
}
