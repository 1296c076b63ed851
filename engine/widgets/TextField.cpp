/*
 * Keeps what was typed in m_entry and rebuilds the drawn block from it in refresh(), which changes
 * of text, hint and password mode go through. A tap ends in takeKeyboard(), after which onText()
 * and onBackspace() edit the text. Both refresh before they raise their event, so a handler finds
 * the text already cut to its limit. Who has the keyboard is asked of the director's input, not
 * stored here.
 */
#include "engine/widgets/TextField.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/draw/Renderer.h"

namespace engine {
namespace {

constexpr float kMargin = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretPeriod = 1;
constexpr Color kHintTint{255, 255, 255, 110};

// UTF-8 continuation bytes are 10xxxxxx: of the pair C3 A9, C3 starts a character and A9 does not.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
// char may be signed, and without the cast bytes from 0x80 up would then count as control
// characters.
bool isControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }
size_t characterCount(std::string_view text) {
  return std::ranges::count_if(text, startsCharacter);
}

void dropLastCharacter(std::string& text) {
  while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

TextField::TextField() {
  setTouchable(true);
  setAnimated(true);
}

TextField::TextField(const TextField& other)
    : ImageView(other), m_entry(other.m_entry), m_caretShown(other.m_caretShown) {
  setAnimated(true);
}

void TextField::setText(std::string_view text) {
  m_entry.text = text;
  refresh();
}

void TextField::setHint(std::string_view hint) {
  m_entry.hint = hint;
  refresh();
}

void TextField::setPassword(bool password) {
  m_entry.password = password;
  refresh();
}

void TextField::refresh() {
  // setMaxLength() does not cut by itself; a lower limit takes effect here at the next change.
  while (m_entry.maxLength > 0 && characterCount(text()) > m_entry.maxLength) {
    dropLastCharacter(m_entry.text);
  }
  const std::string typed = m_entry.password ? std::string(characterCount(text()), '*') : text();
  m_entry.shown.setText(typed.empty() ? m_entry.hint : typed);
  m_caretClock = 0;
}

bool TextField::hasKeyboard() const {
  return Director::instance()->input().keyboardOwner() == this;
}

void TextField::takeKeyboard() {
  if (hasKeyboard() || !isOnStage()) return;
  Director::instance()->input().giveKeyboardTo(this);
  raise(Event::GotKeyboard);
}

void TextField::releaseKeyboard() {
  if (hasKeyboard()) Director::instance()->input().giveKeyboardTo(nullptr);
}

void TextField::onText(std::string_view utf8) {
  std::ranges::remove_copy_if(utf8, std::back_inserter(m_entry.text), isControl);
  refresh();
  raise(Event::Inserted);
}

void TextField::onBackspace() {
  if (text().empty()) return;
  dropLastCharacter(m_entry.text);
  refresh();
  raise(Event::Deleted);
}

void TextField::raise(Event event) {
  if (const auto handler = m_onEvent) handler(event);
}

float TextField::textLeft() const { return bounds().left() + kMargin; }

void TextField::react(TouchPhase phase) {
  // The touch group sends Ended for a tap only, so a scroll that began here opens no keyboard.
  if (phase == TouchPhase::Ended) takeKeyboard();
}

void TextField::draw(Renderer& renderer, const Paint& paint) {
  ImageView::draw(renderer, paint);
  const Rect window{bounds().origin + Vec2{kMargin, 0},
                    {size().width - 2 * kMargin, size().height}};
  const Size line = m_entry.shown.size();
  // In a field from 0 to 200 the window is 12 to 188: a text of 100 starts at 12, one of 300 at
  // 188 - 2 - 300 = -114.
  const float typedWidth = contentWidth();
  // A text longer than the field shows its end.
  const Vec2 corner{std::min(window.left(), window.right() - kCaretWidth - typedWidth),
                    window.center().y - line.height / 2};

  Paint ink = paint;
  ink.color = paint.color * m_entry.color;
  renderer.pushClip(window, paint.transform);
  if (m_caretShown && hasKeyboard() && std::fmod(m_caretClock, kCaretPeriod) < kCaretPeriod / 2) {
    renderer.fillRect({corner + Vec2{typedWidth, 0}, {kCaretWidth, line.height}}, ink);
  }
  // Comes after the caret, which keeps the full colour.
  if (text().empty()) ink.color = ink.color * kHintTint;
  m_entry.shown.draw(renderer, corner, ink);
  renderer.popClip();
}

}  // namespace engine
