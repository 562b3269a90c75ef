#pragma once
// A sheet of sprites packed together, looked up by sprite name. Read as a data asset or made
// by code.
#include <string_view>

#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas : public Object {
 public:
  RefList<Sprite> sprites;

  // The first sprite of that name; null when the atlas has none.
  Sprite* GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites)
      if (sprite && sprite->Name() == name) return sprite.Get();
    return nullptr;
  }
  int spriteCount() const { return static_cast<int>(sprites.size()); }

  static void DescribeFields(auto& f) { f.Field("sprites", &SpriteAtlas::sprites); }
};

}  // namespace engine
