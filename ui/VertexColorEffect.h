#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace BaseSystem::UI {

// Shared step of the vertex-colour effects: while the effect is active and enabled, the mesh is
// taken as a triangle list (from the list pool), each vertex colour is rewritten, and the mesh is
// rebuilt from the list.
class VertexColorEffect : public engine::BaseMeshEffect {
 public:
  void ModifyMesh(engine::VertexHelper& vh) override;

 protected:
  VertexColorEffect() = default;
  // Rewrites the colours; `min` and `max` bound the positions of the whole list.
  virtual void Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2& min,
                      const engine::Vector2& max) = 0;
};

}  // namespace BaseSystem::UI
