/*
 * Turns a pointer's screen position into a rect's local coordinates, choosing the conversion by
 * the canvas's render mode.
 */
#include "foundation/widgets/ExCanvas.h"

#include "engine/ui/RectTransformUtility.h"

namespace BaseSystem::EngineExtensions {

engine::Vector2 ExCanvas::PointerPositionToCanvasPosition(const engine::Canvas* canvas, const engine::RectTransform* rt,
                                                          const engine::Vector2& position) {
  // Zero is also a real local point, so callers cannot tell this from a hit on the origin.
  if (!canvas || !rt) return engine::Vector2::zero;
  switch (canvas->GetRenderMode()) {
    case engine::RenderMode::ScreenSpaceOverlay: {
      // The pointer serves directly as a point at depth 0.
      engine::Vector3 local = rt->InverseTransformPoint(engine::Vector3(position.x, position.y, 0));
      return engine::Vector2(local.x, local.y);
    }
    case engine::RenderMode::ScreenSpaceCamera: {
      engine::Vector2 local;
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, position, local);
      return local;
    }
    default:
      return engine::Vector2::zero;
  }
}

}  // namespace BaseSystem::EngineExtensions
