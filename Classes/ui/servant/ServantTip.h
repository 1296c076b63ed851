#pragma once

#include <string_view>
#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Records.h"

/// What the two servant popups on "cocosui/herotips.json" share: the servant's figure, name, job,
/// gem, level, power and life, and five skill slots of which one is described.
class ServantTip : public LayoutLayer {
 public:
  struct SkillMsg {
    int skillId = -1;
    engine::Widget* frame = nullptr;
    engine::ImageView* image = nullptr;
    engine::Label* level = nullptr;
  };

 protected:
  /// Shows the servant with its feet at `figurePosition`, and leaves the slots empty.
  void build(const PBPlayerServantCoreWraper& servant, engine::Vec2 figurePosition,
             std::string_view descriptionLabel);
  /// Marks the slot and describes its skill.
  void choose(const SkillMsg& slot);

  std::vector<SkillMsg> m_slots;

 private:
  void showValues(const PBPlayerServantCoreWraper& servant);
  void showFigure(int heroId, engine::Vec2 position);

  engine::Label* m_description = nullptr;
};
