/*
 * Advances the texture offset by speed times frame time; an axis with zero speed keeps its offset.
 */
#include "foundation/rendering/UVScroll.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace foundation {

ENGINE_REGISTER_TYPE(UVScroll);

void UVScroll::Update() {
  const float dt = engine::Time::DeltaTime();
  if (_MoveXPerSecond != 0) {
    _offset.x += dt * _MoveXPerSecond;
    // fmod keeps the sign, so 1 is added first: -0.25 becomes 0.75, and 1.25 becomes 0.25.
    if (_IsRepeat) _offset.x = std::fmod(_offset.x + 1, 1.0F);
  }
  if (_MoveYPerSecond != 0) {
    _offset.y += dt * _MoveYPerSecond;
    if (_IsRepeat) _offset.y = std::fmod(_offset.y + 1, 1.0F);
  }
  if (_material) _material->SetMainTextureOffset(_offset);
}

}  // namespace foundation
