/*
 * Clears the mesh after the base class has filled it, leaving nothing to draw.
 */
#include "ui/UICollider.h"
#include "engine/SceneObject.h"

#include "engine/TypeRegistry.h"

namespace BaseSystem::UI {

void UICollider::OnPopulateMesh(::engine::VertexHelper& vh) {
  Graphic::OnPopulateMesh(vh);
  vh.Clear();
}

ENGINE_REGISTER_TYPE(UICollider);

}  // namespace BaseSystem::UI
