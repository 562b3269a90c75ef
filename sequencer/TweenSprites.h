#pragma once
// The sprite list of the sprite tweens (colour and sorting order).
#include "engine/RefList.h"
#include "engine/rendering/SpriteRenderer.h"

namespace sequencer::TweenSprites {

// Appends a sprite that is set and not yet listed.
void Add(engine::RefList<engine::SpriteRenderer>& sprites, engine::SpriteRenderer* sprite);
// Nothing when entry `index` already is `sprite`; removes the entry when `sprite` is none or
// listed elsewhere; else replaces it. Throws std::out_of_range for an index outside the list.
void Set(engine::RefList<engine::SpriteRenderer>& sprites, int index, engine::SpriteRenderer* sprite);
// Adds the object's own sprite renderer to an empty list; whether the list then holds any.
bool EnsureOwn(engine::RefList<engine::SpriteRenderer>& sprites, engine::Component& owner);

}  // namespace sequencer::TweenSprites
