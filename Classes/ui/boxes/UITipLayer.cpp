/*
 * Runs the ordinary message box on a ready-made layout. Each init goes through build, which stores
 * the listener, loads the layout and binds the buttons, and then fills the labels. The buttons
 * lead through menuEventOk or menuEventCancel to answer, and the listener gets the box itself as
 * sender, from which isOk reads the outcome.
 */
#include "Classes/ui/boxes/UITipLayer.h"

#include "Classes/ui/kit/Texts.h"
#include "cscommon/base/StringOpt.h"

using namespace engine;

UITipLayer* UITipLayer::createTip(Kind kind, std::string_view text, CallbackListener listener) {
  return engine::create<UITipLayer>(kind, text, std::move(listener));
}

// Wraps onOk in a listener that drops any answer but OK, so Cancel closes the box without a call.
UITipLayer* UITipLayer::createQuestion(std::string_view text, Node* owner,
                                       std::function<void()> onOk) {
  const auto listener = [onOk = std::move(onOk)](Node* sender) {
    if (isOk(sender)) onOk();
  };
  return createTip(Kind::OkCancel, text, {owner, listener});
}

bool UITipLayer::init(Kind kind, std::string_view text, CallbackListener listener) {
  build(kind, std::move(listener));
  showText(withLineBreaks(text));
  isSetVisible();
  return true;
}

bool UITipLayer::init(Kind kind, std::string_view theme, std::string_view center,
                      std::string_view end, CallbackListener listener) {
  build(kind, std::move(listener));
  m_layout.setText("dylab_theme", theme);
  m_layout.setText("dylab_center", center);
  m_layout.setText("dylab_end", end);
  isSetVisible();
  return true;
}

// The cast gives null for a null sender or a node of another class, and both count as not OK.
bool UITipLayer::isOk(const Node* sender) {
  const auto* box = dynamic_cast<const UITipLayer*>(sender);
  return box && box->getResult() == Result::Ok;
}

void UITipLayer::build(Kind kind, CallbackListener listener) {
  setListener(std::move(listener));
  loadLayout("cocosui/tiplayer.json", TouchPriority::Dialog);

  // The layout holds a lone OK button as well as a pair, and the kind enables one set or the
  // other.
  m_layout.setEnabled("dybtn_queding_1", kind == Kind::Ok);
  m_layout.setEnabled("dybtn_queding", kind == Kind::OkCancel);
  m_layout.setEnabled("dybtn_cancel", kind == Kind::OkCancel);
  m_layout.onTap("dybtn_queding_1", [this] { menuEventOk(); });
  m_layout.onTap("dybtn_queding", [this] { menuEventOk(); });
  m_layout.onTap("dybtn_cancel", [this] { menuEventCancel(); });
}

void UITipLayer::showText(std::string_view text) {
  // One line stands in the end label, two take a label each, and more share the centre label.
  const auto lines = StringOpt::split(text, '\n');
  const bool usesEnd = lines.size() == 1 || lines.size() == 2;
  // For "a\nb" the centre gets "a" and the end gets "b". With three lines the centre takes the
  // whole text and the end label is emptied and disabled.
  m_layout.setText("dylab_center", lines.size() == 2 ? lines.front() : text);
  m_layout.setEnabled("dylab_center", lines.size() != 1);
  m_layout.setText("dylab_end", usesEnd ? lines.back() : "");
  m_layout.setEnabled("dylab_end", usesEnd);
}

// The box closes only after the listener has run, so a listener can still use its result and its
// parent.
void UITipLayer::answer(Result result) {
  m_result = result;
  m_listener.doNotify(this);
  close();
}
