#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Chara::Lighting {

// Merges the enabled skinned-mesh parts below its object into one skinned mesh on the object,
// one sub-mesh per distinct material, from the parts' current pose, and switches the parts off.
// Runs once: model builders call Execute right after instancing, and Start calls it again.
class SkinnedMeshCombiner : public engine::Behaviour {
 public:
  // Applied only to a renderer the combiner adds itself.
  bool updateWhenOffscreen = true;
  bool skinnedMotionVectors = false;
  bool useLightProbes = false;
  bool useReflectionProbes = false;
  bool castShadows = true;
  bool receiveShadows = false;
  // The merged renderer; set once a merge succeeded.
  engine::Ref<engine::SkinnedMeshRenderer> objRenderer;
  // Whether the merge is done (kept with the object, so a copy of a merged model stays merged).
  bool merged = false;
  // Merges run by this component; a second Execute finds the meshes merged and does nothing.
  int executeCount = 0;

  // One piece of the merge: a sub-mesh of a part's snapshot and the matrix into the root's space.
  struct MeshInstance {
    const engine::Mesh* mesh = nullptr;
    std::int32_t subMeshIndex = 0;
    engine::Matrix4x4 transform = engine::Matrix4x4::identity;
    // Where the unskinned streams (both coordinate sets, the triangles) are read; the snapshot
    // itself when unset.
    const engine::Mesh* shared = nullptr;
  };
  using BoneTable = std::unordered_map<std::string, std::int32_t>;

  void Execute();
  // Why the last Execute left the parts as they were; empty after a merge.
  const std::string& LastFailure() const { return lastFailure_; }

  // One group per material; none when a piece has no mesh. 32-bit indices.
  // Without normals the merged mesh has none: for a caller that recalculates them.
  static std::unique_ptr<engine::Mesh> Combine(const std::vector<std::vector<MeshInstance>>& groups,
                                               bool withNormals = true);
  // The weight with its four bone indices re-expressed in the merged bone list; none when an
  // index leaves the part's bones or names a bone the table lacks.
  static std::optional<engine::BoneWeight> recalculateIndexes(const engine::BoneWeight& weight, const BoneTable& boneTable,
                                                              const std::vector<engine::Transform*>& partBones);
  static void CopyVertex(std::span<const engine::Vector3> src, std::vector<engine::Vector3>& dst, std::size_t offset,
                         const engine::Matrix4x4& matrix);
  // `matrix` is the normal matrix (the inverse transpose of the piece's).
  static void CopyNormal(std::span<const engine::Vector3> src, std::vector<engine::Vector3>& dst, std::size_t offset,
                         const engine::Matrix4x4& matrix);
  static void CopyTangents(std::span<const engine::Vector4> src, std::vector<engine::Vector4>& dst, std::size_t offset,
                           const engine::Matrix4x4& matrix);
  static void CopyUV(std::span<const engine::Vector2> src, std::vector<engine::Vector2>& dst, std::size_t offset);

  static void DescribeFields(auto& f) {
    f.Field("updateWhenOffscreen", &SkinnedMeshCombiner::updateWhenOffscreen);
    f.Field("skinnedMotionVectors", &SkinnedMeshCombiner::skinnedMotionVectors);
    f.Field("useLightProbes", &SkinnedMeshCombiner::useLightProbes);
    f.Field("useReflectionProbes", &SkinnedMeshCombiner::useReflectionProbes);
    f.Field("castShadows", &SkinnedMeshCombiner::castShadows);
    f.Field("receiveShadows", &SkinnedMeshCombiner::receiveShadows);
    f.Field("objRenderer", &SkinnedMeshCombiner::objRenderer);
    f.Field("merged", &SkinnedMeshCombiner::merged);
  }

 protected:
  void Start() override { Execute(); }
  void OnDestroy() override;

 private:
  std::unique_ptr<engine::Mesh> mergedMesh_;
  std::string lastFailure_;
};

}  // namespace Chara::Lighting
