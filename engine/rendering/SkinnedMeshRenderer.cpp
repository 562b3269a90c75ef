#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(SkinnedMeshRenderer);

std::vector<Transform*> SkinnedMeshRenderer::Bones() const {
  std::vector<Transform*> bones;
  bones.reserve(bones_.size());
  for (const Ref<Transform>& bone : bones_) bones.push_back(bone.Get());
  return bones;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  bones_.assign(bones.begin(), bones.end());
}

}  // namespace engine

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  auto it = blendShapeWeights_.find(index);
  return it == blendShapeWeights_.end() ? 0.0F : it->second;
}

}  // namespace engine
