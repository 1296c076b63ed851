/*
 * Builds the rows of the chat lists from left to right: VIP badge with its level, then the name,
 * then the message. Each part is placed by the measured width of the one before it, so the order
 * of the steps matters. The name label carries the id of the player at the other end, narrowed to
 * 32 bits, and hands it to the callback when tapped.
 */
#include "Classes/screens/chat/ChatRows.h"

#include "Classes/modules/ChatLines.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

using namespace engine;
using ChatLines::Kind;

namespace {

constexpr Size kRowSize{1010, 25};
constexpr float kTextHeight = 12;
/// Where the level's digits centre on the VIP badge, as a fraction of its width.
constexpr float kVipDigitAt = 0.74f;
constexpr float kAfterBadge = 4;
constexpr Color kOwnWorldLine{120, 225, 50, 255};
constexpr Color kWorldLine{255, 230, 200, 255};
constexpr Color kPrivateLine{220, 70, 255, 255};
constexpr Color kSystemLine{255, 200, 30, 255};

Label* rowLabel(std::string_view text, Color color) {
  Label* label = Label::create(text, {.font = "cocosui/huakangyuanti.ttf", .size = 20});
  label->setAnchor({0, 0.5f});
  label->setColor(color);
  return label;
}

/// How far a row's widget pushes the next one: its width by its scale, whole units.
float widthOf(const Widget* widget) {
  // An absent or hidden widget takes no room. Fractions are cut off: 51 wide at a scale of 0.5
  // counts as 25.
  if (!widget || !widget->isVisible()) return 0;
  return static_cast<float>(static_cast<int>(widget->size().width * widget->scale().x));
}

}  // namespace

namespace ChatRows {

// For example, 4294967301 comes back as 5 and 3000000000 as -1294967296. An id that has been
// through here must be compared with another that has too.
int carried(int64_t id) { return static_cast<int32_t>(static_cast<uint32_t>(id)); }

Widget* lineRow(const SCTalkWraper& line, const VipTemplates& templates,
                std::function<void(int64_t)> onName) {
  Panel* row = make<Panel>();
  row->setSize(kRowSize);
  const bool isWorld = ChatLines::kindOf(line) == Kind::World;
  const bool isOwn = line.FromPlayer == LogicPlayer::instance()->BaseId;
  // Only the player's own private line goes without a badge.
  const bool showsVip = isWorld || !isOwn;

  Widget* vip = nullptr;
  Widget* vipLevel = nullptr;
  if (showsVip) {
    vip = templates.badge.clone();
    auto* level = cloneOf(templates.level);
    level->setText(std::to_string(line.VipLevel));
    vipLevel = level;
    for (Widget* part : {vip, vipLevel}) {
      // The templates are hidden, so the copies must be shown before widthOf measures them, or the
      // badge would count as 0 wide.
      part->setVisible(true);
      part->setAnchor({0, 0.5f});
      row->addChild(part);
    }
    // The badge leaves room on its right for the level, as the ticker shows it.
    vip->setPosition({0, kTextHeight});
    vipLevel->setAnchor({0.5f, 0.5f});
    // With a badge 50 wide, the digits centre at 37.
    vipLevel->setPosition({widthOf(vip) * kVipDigitAt, kTextHeight});
  }

  std::string name;
  Color color = kPrivateLine;
  // The sender is the right answer except for the player's own private line, where the recipient
  // takes its place.
  int64_t other = line.FromPlayer;
  if (isWorld) {
    name = "[" + line.FromPlayerName + "]:";
    color = isOwn ? kOwnWorldLine : kWorldLine;
  } else if (isOwn) {
    name = uiText("dui_mou_ren_shuo", line.ToPlayerName);
    other = line.ToPlayer;
  } else {
    name = uiText("mou_ren_dui_ni_shuo", line.FromPlayerName);
  }
  Label* nameLabel = rowLabel(name, color);
  nameLabel->setPosition({vip ? widthOf(vip) + kAfterBadge : 0, kTextHeight});
  nameLabel->setUserData(carried(other));
  nameLabel->onTap([onName = std::move(onName), id = int64_t{carried(other)}] { onName(id); });
  row->addChild(nameLabel);

  Label* message = rowLabel(line.Msg, color);
  message->setPosition({nameLabel->position().x + widthOf(nameLabel), kTextHeight});
  row->addChild(message);
  return row;
}

Widget* systemRow(const std::string& text) {
  Panel* row = make<Panel>();
  row->setSize(kRowSize);
  Label* label = rowLabel(uiText("xi_tong") + " " + text, kSystemLine);
  label->setPosition({0, kTextHeight});
  row->addChild(label);
  return row;
}

}  // namespace ChatRows
