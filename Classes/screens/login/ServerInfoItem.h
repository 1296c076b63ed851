#pragma once

#include <functional>
#include <string>

#include "Classes/ui/kit/Layout.h"
#include "engine/widgets/Panel.h"

/// A cell of the server list. Of several servers with its distribution id it stands for the last.
class ServerInfoItem : public engine::Panel {
 public:
  static ServerInfoItem* create(int distId) { return engine::create<ServerInfoItem>(distId); }
  bool init(int distId);

  void onChosen(std::function<void(const std::string& serverName)> handler);

 private:
  Layout m_layout;
  std::string m_serverName;
};
