/*
 * Merges the skinned meshes below an object into one mesh with one submesh per distinct material,
 * drawn by a renderer on the object itself. Execute first gathers bones, weights and mesh pieces
 * from each usable part, then lets Combine build the geometry, and only after that touches any
 * renderer, so a failure leaves the parts drawing as before with the reason in lastFailure_. The
 * lists share their order: bones with bindposes, materials with submeshes, and weights with the
 * vertices Combine lays out.
 */
#include "chara/lighting/SkinnedMeshCombiner.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(SkinnedMeshCombiner);

namespace {

// The object's own renderer is left out because it is where the merged mesh goes. A part that is
// disabled, inactive or without a mesh is not drawn now and so is not merged.
bool Takes(const engine::SkinnedMeshRenderer* renderer, const engine::SceneObject* own) {
  return engine::IsAlive(renderer) && renderer->GetSceneObject() != own && renderer->Enabled() &&
         renderer->GetSceneObject()->ActiveInHierarchy() && renderer->SharedMesh() != nullptr;
}

// recalculateIndexes with the table lookups done beforehand (-1: no bone of that name).
std::optional<engine::BoneWeight> Remap(const engine::BoneWeight& weight, const std::vector<std::int32_t>& mergedIndexOf) {
  engine::BoneWeight remapped = weight;
  for (int k = 0; k < 4; ++k) {
    // All four slots are checked, even one whose weight is zero. With a table of {0, 1, -1, 5},
    // index 3 becomes 5, while index 2 or 4 makes the whole weight fail.
    const std::int32_t index = weight.BoneIndex(k);
    if (index < 0 || static_cast<std::size_t>(index) >= mergedIndexOf.size()) return std::nullopt;
    const std::int32_t merged = mergedIndexOf[static_cast<std::size_t>(index)];
    if (merged < 0) return std::nullopt;
    remapped.SetBoneIndex(k, merged);
  }
  return remapped;
}

}  // namespace

void SkinnedMeshCombiner::Execute() {
  // A successful merge happens once. A failed one sets neither of these, so Execute can be called
  // again after the cause is gone.
  if (objRenderer || merged) return;
  lastFailure_.clear();
  engine::SceneObject* own = GetSceneObject();
  const std::vector<engine::SkinnedMeshRenderer*> renderers = own->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false);
  const engine::Transform* root = own->GetTransform();
  const engine::Matrix4x4 rootWorldToLocal = root->WorldToLocalMatrix();
  const engine::Matrix4x4 rootLocalToWorld = root->LocalToWorldMatrix();

  // Maps a bone's name to its place in bones; bindposes is filled in step, so one index serves all
  // three.
  BoneTable boneTable;
  std::vector<engine::Transform*> bones;
  std::vector<engine::Matrix4x4> bindposes;
  std::vector<engine::BoneWeight> boneWeights;
  // Each piece's weights with the name table of its part; remapped once, straight into the merged
  // list, after the checks.
  struct PieceWeights {
    // Borrowed from the part's shared mesh. The part is held as an index into mergedIndexOfPart
    // because that list grows during the loop, which could move its elements.
    const std::vector<engine::BoneWeight>* weights;
    std::size_t part;
  };
  std::vector<std::vector<PieceWeights>> weightsByMaterial;
  std::vector<std::vector<std::int32_t>> mergedIndexOfPart;
  std::vector<std::vector<MeshInstance>> instancesByMaterial;
  std::vector<engine::Material*> materials;
  // The snapshots live only for this merge, whatever its outcome.
  std::vector<std::unique_ptr<engine::Mesh>> snapshots;

  for (engine::SkinnedMeshRenderer* part : renderers) {
    if (!Takes(part, own)) continue;
    auto snapshot = std::make_unique<engine::Mesh>();
    // The merge recalculates its normals and copies the unskinned streams from the shared mesh.
    part->BakeMesh(*snapshot, engine::SkinnedMeshRenderer::BakeStreams::PositionsAndTangents);
    const engine::Transform* partTransform = part->GetSceneObject()->GetTransform();
    // Divides the snapshot's baked-in world scale out before the part's own transform puts it back.
    const engine::Matrix4x4 pieceMatrix = rootWorldToLocal * partTransform->LocalToWorldMatrix() *
                                          engine::Matrix4x4::Scale(partTransform->LossyScale()).Inverse();

    const std::vector<engine::Transform*> partBones = part->Bones();
    // A bone used by several parts is entered once. A null bone is passed over here but keeps its
    // slot in partBones, since the weights index that list.
    for (engine::Transform* bone : partBones) {
      if (!bone || std::find(bones.begin(), bones.end(), bone) != bones.end()) continue;
      const auto index = static_cast<std::int32_t>(bones.size());
      if (!boneTable.emplace(bone->GetSceneObject()->Name(), index).second) {
        // Two distinct bones of one name cannot both be found by name: nothing is merged.
        lastFailure_ = "two bones are named " + bone->GetSceneObject()->Name();
        return;
      }
      bones.push_back(bone);
      // The merged vertices are in the root's space, so the bind pose leads from there through the
      // world into the bone's space. Taken at the current pose, it makes the merged mesh look
      // unchanged at the moment of merging.
      bindposes.push_back(bone->WorldToLocalMatrix() * rootLocalToWorld);
    }

    // The name lookup of each of the part's bones, made once rather than four times a vertex.
    std::vector<std::int32_t> mergedIndexOf(partBones.size(), -1);
    for (std::size_t x = 0; x < partBones.size(); ++x)
      if (partBones[x])
        if (const auto found = boneTable.find(partBones[x]->GetSceneObject()->Name()); found != boneTable.end())
          mergedIndexOf[x] = found->second;

    const std::vector<engine::Material*> slots = part->SharedMaterials();
    const std::vector<engine::BoneWeight>& partWeights = part->SharedMesh()->BoneWeights();
    // Only a part that adds pieces adds weights.
    if (!slots.empty())
      for (const engine::BoneWeight& weight : partWeights)
        if (!Remap(weight, mergedIndexOf)) {
          lastFailure_ = "a bone weight of " + part->GetSceneObject()->Name() + " refers to no bone of it";
          return;
        }
    mergedIndexOfPart.push_back(std::move(mergedIndexOf));

    for (std::size_t t = 0; t < slots.size(); ++t) {
      auto found = std::find(materials.begin(), materials.end(), slots[t]);
      // Taken before the lists grow: for a new material it equals the old size, which is the index
      // of the entry about to be added, and push_back may invalidate the iterator.
      std::size_t k = static_cast<std::size_t>(found - materials.begin());
      if (found == materials.end()) {
        materials.push_back(slots[t]);
        instancesByMaterial.emplace_back();
        weightsByMaterial.emplace_back();
      }
      // Slot t draws submesh t. Every slot adds a piece that brings the part's full vertex list,
      // so a part of 100 vertices with two slots adds 200 vertices and, through the next line, 200
      // weights.
      instancesByMaterial[k].push_back({snapshot.get(), static_cast<std::int32_t>(t), pieceMatrix, part->SharedMesh()});
      weightsByMaterial[k].push_back({&partWeights, mergedIndexOfPart.size() - 1});
    }
    // Moving the owner leaves the mesh at its address, so the pointers stored in the instances
    // stay valid.
    snapshots.push_back(std::move(snapshot));
  }

  std::size_t weightCount = 0;
  for (const auto& pieces : weightsByMaterial)
    for (const PieceWeights& piece : pieces) weightCount += piece.weights->size();
  boneWeights.reserve(weightCount);
  // Walks materials and then pieces, just as Combine does, so that weight i belongs to vertex i,
  // given one weight per vertex in each shared mesh. The result of Remap can be dereferenced
  // because the same weights passed the same table in the loop above.
  for (const auto& pieces : weightsByMaterial)
    for (const PieceWeights& piece : pieces)
      for (const engine::BoneWeight& weight : *piece.weights)
        boneWeights.push_back(*Remap(weight, mergedIndexOfPart[piece.part]));

  // Normals are not requested, since they are recalculated on the finished mesh below.
  std::unique_ptr<engine::Mesh> mesh = Combine(instancesByMaterial, false);
  if (!mesh) {
    lastFailure_ = "a piece has no mesh";
    return;
  }

  engine::SkinnedMeshRenderer* target = own->GetComponent<engine::SkinnedMeshRenderer>();
  // The component's flags are applied only to a renderer added here; one that was already on the
  // object keeps its settings.
  if (!target) {
    target = own->AddComponent<engine::SkinnedMeshRenderer>();
    target->SetUpdateWhenOffscreen(updateWhenOffscreen);
    target->SetSkinnedMotionVectors(skinnedMotionVectors);
    target->SetLightProbeUsage(useLightProbes ? engine::LightProbeUsage::BlendProbes : engine::LightProbeUsage::Off);
    target->SetReflectionProbeUsage(useReflectionProbes ? engine::ReflectionProbeUsage::BlendProbes
                                                        : engine::ReflectionProbeUsage::Off);
    target->SetShadowCastingMode(castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off);
    target->SetReceiveShadows(receiveShadows);
    target->SetMotionVectorGenerationMode(engine::MotionVectorGenerationMode::ForceNoMotion);
  }
  // The member takes ownership first, because the renderer is given only a raw pointer and the
  // mesh must outlive this call.
  mergedMesh_ = std::move(mesh);
  objRenderer = target;
  target->SetSharedMesh(mergedMesh_.get());
  mergedMesh_->SetBindposes(std::move(bindposes));
  mergedMesh_->SetBoneWeights(std::move(boneWeights));
  target->SetBones(bones);
  target->SetSharedMaterials(materials);
  mergedMesh_->RecalculateNormals();
  mergedMesh_->RecalculateBounds();
  target->SetEnabled(true);

  // The parts are switched off last, once the replacement is complete. The target can itself be in
  // this list when it existed before, so it is passed over.
  for (engine::SkinnedMeshRenderer* part : renderers)
    if (engine::IsAlive(part) && part != target) part->SetEnabled(false);
  merged = true;
  ++executeCount;
}

void SkinnedMeshCombiner::OnDestroy() {
  if (objRenderer && mergedMesh_) engine::DestroyImmediate(mergedMesh_.get());
}

// Follows one weight from the part's bone index to the bone, to its name, to the merged index. If
// the part's bone 2 is entered in the table as 7, a slot holding 2 becomes 7. One slot that cannot
// be resolved voids the whole weight, so a half-remapped one is never returned.
std::optional<engine::BoneWeight> SkinnedMeshCombiner::recalculateIndexes(const engine::BoneWeight& weight,
                                                                          const BoneTable& boneTable,
                                                                          const std::vector<engine::Transform*>& partBones) {
  engine::BoneWeight remapped = weight;
  for (int k = 0; k < 4; ++k) {
    const std::int32_t index = weight.BoneIndex(k);
    if (index < 0 || static_cast<std::size_t>(index) >= partBones.size() || !partBones[static_cast<std::size_t>(index)])
      return std::nullopt;
    const auto found = boneTable.find(partBones[static_cast<std::size_t>(index)]->GetSceneObject()->Name());
    if (found == boneTable.end()) return std::nullopt;
    remapped.SetBoneIndex(k, found->second);
  }
  return remapped;
}

// Overwrites and does not append: dst must already have room for offset plus the source's length.
// The same holds for the other copy helpers. Positions take the translation of the matrix along.
void SkinnedMeshCombiner::CopyVertex(std::span<const engine::Vector3> src, std::vector<engine::Vector3>& dst,
                                     std::size_t offset, const engine::Matrix4x4& matrix) {
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] = matrix.MultiplyPoint3x4(src[i]);
}

void SkinnedMeshCombiner::CopyNormal(std::span<const engine::Vector3> src, std::vector<engine::Vector3>& dst,
                                     std::size_t offset, const engine::Matrix4x4& matrix) {
  // Directions ignore translation, and scale in the matrix changes their length, so they are
  // normalised again.
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] = engine::Vector3::Normalize(matrix.MultiplyVector(src[i]));
}

void SkinnedMeshCombiner::CopyTangents(std::span<const engine::Vector4> src, std::vector<engine::Vector4>& dst,
                                       std::size_t offset, const engine::Matrix4x4& matrix) {
  for (std::size_t i = 0; i < src.size(); ++i) {
    const engine::Vector3 t =
        engine::Vector3::Normalize(matrix.MultiplyVector(engine::Vector3(src[i].x, src[i].y, src[i].z)));
    // The w of a tangent holds the sign of the bitangent, not a coordinate, and is carried over
    // untouched.
    dst[offset + i] = engine::Vector4(t.x, t.y, t.z, src[i].w);
  }
}

void SkinnedMeshCombiner::CopyUV(std::span<const engine::Vector2> src, std::vector<engine::Vector2>& dst,
                                 std::size_t offset) {
  std::copy(src.begin(), src.end(), dst.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Each group becomes one submesh, its pieces laid one after another. A first pass checks for
// missing meshes and counts vertices, so the streams can be sized once and filled by offset; a
// null result means a piece had no mesh.
std::unique_ptr<engine::Mesh> SkinnedMeshCombiner::Combine(const std::vector<std::vector<MeshInstance>>& groups,
                                                           bool withNormals) {
  std::size_t total = 0;
  for (const auto& group : groups)
    for (const MeshInstance& piece : group) {
      if (!piece.mesh) return nullptr;
      total += piece.mesh->VertexCount();
    }
  std::vector<engine::Vector3> positions(total);
  std::vector<engine::Vector3> normals(withNormals ? total : 0);
  std::vector<engine::Vector4> tangents(total);
  std::vector<engine::Vector2> uv(total);
  std::vector<engine::Vector2> uv2(total);
  std::vector<std::vector<std::int32_t>> indices(groups.size());

  std::size_t offset = 0;
  for (std::size_t g = 0; g < groups.size(); ++g)
    for (const MeshInstance& piece : groups[g]) {
      const engine::Mesh& m = *piece.mesh;
      // UVs and triangles come from the shared mesh when one is given, and positions from the
      // snapshot, so both must number their vertices alike.
      const engine::Mesh& unskinned = piece.shared ? *piece.shared : m;
      // Streams longer than the positions would run past this piece's room.
      const std::size_t count = m.VertexCount();
      // A stream that is shorter or absent leaves the rest of the piece's entries at their initial
      // values, so later pieces still start at the right offset.
      const auto clip = [count](const auto& v) { return std::span(v.data(), std::min(v.size(), count)); };
      // The inverse transpose keeps normals perpendicular to the surface under uneven scale: for a
      // scale of (2, 1, 1) it scales x by 0.5 instead of 2.
      const engine::Matrix4x4 normalMatrix = piece.transform.Inverse().Transpose();
      CopyVertex(m.Vertices(), positions, offset, piece.transform);
      if (withNormals) CopyNormal(clip(m.Normals()), normals, offset, normalMatrix);
      CopyTangents(clip(m.Tangents()), tangents, offset, normalMatrix);
      CopyUV(clip(unskinned.Uv()), uv, offset);
      CopyUV(clip(unskinned.Uv2()), uv2, offset);
      const std::vector<std::int32_t>& sub = unskinned.GetTriangles(piece.subMeshIndex);
      indices[g].reserve(indices[g].size() + sub.size());
      // Indices count from the start of their own mesh and must be shifted: with 100 vertices
      // already placed, the triangle 0, 1, 2 becomes 100, 101, 102.
      for (const std::int32_t index : sub) indices[g].push_back(index + static_cast<std::int32_t>(offset));
      offset += count;
    }

  auto mesh = std::make_unique<engine::Mesh>("Combined Mesh");
  // 16-bit indices reach only 65536 vertices, which repeated vertex lists can soon exceed.
  mesh->SetIndexFormat(engine::IndexFormat::UInt32);
  mesh->SetVertices(std::move(positions));
  if (withNormals) mesh->SetNormals(std::move(normals));
  mesh->SetUv(std::move(uv));
  mesh->SetUv2(std::move(uv2));
  mesh->SetTangents(std::move(tangents));
  mesh->SetSubMeshCount(static_cast<int>(groups.size()));
  // Submesh g holds group g, and Execute hands over its materials in that same order, so
  // reordering either side would swap materials.
  for (std::size_t g = 0; g < groups.size(); ++g) mesh->SetTriangles(std::move(indices[g]), static_cast<int>(g));
  return mesh;
}

}  // namespace Chara::Lighting
