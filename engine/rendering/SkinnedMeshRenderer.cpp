#include "engine/rendering/SkinnedMeshRenderer.h"

#include <algorithm>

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
  return index >= 0 && static_cast<size_t>(index) < blendShapeWeights_.size() ? blendShapeWeights_[static_cast<size_t>(index)]
                                                                              : 0.0F;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) return;
  if (const Mesh* mesh = sharedMesh_.Get(); mesh && index >= mesh->BlendShapeCount()) return;
  const auto slot = static_cast<size_t>(index);
  if (slot >= blendShapeWeights_.size()) blendShapeWeights_.resize(slot + 1, 0.0F);
  // NaN goes to 0 rather than through the clamp.
  blendShapeWeights_[slot] = weight >= 0.0F ? std::min(weight, 100.0F) : 0.0F;
}

}  // namespace engine
