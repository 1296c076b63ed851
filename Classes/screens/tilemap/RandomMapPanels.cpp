/*
 * Fills three panels of a random tower from loaded layouts and table rows: the line-up's buffs,
 * the task list and the clearance rewards. Each init builds its panel's whole starting state, and
 * the buff and task panels can then be updated through addEntireBuff and addCompleteTask. Widgets
 * are found by names made from a number, so the counts here must match the numbered widgets in the
 * layouts.
 */
#include "Classes/screens/tilemap/RandomMapPanels.h"

#include <fmt/core.h>

#include <array>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/TmxMapOperations.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/SkillTables.h"
#include "cscommon/tables/WorldTables.h"

namespace {

constexpr engine::Color kUndone = {255, 0, 0};
constexpr engine::Color kDone = {0, 255, 0};
constexpr int kTasks = 5;
// The condition that serves as the tip before clearance and takes the fifth task's place after it.
constexpr int kTipCondition = 6;
constexpr int kShownServantBuffs = 3;
constexpr int kRewardSlots = 4;

std::string_view skillName(int buffId) {
  return SkillTable::instance()->getSkillElement(buffId).NAME;
}

std::string entireText(int buffId) {
  return fmt::format("{}: {}", uiText("ji_fang_quan_ti"), skillName(buffId));
}

}  // namespace

// The buff panel

bool RandomBuffLayer::init(TmxMapOperations&, const AllBuffDisplay& buffs) {
  loadLayout("cocosui/buffDisplay.json", TouchPriority::Window);
  size_t next = 0;
  // With the entire flag set, the first entry is the buff of the whole line-up and goes on its own
  // line without a servant's name. Five entries then fill that line and the three slots with
  // entries 1 to 3, and the last is not shown.
  if (buffs.entire && !buffs.buffs.empty()) {
    addEntireBuff(buffs.buffs.front().buffId);
    next = 1;
  }
  for (int slot = 1; slot <= kShownServantBuffs && next < buffs.buffs.size(); ++slot, ++next) {
    const std::string name = fmt::format("dylab_buff{}", slot);
    m_layout.setText(name, textOf(buffs.buffs[next]));
    showLine(name);
  }
  return true;
}

void RandomBuffLayer::showLine(std::string_view name) {
  // A line not shown gives up its place in the frame, which shows once it has a line.
  m_layout.setEnabled(name, true);
  m_layout.setVisible(name, true);
  m_layout.setVisible("dypan_buffs", true);
}

std::string RandomBuffLayer::textOf(const BuffDisplay& buff) {
  return fmt::format("{}: {}", HeroTable::instance()->getHeroElement(buff.heroId).NAME,
                     skillName(buff.buffId));
}

void RandomBuffLayer::addEntireBuff(int buffId) {
  // There is one such line, so a later buff replaces the text of an earlier one.
  m_layout.setText("dylab_allbuff", entireText(buffId));
  showLine("dylab_allbuff");
}

// The task panel

bool RandomTaskLayer::init(TmxMapOperations& map, int isClearance, int completeTask,
                           int towerIndex) {
  loadLayout("cocosui/TaskList.json", TouchPriority::Window);
  m_map = &map;
  // Kept because addCompleteTask must know which condition the fifth label stands for.
  m_isClearance = isClearance;
  m_layout.onTap("dybtn_packup", [this] {
    // Hidden before the list closes, so it cannot be tapped again until setBtnVisible shows it.
    m_layout.setVisible("dybtn_packup", false);
    m_map->closeTaskList();
  });
  const auto write = [this](std::string_view name, std::string_view text) {
    m_layout.setText(name, text);
    // Every text starts red, so the finished tasks must be coloured after all rows are written.
    m_layout.get(name).setColor(kUndone);
  };
  for (const ConditionsElement& row : ConditionsTable::instance()->getAllConditionsElement()) {
    // The table holds the conditions of all towers; only this tower's rows are used.
    if (row.LABLEID != towerIndex) continue;
    // Conditions 1 to 4 go to the label of the same number whatever the clearance state; 5 and 6
    // depend on it.
    if (row.CONDITIONID >= 1 && row.CONDITIONID <= kTasks - 1) {
      write(fmt::format("dylab_task{}", row.CONDITIONID), row.TEXT);
    } else if (row.CONDITIONID == kTasks && isClearance == 0) {
      write("dylab_task5", row.TEXT);
    } else if (row.CONDITIONID == kTipCondition && isClearance == 0) {
      write("dylab_tip", row.TEXT);
    } else if (row.CONDITIONID == kTipCondition && isClearance == 1) {
      // After the story part the last task is reaching the flag.
      write("dylab_task5", row.TEXT);
      m_layout.setVisible("dylab_tip", false);
    }
  }
  for (int task = 0; task < kTasks; ++task) {
    // Bit 0 stands for task 1. A value of 5, binary 00101, turns tasks 1 and 3 green.
    if (completeTask & (1 << task)) taskLabel(task + 1).setColor(kDone);
  }
  return true;
}

engine::Widget& RandomTaskLayer::taskLabel(int task) const {
  return m_layout.get(fmt::format("dylab_task{}", task));
}

void RandomTaskLayer::addCompleteTask(int task) {
  if (task >= 1 && task < kTasks) taskLabel(task).setColor(kDone);
  // After clearance the fifth label shows another condition, so finishing task 5 leaves its colour
  // alone. Numbers outside 1 to 5 match neither line and look up no label.
  if (task == kTasks && m_isClearance == 0) taskLabel(task).setColor(kDone);
}

void RandomTaskLayer::setBtnVisible() { m_layout.setVisible("dybtn_packup", true); }

// The clearance panel

bool ClearanceRewardLayer::init(AnswerType answer, int mapId) {
  loadLayout("cocosui/zhuxiantongguan.json", TouchPriority::Dialog);
  // Exactly one of the three pictures fits the answer; the reward area goes with the first two.
  m_layout.setVisible("dyimg_firstpass", answer == AnswerType::FirstClearance);
  m_layout.setVisible("dyimg_compass", answer == AnswerType::Replay);
  m_layout.setVisible("dyimg_lose", answer == AnswerType::TasksLeft);
  m_layout.setVisible("dypan_reward", answer != AnswerType::TasksLeft);
  if (answer != AnswerType::TasksLeft) showRewards(answer, mapId);
  return true;
}

void ClearanceRewardLayer::showRewards(AnswerType answer, int mapId) {
  for (const EventRewardElement& row : EventRewardTable::instance()->getAllEventRewardElement()) {
    // The answer's number is compared with the table's TYPE, so the values of AnswerType must stay
    // in step with the table: 0 for a first clearance, 1 for a replay.
    if (row.MAPID != mapId || row.TYPE != static_cast<int>(answer)) continue;
    const std::array<std::array<int, 2>, kRewardSlots> rewards = {{{row.REWARD1, row.COUNT1},
                                                                   {row.REWARD2, row.COUNT2},
                                                                   {row.REWARD3, row.COUNT3},
                                                                   {row.REWARD4, row.COUNT4}}};
    for (int slot = 1; slot <= kRewardSlots; ++slot) {
      const auto [reward, count] = rewards[slot - 1];
      // A slot needs both an item and a count; -1 in either hides its picture, amount and
      // background.
      const bool shown = reward != -1 && count != -1;
      const std::string picture = fmt::format("dyimg_reward{}", slot);
      const std::string amount = fmt::format("dylab_reward{}", slot);
      m_layout.setVisible(picture, shown);
      m_layout.setVisible(amount, shown);
      m_layout.setVisible(fmt::format("dyimg_bg{}", slot), shown);
      // Skips the item lookup, which would otherwise be made with an id of -1.
      if (!shown) continue;
      m_layout.setImage(picture, ItemTable::instance()->getItemElement(reward).RESOURCES);
      m_layout.setText(amount, fmt::format("{}", count));
    }
    // The first matching row decides. With no match the slots stay as the layout has them.
    return;
  }
}
