#pragma once
#include <vector>

#include "engine/RefList.h"
#include "engine/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// A renderer of a skinned mesh: the bones its vertices follow, its root bone and its blend-shape
// weights; nothing is drawn.
class SkinnedMeshRenderer : public Renderer {
 public:
  // In the mesh's bone order; a destroyed bone is null in its slot.
  std::vector<Transform*> Bones() const;
  void SetBones(const std::vector<Transform*>& bones);

  // Null when unset or destroyed.
  Transform* RootBone() const { return rootBone_.Get(); }
  void SetRootBone(Transform* bone) { rootBone_ = bone; }

  // The mesh it skins; null when unset or destroyed. Not owned.
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }

  // A weight never set reads as 0. Weights are kept in 0..100 (the full shape at 100); an index
  // below 0, or beyond the blend shapes of the mesh when it has one, is ignored.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  // Keeps skinning while outside every view.
  bool UpdateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool on) { updateWhenOffscreen_ = on; }
  bool SkinnedMotionVectors() const { return skinnedMotionVectors_; }
  void SetSkinnedMotionVectors(bool on) { skinnedMotionVectors_ = on; }

  // The shared mesh as skinned now, by linear blending of each vertex's bones (their current
  // placement times their bind poses), put into the renderer's own axes with its world scale
  // kept: positions, normals and tangents skinned; both coordinate sets and the sub-meshes
  // copied. An influence whose bone or bind pose is missing is left out and the rest share its weight; a vertex with none
  // left (or a mesh without weights) keeps its place on the renderer's object. The target's
  // other data is replaced; without a shared mesh it is only cleared.
  void BakeMesh(Mesh& mesh) const;
  // Which streams a bake writes: a caller that recomputes the normals and reads the unskinned
  // streams from the shared mesh asks for the skinned positions and tangents alone.
  enum class BakeStreams { All, PositionsAndTangents };
  void BakeMesh(Mesh& mesh, BakeStreams streams) const;

  static void DescribeFields(auto& f) {
    Renderer::DescribeFields(f);
    f.Field("bones", &SkinnedMeshRenderer::bones_);
    f.Field("rootBone", &SkinnedMeshRenderer::rootBone_);
    f.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh_);
    f.Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen_);
  }

 private:
  RefList<Transform> bones_;
  Ref<Transform> rootBone_;
  Ref<Mesh> sharedMesh_;
  std::vector<float> blendShapeWeights_;
  bool updateWhenOffscreen_ = false;
  bool skinnedMotionVectors_ = true;
};

}  // namespace engine
