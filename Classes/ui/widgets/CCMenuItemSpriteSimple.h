#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/Panel.h"

/// A button made of one picture file: it shrinks under the finger, and is grey while switched off.
class CCMenuItemSpriteSimple : public engine::Panel {
 public:
  static CCMenuItemSpriteSimple* create(std::string_view file, std::function<void()> handler);
  void initWithNormalSprite(std::string_view file, std::function<void()> handler);

  /// Unlike a disabled widget, an item that is switched off is still drawn.
  void setItemEnabled(bool enabled);

  void setNormalString(std::string_view text, float size);
  void setDisableString(std::string_view text, float size);
  void setString(std::string_view text, float size);
  void setStringColor(engine::Color color);

 protected:
  void react(engine::TouchPhase phase) override;

 private:
  void selected();
  void unselected();
  void updateImagesVisibility();

  engine::Node* m_normalImage = nullptr;
  engine::Node* m_disabledImage = nullptr;
  bool m_selected = false;
};
