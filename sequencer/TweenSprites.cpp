/*
 * Keeps a tween's list of sprite renderers free of nulls and duplicates for as long as it is
 * changed through these functions. Adding and replacing share one linear search, which compares
 * renderers by address.
 */
#include "sequencer/TweenSprites.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"

namespace sequencer::TweenSprites {

namespace {
bool Listed(const engine::RefList<engine::SpriteRenderer>& sprites, const engine::SpriteRenderer* sprite) {
  return std::any_of(sprites.begin(), sprites.end(),
                     [sprite](const engine::Ref<engine::SpriteRenderer>& s) { return s.Get() == sprite; });
}
}  // namespace

void Add(engine::RefList<engine::SpriteRenderer>& sprites, engine::SpriteRenderer* sprite) {
  if (sprite && !Listed(sprites, sprite)) sprites.emplace_back(sprite);
}

void Set(engine::RefList<engine::SpriteRenderer>& sprites, int index, engine::SpriteRenderer* sprite) {
  if (index < 0 || static_cast<size_t>(index) >= sprites.size())
    throw std::out_of_range("sprite " + std::to_string(index) + " of " + std::to_string(sprites.size()));
  const auto slot = static_cast<size_t>(index);
  // Has to come before the duplicate check, because a sprite written back to its own slot would
  // otherwise be found in the list and erased.
  if (sprites[slot].Get() == sprite) return;
  if (!sprite || Listed(sprites, sprite)) {
    // Later entries move down by one: setting index 0 of [A, B, C] to C leaves [B, C].
    sprites.erase(sprites.begin() + index);
    return;
  }
  sprites[slot] = sprite;
}

bool EnsureOwn(engine::RefList<engine::SpriteRenderer>& sprites, engine::Component& owner) {
  if (sprites.empty()) Add(sprites, owner.GetComponent<engine::SpriteRenderer>());
  return !sprites.empty();
}

}  // namespace sequencer::TweenSprites
