#pragma once

#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/widgets/TextField.h"

class LoginLayer;

/// The form that logs in with an account name and a password.
class LandingLayer : public LayoutLayer {
 public:
  static LandingLayer* create(LoginLayer* owner) { return engine::create<LandingLayer>(owner); }
  bool init(LoginLayer* owner);

 private:
  void logIn();
  void followLogin();

  LoginLayer* m_owner = nullptr;
  engine::TextField* m_name = nullptr;
  engine::TextField* m_password = nullptr;
};
