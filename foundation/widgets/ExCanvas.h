#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace BaseSystem::EngineExtensions {

class ExCanvas {
 public:
  // A screen point in the local space of `rt`: for an overlay canvas the rect's inverse
  // transform of the point; for a camera canvas the screen-to-rect conversion; zero otherwise.
  static engine::Vector2 PointerPositionToCanvasPosition(const engine::Canvas* canvas, const engine::RectTransform* rt,
                                                         const engine::Vector2& position);
};

}  // namespace BaseSystem::EngineExtensions
