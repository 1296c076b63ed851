/*
 * Assembles a modal message box from pictures, labels and one or two buttons. Both init variants
 * first let initBg build the shade, the background and the buttons, then add their lines of text
 * and store the listener. A press ends in answer, which records the button, tells the listener and
 * removes the box.
 */
#include "Classes/ui/boxes/TipLayer.h"

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/TouchPriority.h"
#include "Classes/ui/widgets/MenuItemBtn.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr std::string_view kTextFont = "fonts/huakangyuanti.ttf";
constexpr std::string_view kNumberFont = "fonts/digitround.fnt";
constexpr float kTextSize = 30;
constexpr float kTextX = 505;
constexpr float kLoneLineY = 330;
constexpr float kMiddleLineY = 340;
constexpr float kLineSpacing = 40;
constexpr float kTextWidth = 520;
constexpr Color kTextColor{255, 216, 133};

constexpr float kShadeScale = 35;
constexpr float kButtonTextSize = 24;
// From the middle of the screen.
constexpr float kButtonY = -86;
constexpr float kPairedButtonX = 138;
// A Cancel without an OK stands to the right, whereas a lone OK is centred.
constexpr float kLoneCancelX = 168;

}  // namespace

TipLayer* TipLayer::createTip(int buttons, std::string_view text, CallbackListener listener) {
  return engine::create<TipLayer>(buttons, text, std::move(listener));
}

bool TipLayer::init(int buttons, std::string_view text, CallbackListener listener) {
  if (!initBg(buttons)) return false;
  addLine(text, kTextFont, kLoneLineY);
  m_listener = std::move(listener);
  return true;
}

bool TipLayer::init(int buttons, std::string_view first, std::string_view second,
                    std::string_view third, CallbackListener listener) {
  if (!initBg(buttons)) return false;
  // The lines stand 40 apart around the middle one, at 380, 340 and 300.
  addLine(first, kTextFont, kMiddleLineY + kLineSpacing);
  addLine(second, kNumberFont, kMiddleLineY);
  addLine(third, kTextFont, kMiddleLineY - kLineSpacing);
  m_listener = std::move(listener);
  return true;
}

bool TipLayer::initBg(int buttons) {
  // The buttons are bits: 3 asks for both, 1 for OK alone. With neither bit set init fails before
  // anything is added, since such a box could never be answered.
  const bool hasOk = buttons & kOk;
  const bool hasCancel = buttons & kCancel;
  if (!hasOk && !hasCancel) return false;
  setName("tip_box");
  setTouchPriority(TouchPriority::Dialog);

  // The small picture is scaled up 35 times and made touchable so that it takes the touches around
  // the box. It is added first and so lies behind the background.
  ImageView* touchCatcher = ImageView::create("cocosui/bottom_list_1.png");
  touchCatcher->setScale(kShadeScale);
  touchCatcher->setTouchable(true);
  for (ImageView* image : {touchCatcher, ImageView::create("common/tipbg.png")}) {
    image->setPosition(kStageCenter);
    addChild(image);
  }

  // Each offset depends on whether the other button exists: a pair stands at -138 and 138 from the
  // middle.
  if (hasOk) addButton(kOk, hasCancel ? -kPairedButtonX : 0);
  if (hasCancel) addButton(kCancel, hasOk ? kPairedButtonX : kLoneCancelX);
  return true;
}

void TipLayer::addButton(Button button, float offsetX) {
  auto* item = MenuItemBtn::create("cocosui/button.png", [this, button] { answer(button); });
  item->setName(button == kOk ? "tip_ok" : "tip_cancel");
  item->setString(uiText(button == kOk ? "que_ding" : "qu_xiao"), kButtonTextSize);
  item->setPosition(kStageCenter + Vec2{offsetX, kButtonY});
  addChild(item, 1);
}

void TipLayer::addLine(std::string_view text, std::string_view font, float y) {
  Label* line =
      Label::create(withLineBreaks(text),
                    {.font = std::string(font), .size = kTextSize, .wrapWidth = kTextWidth});
  line->setColor(kTextColor);
  line->setPosition({kTextX, y});
  addChild(line);
}

// The order matters: the listener reads the result from the box, so it must be set first, and the
// box must still be in place when it is told. Nothing may follow the removal, which can end the
// box's life.
void TipLayer::answer(Button button) {
  m_result = button;
  m_listener.doNotify(this);
  removeFromParent();
}
