/*
 * Start launches a routine that adds speed times frame time to its own offset, beginning at zero,
 * for as long as the component lives.
 */
#include "foundation/rendering/MaterialUVScroll.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace foundation {

ENGINE_REGISTER_TYPE(MaterialUVScroll);

void MaterialUVScroll::Start() {
  if (_MATERIAL) StartRoutine(Scroll(this));
}

engine::Routine MaterialUVScroll::Scroll(engine::Ref<MaterialUVScroll> self) {
  engine::Vector2 offset{0, 0};
  while (self) {
    offset += self->_scrollSpeed * engine::Time::DeltaTime();
    // The offset keeps growing while the material is missing.
    if (self->_MATERIAL) self->_MATERIAL->SetTextureOffset("_MainTex", offset);
    co_await engine::WaitForNextFrame{};
  }
}

}  // namespace foundation
