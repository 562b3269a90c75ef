/*
 * Registers LineRenderer and guards access to its points, so a bad index costs a log line instead
 * of touching memory outside the vector.
 */
#include "engine/rendering/LineRenderer.h"

#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(LineRenderer);

// Clamped before the cast: -1 converted straight to size_t would ask for an enormous vector.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("LineRenderer.SetPosition index out of bounds: " + std::to_string(index));
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) {
    Debug::LogError("LineRenderer.GetPosition index out of bounds: " + std::to_string(index));
    return Vector3::zero;
  }
  return positions_[static_cast<size_t>(index)];
}

}  // namespace engine
