#pragma once

#include <string_view>

#include "Classes/framework/CallbackListener.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// Shows coins and diamonds that wait to be taken. Its one button tells the listener, who asks the
/// server for them, and closes it.
class RewardTipLayer : public UIBaseGuideLayer {
 public:
  enum class Kind { Coins = 0, Diamonds = 1, Both = 2 };

  static RewardTipLayer* create(Kind kind, CallbackListener listener) {
    return engine::create<RewardTipLayer>(kind, std::move(listener));
  }
  bool init(Kind kind, CallbackListener listener);

  /// The line above the amounts.
  void setName(std::string_view text) { m_layout.setText("dylab_name", text); }
  void setCoin(std::string_view text) { m_layout.setText("dylab_coin_num", text); }
  void setDiamond(std::string_view text) { m_layout.setText("dylab_diamond_num", text); }

 private:
  void showOnly(std::string_view shown, std::string_view dropped);
  void take();

  CallbackListener m_listener;
};
