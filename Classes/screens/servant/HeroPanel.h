#pragma once

#include <optional>
#include <vector>

#include "Classes/ui/kit/Layout.h"
#include "cscommon/protocol/Records.h"
#include "engine/Preload.h"

class ModelStage;

/// The left of the development screens (the fragment "hero-panel"): one servant's figure, level,
/// grade and skills. A tap on the figure shows its description. It is a member of its screen.
class HeroPanel {
 public:
  using Servant = PBPlayerServantCoreWraper;

  /// The widgets that the layouts name differently; these are the names that most use.
  struct Names {
    std::string_view bar = "dypb_exp";
    std::string_view power = "dyatl_fight";
    std::string_view aptitude = "dyatl_zizhi";
    std::string_view quality = "dylab_quality";
    std::string_view passiveSkill = "dylab_property";
  };

  HeroPanel() = default;
  explicit HeroPanel(const Names& names) : m_names(names) {}
  HeroPanel(const HeroPanel&) = delete;
  HeroPanel& operator=(const HeroPanel&) = delete;

  /// Whether the tables know the servant's type and grade. The screens treat any other as none.
  static bool canShow(const Servant& servant);

  /// What `show` draws for the servant, loaded ahead for a screen that will open on it.
  static std::vector<engine::Preload::Held> loadAhead(const Servant& servant);

  /// The panel starts empty.
  void attach(const Layout& layout);
  void addGlow();

  /// The fight power shown is the record's own.
  void show(const Servant& servant);
  void clear();

 private:
  void showExperience(const Servant& servant);
  void showIcons(const Servant& servant);
  void showDescription();

  Names m_names;
  Layout m_layout;
  ModelStage* m_stage = nullptr;
  std::optional<int> m_heroId;
};
