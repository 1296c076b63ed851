#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// The dialog that tells of a VIP limit. Below the top level its OK leads to the top-up.
class VipTipLayer : public LayoutLayer {
 public:
  static VipTipLayer* create() { return engine::create<VipTipLayer>(); }
  bool init();

  void setContent(std::string_view message, std::string_view advice);

 private:
  void menuEventOk();
};
