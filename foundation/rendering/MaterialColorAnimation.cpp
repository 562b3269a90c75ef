/*
 * Start launches a routine that sets the blended colour once a frame until the curve has run out,
 * or without end for a looping curve.
 */
#include "foundation/rendering/MaterialColorAnimation.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/geometry/ExAnimationCurve.h"

namespace foundation {

ENGINE_REGISTER_TYPE(MaterialColorAnimation);

void MaterialColorAnimation::Start() {
  if (_MATERIAL) StartRoutine(Animate(this));
}

engine::Routine MaterialColorAnimation::Animate(engine::Ref<MaterialColorAnimation> self) {
  float time = 0;
  // Checked again after each wait, since the component or the material may be gone by then.
  while (self && self->_MATERIAL) {
    const float v = self->_colorCurve.Evaluate(time);
    const engine::Color& a = self->_StartColor;
    const engine::Color& b = self->_EndColor;
    // From white to red, v = 0.5 gives (1, 0.5, 0.5, 1).
    self->_MATERIAL->SetColor("_Color", engine::Color(a.r + (b.r - a.r) * v, a.g + (b.g - a.g) * v,
                                                      a.b + (b.b - a.b) * v, a.a + (b.a - a.a) * v));
    const bool looping = self->_colorCurve.PostWrapMode() == engine::WrapMode::Loop ||
                         self->_colorCurve.PostWrapMode() == engine::WrapMode::PingPong;
    // Tested after the colour is set, so the frame that reaches the end still shows.
    if (time >= BaseSystem::EngineExtensions::ExAnimationCurve::GetEndTime(self->_colorCurve) && !looping) co_return;
    time += engine::Time::DeltaTime();
    co_await engine::WaitForNextFrame{};
  }
}

}  // namespace foundation
