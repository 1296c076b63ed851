#pragma once

#include <vector>

#include "Classes/ui/kit/LayoutLayer.h"
#include "engine/widgets/TextField.h"

/// The character creation: a new player chooses a family, which decides the first servant, and a
/// nickname. The city opens once the server has accepted the name.
class SelectInfoLayer : public LayoutLayer {
 public:
  static SelectInfoLayer* create() { return engine::create<SelectInfoLayer>(); }
  bool init();

 private:
  static constexpr int kNoFamily = -1;

  struct FamilyCell {
    Layout layout;
    int family;
  };

  void creatFamilyShow();
  void selectFamily(int family);
  void menuRandomName();
  void cutNickname();
  void menuQueDing();
  void followRename();
  void showBox(std::string_view textKey);

  std::vector<FamilyCell> m_cells;
  engine::TextField* m_nickname = nullptr;
  int m_family = kNoFamily;
  bool m_awaitsRename = false;
};
