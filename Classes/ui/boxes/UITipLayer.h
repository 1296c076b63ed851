#pragma once

#include <functional>
#include <string_view>

#include "Classes/framework/CallbackListener.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"

/// The ordinary modal message box. A button tells the listener, with the box as the sender, and
/// then closes the box. The caller adds it to a parent of its choice.
class UITipLayer : public UIBaseGuideLayer {
 public:
  enum class Kind { Ok = 0, OkCancel = 1 };
  enum class Result { Ok = 0, Cancel = 1 };

  static UITipLayer* createTip(Kind kind, std::string_view text, CallbackListener listener = {});
  /// A question whose OK calls `onOk`, if `owner` still lives.
  static UITipLayer* createQuestion(std::string_view text, engine::Node* owner,
                                    std::function<void()> onOk);

  bool init(Kind kind, std::string_view text, CallbackListener listener);
  bool init(Kind kind, std::string_view theme, std::string_view center, std::string_view end,
            CallbackListener listener);

  Result getResult() const { return m_result; }
  /// For a listener: whether its sender is a box that was answered with OK.
  static bool isOk(const engine::Node* sender);

 protected:
  /// For dialogs that have a layout of their own but answer as this box does.
  void setListener(CallbackListener listener) { m_listener = std::move(listener); }
  void menuEventOk() { answer(Result::Ok); }
  void menuEventCancel() { answer(Result::Cancel); }

 private:
  void build(Kind kind, CallbackListener listener);
  void showText(std::string_view text);
  void answer(Result result);

  Result m_result = Result::Cancel;
  CallbackListener m_listener;
};
