#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Node.h"

class BattleHero;
class UIRoleBloodLayer;

namespace engine {
class Armature;
}

/// The figure of one seat: its model over a shadow, with its life bar and state icons. Its origin
/// is at the feet. The figure of an empty seat shows nothing, and what needs a model does nothing.
class RoleShowData : public engine::Node {
 public:
  /// The fighter must outlive the figure's time on the stage.
  static RoleShowData* create(const BattleHero& hero, int seat, engine::Vec2 home) {
    return engine::create<RoleShowData>(hero, seat, home);
  }
  bool init(const BattleHero& hero, int seat, engine::Vec2 home);

  /// The file of a model's armature.
  static std::string armatureFileOf(std::string_view model);

  /// Null for an empty seat.
  engine::Armature* armature() const { return m_armature; }
  /// Plays the movement once.
  void play(std::string_view movement);
  void standIfIdle();
  /// Back to its seat, and to its lane's place in the drawing order.
  void goHome();
  /// Jumps away from the enemy for a moment.
  void recoil();

  /// How long its last attack took.
  float endTime() const { return m_endTime; }
  void setEndTime(float seconds) { m_endTime = seconds; }

  // Coming and going.
  void playCharOutAni(float delay, std::function<void()> appeared);
  void walkIn(std::function<void()> arrived);
  void fall();
  /// The rules have given its seat to a substitute, so the fighter's values are no longer its own.
  void giveUpSeat() { m_hasSeat = false; }
  void fadeAway();
  void unloadFiles() const;

  void addLifeBar();
  /// Shows the fighter's present life, if there is a bar.
  void flashLife();

  void setBuffIcon(std::string_view file, int state);
  void removeBuffIcon(int state);

 private:
  void addUnderFigure(bool elite);
  void createArmature(bool elite);
  void updateBuffIcon();
  float life() const;

  const BattleHero* m_hero = nullptr;
  int m_seat = 0;
  engine::Vec2 m_home;
  bool m_hasSeat = true;
  float m_endTime = 0;

  std::string m_armatureFile;
  engine::Armature* m_armature = nullptr;
  engine::Node* m_underFigure = nullptr;
  engine::Node* m_icons = nullptr;
  UIRoleBloodLayer* m_lifeBar = nullptr;
};
