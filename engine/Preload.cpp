#include "engine/Preload.h"

#include "engine/armature/ArmatureStore.h"
#include "engine/draw/Font.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Shader.h"
#include "engine/draw/SpriteSheet.h"

namespace engine::Preload {

Held picture(std::string_view file) { return Picture::load(file).texture; }

Held armatureFile(std::string_view file) { return ArmatureStore::hold(file); }

Held spriteSheet(std::string_view file) { return SpriteSheet::load(file); }

Held font(const TextStyle& style) { return Font::load(style); }

Held shader(std::string_view vertexFile, std::string_view fragmentFile) {
  return Shader::load(vertexFile, fragmentFile);
}

}  // namespace engine::Preload
