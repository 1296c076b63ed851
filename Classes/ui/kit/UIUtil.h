#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {
class Armature;
class Shader;
class Sprite;
}  // namespace engine

enum class LandingState;

enum class MyShaderType { Grey = 1, Banish, Fire, Ice, Poison, Stone, Normal };
enum class ToneType { D, C, B, A, S };
enum class StoneType { Red = 1, Blue, Yellow, Color };

/// Small operations that many screens share.
class UIUtil {
 public:
  /// Any other value than the named ones changes nothing, and nor does a null node.
  static void setShaderType(engine::Node* node, MyShaderType type);
  /// The program of a look drawn from files; null for the normal and the grey look, which are
  /// built in, and for any other value.
  static std::shared_ptr<engine::Shader> shaderOf(MyShaderType type);
  static void setGrayImageShaderFilename(engine::Node& node, std::string_view vertexFile,
                                         std::string_view fragmentFile);

  /// With `chance` in a hundred, stops the node's actions and shakes it about `base` after `delay`.
  static void setShake(engine::Node& node, float delay, engine::Vec2 base, int chance);
  /// A node whose children show only inside the rectangle.
  static engine::Node* createClipper(engine::Vec2 origin, engine::Size size);

  /// Tells a tap from a drag: sets `isClick` when a touch begins, and clears it once the finger is
  /// 50 points from there.
  static void clickCallBack(const engine::Widget& sender, engine::TouchPhase phase);
  static inline bool isClick = true;
  /// `Widget::onTap` for the items of a list: a touch that the list took for a short scroll still
  /// counts.
  static void onClick(engine::Widget& item, std::function<void()> handler);

  /// Takes the armature off the stage, empties the slot, and unloads the file unless it is empty.
  static void removeExportJson(std::string_view file, engine::Ref<engine::Armature>& slot);

  /// The frame names of a sprite sheet in file order; none when it cannot be read.
  static std::vector<std::string> getPlistFrames(std::string_view plistFile);
  /// A sprite that shows all frames of the sheet, round and round.
  static engine::Sprite* createPlistAniSprite(std::string_view plistFile,
                                              std::string_view textureFile);

  /// The bag's first entry that holds the item, else its first free one, else -1.
  static int getItemSlot(int item);

  /// The account of the current login, which `LoginModule` keeps.
  static void setStrAccountAndPassword(std::string_view account, std::string_view password);
  static std::string getStrAccount();
  static std::string getStrPassword();
  static LandingState getLandingState();
  static void setAccountAndPassword();

  static engine::Color getToneColor(int grade);
  static engine::Sprite* createToneSprite(ToneType grade);
  static engine::Sprite* createStoneSprite(StoneType stone);

  /// Blocks until the clock is past the present second plus `seconds`.
  static bool isFastDoubleClick(long seconds);
};
