#pragma once

#include <string_view>

#include "Classes/ui/kit/Layout.h"

/// One line of text on a strip that fits it.
class TipBanner {
 public:
  TipBanner();

  engine::Widget& root() const { return m_layout.root(); }
  float height() const;
  void setText(std::string_view text) const;

 private:
  Layout m_layout;
};
