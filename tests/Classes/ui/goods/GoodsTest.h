#pragma once

#include "tests/Classes/ui/servant/ServantTest.h"

/// Adds the sample world's items, packs and offers.
class GoodsTest : public ServantTest {
 protected:
  GoodsTest() {
    for (const auto* stem :
         {"item", "pack", "commonshop", "charge", "charge_uc", "vip", "vipprerogative"}) {
      EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", stem)) << stem;
    }
  }

  /// The texts that can be seen in the node, in drawing order and with a blank between them.
  static std::string textIn(const engine::Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    std::string text = label && label->isShownOnStage() ? label->text() : "";
    for (const engine::Node* child : node.children()) {
      const std::string more = textIn(*child);
      text += (text.empty() || more.empty() ? "" : " ") + more;
    }
    return text;
  }
  static std::string textIn(std::string_view name) {
    const engine::Node* node = stage().find(name);
    return node ? textIn(*node) : "";
  }
};
