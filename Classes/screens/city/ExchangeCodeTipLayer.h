#pragma once

#include <string_view>

#include "Classes/framework/CallbackListener.h"
#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/widgets/TextField.h"

/// The dialog in which the player types a gift code. OK and Cancel tell the listener, with the
/// dialog as the sender, and close it.
class ExchangeCodeTipLayer : public LayoutLayer {
 public:
  enum class Result { Ok = 0, Cancel = 1 };

  static ExchangeCodeTipLayer* create(CallbackListener listener) {
    return engine::create<ExchangeCodeTipLayer>(std::move(listener));
  }
  static ExchangeCodeTipLayer* create(std::string_view title, CallbackListener listener) {
    return engine::create<ExchangeCodeTipLayer>(title, std::move(listener));
  }
  bool init(CallbackListener listener);
  bool init(std::string_view title, CallbackListener listener);

  engine::TextField& getTextField() const {
    return m_layout.get<engine::TextField>("dytf_exchangecode");
  }
  /// Cancel until the player has answered OK.
  Result getResult() const { return m_result; }

 private:
  void menuEventOk() { answer(Result::Ok); }
  void menuEventCancel() { answer(Result::Cancel); }
  void answer(Result result);

  CallbackListener m_listener;
  Result m_result = Result::Cancel;
};
