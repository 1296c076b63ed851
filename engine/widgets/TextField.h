#pragma once

#include "engine/Input.h"
#include "engine/draw/TextBlock.h"
#include "engine/widgets/ImageView.h"

namespace engine {

/// One line of UTF-8 text that takes the keyboard when it is tapped. It starts touchable.
class TextField : public ImageView, public KeyboardReceiver {
 public:
  enum class Event { GotKeyboard, LostKeyboard, Inserted, Deleted };

  TextField();
  TextField(const TextField& other);

  const std::string& text() const { return m_entry.text; }
  void setText(std::string_view text);
  /// What is drawn: the text, its stand-in dots, or the hint.
  const std::string& shownText() const { return m_entry.shown.text(); }
  /// Shown faintly while the text is empty.
  void setHint(std::string_view hint);
  void setPassword(bool password);
  /// In characters; 0 for no limit.
  void setMaxLength(size_t characters) { m_entry.maxLength = characters; }
  void setTextStyle(const TextStyle& style) { m_entry.shown.setStyle(style); }
  void setTextColor(Color color) { m_entry.color = color; }

  /// Off for a field whose screen draws a cursor of its own.
  void setCaretShown(bool shown) { m_caretShown = shown; }
  /// The width of the text as drawn, 0 while it is empty.
  float contentWidth() const { return text().empty() ? 0 : m_entry.shown.size().width; }
  /// Where the text begins, in the field's own coordinates.
  float textLeft() const;

  bool hasKeyboard() const;
  void takeKeyboard();
  void releaseKeyboard();
  /// Hears of the keyboard's coming and going and of what the user types.
  void onEvent(std::function<void(Event)> handler) { m_onEvent = std::move(handler); }

  void onText(std::string_view utf8) override;
  void onBackspace() override;
  void onKeyboardLost() override { raise(Event::LostKeyboard); }

 protected:
  Widget* copy() const override { return make<TextField>(*this); }
  void onExit() override { releaseKeyboard(); }
  void animate(float seconds) override { m_caretClock += seconds; }
  void draw(Renderer& renderer, const Paint& paint) override;
  void react(TouchPhase phase) override;

 private:
  struct Entry {
    std::string text;
    std::string hint;
    TextBlock shown;
    Color color;
    size_t maxLength = 0;
    bool password = false;
  };

  void refresh();
  void raise(Event event);

  Entry m_entry;
  float m_caretClock = 0;
  bool m_caretShown = true;
  std::function<void(Event)> m_onEvent;
};

}  // namespace engine
