/*
 * Gathers static helpers for looks, shaking, taps, sprites and the login's account data. The
 * looks, tones and stones are picked from constant tables, and a tone or stone outside its table
 * falls back to white or a clear picture. The tap helpers share one static flag, while the account
 * calls pass straight on to `LoginModule`.
 */
#include "Classes/ui/kit/UIUtil.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Classes/framework/Log.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/player/LogicPlayer.h"
#include "cscommon/base/SysRandom.h"
#include "engine/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureStore.h"
#include "engine/draw/ClipNode.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Polygon.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteSheet.h"

using namespace engine;

namespace {

struct ShaderFiles {
  MyShaderType type;
  std::string_view vertex;
  std::string_view fragment;
};

// Normal and Grey have no row here, which is why `shaderOf` gives null for them. A new look drawn
// from files needs a row as well as its enum value.
constexpr ShaderFiles kShaders[] = {
    {MyShaderType::Banish, "shader/BanishShader.vsh", "shader/BanishShader.fsh"},
    {MyShaderType::Fire, "shader/FireShader.vsh", "shader/FireShader.fsh"},
    {MyShaderType::Ice, "shader/IceShader.vsh", "shader/IceShader.fsh"},
    {MyShaderType::Poison, "shader/PoisonShader.vsh", "shader/PoisonShader.fsh"},
    {MyShaderType::Stone, "shader/StoneShader.vsh", "shader/StoneShader.fsh"},
};

// Indexed by grade from 0, in the order of `ToneType`: D is 0 and S is 4. The pictures below
// follow the same order, so the enum and both tables must change together.
constexpr Color kToneColors[] = {
    kWhite, {80, 210, 40}, {1, 168, 255}, {230, 64, 255}, {255, 241, 23}};
constexpr std::string_view kTonePictures[] = {"common/d.png", "common/c.png", "common/b.png",
                                              "common/a.png", "common/s.png"};
// In the order of `StoneType`, which starts at 1, so Red finds its picture at index 0.
constexpr std::string_view kStonePictures[] = {"common/redstone.png", "common/bluestone.png",
                                               "common/yellowstone.png", "common/colorstone.png"};
constexpr std::string_view kClearPicture = "common/alpha.png";

constexpr Vec2 kShakeSwing{0, 9};
constexpr float kShakeStepSeconds = 0.05f;
constexpr float kClickRadius = 50;
constexpr float kSecondsPerSheetFrame = 0.1f;

/// 0 to 99, from the generator's 31 bits.
int rollPercent() { return static_cast<int>(int64_t{SysRandom::randValue()} * 100 >> 31); }

}  // namespace

void UIUtil::setShaderType(Node* node, MyShaderType type) {
  if (!node) return;
  // Grey is the built-in look, which is drawn together with the plain one.
  node->setGrey(type == MyShaderType::Grey);
  // A null shader takes off one that an earlier call has set; otherwise the old look would stay on
  // the node.
  if (type == MyShaderType::Normal || type == MyShaderType::Grey) return node->setShader(nullptr);
  if (auto shader = shaderOf(type)) node->setShader(std::move(shader));
}

std::shared_ptr<Shader> UIUtil::shaderOf(MyShaderType type) {
  const auto files = std::ranges::find(kShaders, type, &ShaderFiles::type);
  return files != std::end(kShaders) ? Shader::load(files->vertex, files->fragment) : nullptr;
}

// Takes the files directly, past the table of looks, and leaves the node's grey setting as it is.
void UIUtil::setGrayImageShaderFilename(Node& node, std::string_view vertexFile,
                                        std::string_view fragmentFile) {
  node.setShader(Shader::load(vertexFile, fragmentFile));
}

void UIUtil::setShake(Node& node, float delay, Vec2 base, int chance) {
  if (rollPercent() > chance) return;
  // One swing goes 9 below `base`, 9 above it and back, at 0.05 seconds a step. Run twice, it
  // takes 0.3 seconds after the delay and ends exactly on `base`.
  const ActionPtr swing = act::sequence({act::moveTo(kShakeStepSeconds, base - kShakeSwing),
                                         act::moveTo(kShakeStepSeconds, base + kShakeSwing),
                                         act::moveTo(kShakeStepSeconds, base)});
  // Stops whatever else runs on the node too, so that an unfinished shake does not pull its
  // position against the new one.
  node.stopActions();
  node.runAction(act::sequence({act::delay(delay), act::repeat(swing, 2)}));
}

Node* UIUtil::createClipper(Vec2 origin, Size size) {
  return ClipNode::create(Polygon::createRect({origin, size}));
}

void UIUtil::clickCallBack(const Widget& sender, TouchPhase phase) {
  const Touch& touch = sender.touch();
  if (phase == TouchPhase::Began) isClick = true;
  // The distance is measured from where the touch began, and exactly 50 already makes it a drag.
  // Nothing but a new touch sets the flag again, so a finger that wanders off and comes back is no
  // tap.
  if (phase == TouchPhase::Moved && (touch.position - touch.start).length() >= kClickRadius) {
    isClick = false;
  }
}

void UIUtil::onClick(Widget& item, std::function<void()> handler) {
  // The flag is updated before it is read. It is shared by all items, so it tells of the touch
  // that was handled last, not of one particular item.
  item.onTouch([handler = std::move(handler)](Widget& sender, TouchPhase phase) {
    clickCallBack(sender, phase);
    if (isClick && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)) handler();
  });
}

// The armature leaves the stage and the slot lets go of it before its file is unloaded. An empty
// slot is fine, and the file is then still unloaded.
void UIUtil::removeExportJson(std::string_view file, Ref<Armature>& slot) {
  if (slot) slot->removeFromParent();
  slot = nullptr;
  if (!file.empty()) ArmatureStore::unload(file);
}

std::vector<std::string> UIUtil::getPlistFrames(std::string_view plistFile) {
  return SpriteSheet::load(plistFile)->frameNames();
}

Sprite* UIUtil::createPlistAniSprite(std::string_view plistFile, std::string_view textureFile) {
  const auto sheet = SpriteSheet::load(plistFile, textureFile);
  Sprite* sprite = Sprite::create();
  // At 0.1 seconds a frame, a sheet of 12 frames takes 1.2 seconds a round.
  sprite->runAction(
      act::forever(act::animate(FrameAnimation::ofSheet(*sheet, kSecondsPerSheetFrame))));
  return sprite;
}

int UIUtil::getItemSlot(int item) { return LogicPlayer::instance()->getItemSlot(item); }

void UIUtil::setStrAccountAndPassword(std::string_view account, std::string_view password) {
  LoginModule::instance()->setStrAccountAndPassword(account, password);
}

std::string UIUtil::getStrAccount() { return LoginModule::instance()->getStrAccount(); }

std::string UIUtil::getStrPassword() { return LoginModule::instance()->getStrPassword(); }

LandingState UIUtil::getLandingState() { return LoginModule::instance()->getLandingState(); }

void UIUtil::setAccountAndPassword() { LoginModule::instance()->setAccountAndPassword(); }

Color UIUtil::getToneColor(int grade) {
  // `std::ssize` is signed, so the comparison with an int grade stays signed. A grade of -1 or 5
  // gives white.
  return grade >= 0 && grade < std::ssize(kToneColors) ? kToneColors[grade] : kWhite;
}

Sprite* UIUtil::createToneSprite(ToneType grade) {
  const int index = static_cast<int>(grade);
  if (index >= 0 && index < std::ssize(kTonePictures)) return Sprite::create(kTonePictures[index]);
  // An unknown grade is logged and still gives a sprite, so the caller has something to place.
  Log::error("get tone type[{}] not exist.", index);
  return Sprite::create(kClearPicture);
}

Sprite* UIUtil::createStoneSprite(StoneType stone) {
  const int number = static_cast<int>(stone);
  // Numbers 1 to 4 map to indexes 0 to 3; 0 and 5 take the fallback below.
  if (number >= 1 && number <= std::ssize(kStonePictures)) {
    return Sprite::create(kStonePictures[number - 1]);
  }
  Log::error("get stone type[{}] not exist.", number);
  return Sprite::create(kClearPicture);
}

// Puts the calling thread to sleep, and its result is always true. The present second is rounded
// down first: called at 5.7 with `seconds` 1, it wakes at 7.0, after 1.3 seconds rather than 1 or
// 2.
bool UIUtil::isFastDoubleClick(long seconds) {
  const auto thisSecond =
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::this_thread::sleep_until(thisSecond + std::chrono::seconds(seconds + 1));
  Log::debug("dengdaiOK");
  return true;
}
