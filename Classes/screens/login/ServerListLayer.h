#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

class LoginLayer;

/// The servers, latest first and two to a row. A tap chooses one and returns to the start panel.
class ServerListLayer : public LayoutLayer {
 public:
  static ServerListLayer* create(LoginLayer* owner) {
    return engine::create<ServerListLayer>(owner);
  }
  bool init(LoginLayer* owner);

 private:
  void addServerList();
  engine::Widget* makeRow(size_t index);

  LoginLayer* m_owner = nullptr;
};
