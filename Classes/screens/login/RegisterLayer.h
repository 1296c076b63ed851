#pragma once

#include <string>

#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/widgets/TextField.h"

class LoginLayer;

/// The form that registers a new account, or binds a name and a password to the present player.
class RegisterLayer : public LayoutLayer {
 public:
  enum class Mode { Register = 1, Bind = 2 };

  /// Binding needs no owner.
  static RegisterLayer* create(LoginLayer* owner, Mode mode) {
    return engine::create<RegisterLayer>(owner, mode);
  }
  bool init(LoginLayer* owner, Mode mode);

 private:
  void confirm();
  void bind();
  void followLogin();
  void finishRegistration();
  void announceBinding();
  void callbackRemove();

  LoginLayer* m_owner = nullptr;
  Mode m_mode = Mode::Register;
  engine::TextField* m_nameField = nullptr;
  engine::TextField* m_passwordField = nullptr;
  engine::TextField* m_confirmationField = nullptr;
  /// As they were last sent.
  std::string m_name;
  std::string m_password;
};
