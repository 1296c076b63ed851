#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cscommon/protocol/Replies.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

/// The rows of the chat window's lists: a player's line, with the sender's VIP badge and a name
/// that can be tapped, and a system line.
namespace ChatRows {

/// Ids ride on widgets as their low half, and come back widened with its sign.
int carried(int64_t id);

/// The window's hidden VIP badge and level, which each line's row copies.
struct VipTemplates {
  const engine::Widget& badge;
  const engine::Label& level;
};

/// A player's line; a tap on the name reports the other player of the line.
engine::Widget* lineRow(const SCTalkWraper& line, const VipTemplates& vip,
                        std::function<void(int64_t)> onName);
/// A line of the system's or an announcement.
engine::Widget* systemRow(const std::string& text);

}  // namespace ChatRows
