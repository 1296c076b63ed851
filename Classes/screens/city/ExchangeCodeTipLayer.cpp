/*
 * Both buttons end in answer, which stores the result before it notifies and closes only
 * afterwards, because the listener reads the result and the typed text from the dialog it is
 * handed.
 */
#include "Classes/screens/city/ExchangeCodeTipLayer.h"

bool ExchangeCodeTipLayer::init(CallbackListener listener) {
  m_listener = std::move(listener);
  loadLayout("cocosui/tipexchange.json", TouchPriority::Dialog);
  m_layout.onTap("dybtn_queding", [this] { menuEventOk(); });
  m_layout.onTap("dybtn_cancel", [this] { menuEventCancel(); });
  return true;
}

bool ExchangeCodeTipLayer::init(std::string_view title, CallbackListener listener) {
  init(std::move(listener));
  m_layout.setText("dylab_theme", title);
  return true;
}

void ExchangeCodeTipLayer::answer(Result result) {
  m_result = result;
  m_listener.doNotify(this);
  close();
}
