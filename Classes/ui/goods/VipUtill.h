#pragma once

#include <optional>
#include <string_view>

#include "cscommon/lookups/VipTableUtil.h"

struct SyncedValues;

namespace engine {
class Node;
}

/// The check before a purchase or an action that the VIP level limits. A `kind` is a `VipConfig`.
class VipUtill {
 public:
  static constexpr int kTopLevel = 15;

  /// The keys of the limit dialog's two texts.
  struct Refusal {
    std::string_view message;
    std::string_view advice;
  };

  /// Whether the action is allowed. If not, the limit dialog has been added to `parent`.
  static bool showVipTip(int kind, int vipLevel, engine::Node* parent);

  /// Nothing when the action is allowed.
  static std::optional<Refusal> refusal(int kind, int vipLevel, const SyncedValues& player);
};
