#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/RefList.h"
#include "engine/Transform.h"

namespace engine {

// A renderer of a skinned mesh: the bones its vertices follow; nothing is drawn.
class SkinnedMeshRenderer : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // In the mesh's bone order; a destroyed bone is null in its slot.
  std::vector<Transform*> Bones() const;
  void SetBones(const std::vector<Transform*>& bones);

  static void DescribeFields(auto& f) {
    f.Field("enabled", &SkinnedMeshRenderer::enabled_);
    f.Field("bones", &SkinnedMeshRenderer::bones_);
  }

 private:
  bool enabled_ = true;
  RefList<Transform> bones_;
};

}  // namespace engine
