#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/TouchGroup.h"

namespace engine {

/// The box of `Director::showMessageBox`. It needs no layout or picture, since it also tells of
/// missing content, and takes touches before anything else.
class MessageBox : public TouchGroup {
 public:
  MessageBox(std::string_view text, std::string_view title);

  const std::string& text() const { return m_text; }

 private:
  std::string m_text;
};

}  // namespace engine
