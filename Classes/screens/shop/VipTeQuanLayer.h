#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// The privileges of the VIP levels, a page for each.
class VipTeQuanLayer : public LayoutLayer {
 public:
  static constexpr int kFirstPage = 1;

  static VipTeQuanLayer* create(int vipLevel) { return engine::create<VipTeQuanLayer>(vipLevel); }
  bool init(int vipLevel);

 private:
  void showVIPInfo(int level);
  void showPrivileges();
  void switchToTopUp();

  int m_page = kFirstPage;
};
