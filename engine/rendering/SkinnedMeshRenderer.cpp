/*
 * Keeps a skinned mesh's bones and blend-shape weights, and bakes the mesh in its current bone
 * pose. BakeMesh makes one matrix per bone, blends up to four of them for each vertex by weight,
 * and writes the moved vertices into the caller's mesh.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(SkinnedMeshRenderer);

std::vector<Transform*> SkinnedMeshRenderer::Bones() const {
  std::vector<Transform*> bones;
  bones.reserve(bones_.size());
  // A destroyed bone stays as null rather than being left out, because bone weights and bind poses
  // refer to bones by position.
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
  // The upper limit applies only while a mesh is set; without one, any index from 0 up is stored.
  if (const Mesh* mesh = sharedMesh_.Get(); mesh && index >= mesh->BlendShapeCount()) return;
  const auto slot = static_cast<size_t>(index);
  // Setting index 3 on an empty list makes four entries, the first three at 0.
  if (slot >= blendShapeWeights_.size()) blendShapeWeights_.resize(slot + 1, 0.0F);
  // NaN goes to 0 rather than through the clamp.
  blendShapeWeights_[slot] = weight >= 0.0F ? std::min(weight, 100.0F) : 0.0F;
}

}  // namespace engine

namespace engine {
namespace {

// Adds m times w to sum in place. BakeMesh uses it to blend bones and, starting from zero, to
// rescale the blend.
void AddScaled(Matrix4x4& sum, const Matrix4x4& m, float w) {
  sum.m00 += m.m00 * w, sum.m10 += m.m10 * w, sum.m20 += m.m20 * w, sum.m30 += m.m30 * w;
  sum.m01 += m.m01 * w, sum.m11 += m.m11 * w, sum.m21 += m.m21 * w, sum.m31 += m.m31 * w;
  sum.m02 += m.m02 * w, sum.m12 += m.m12 * w, sum.m22 += m.m22 * w, sum.m32 += m.m32 * w;
  sum.m03 += m.m03 * w, sum.m13 += m.m13 * w, sum.m23 += m.m23 * w, sum.m33 += m.m33 * w;
}

}  // namespace

void SkinnedMeshRenderer::BakeMesh(Mesh& baked) const { BakeMesh(baked, BakeStreams::All); }

void SkinnedMeshRenderer::BakeMesh(Mesh& baked, BakeStreams streams) const {
  const bool all = streams == BakeStreams::All;
  // Cleared before the source is checked, so a renderer without a mesh leaves baked empty.
  baked.Clear();
  const Mesh* source = sharedMesh_.Get();
  if (!source) return;
  const Transform* self = GetSceneObject()->GetTransform();
  const Matrix4x4 objectToWorld = self->LocalToWorldMatrix();
  // World back into the object's axes, its scale kept.
  const Matrix4x4 worldToBaked = Matrix4x4::Scale(self->LossyScale()) * self->WorldToLocalMatrix();

  const std::vector<Transform*> bones = Bones();
  const std::vector<Matrix4x4>& bindposes = source->Bindposes();
  std::vector<Matrix4x4> skin(bones.size(), Matrix4x4::zero);
  std::vector<bool> usable(bones.size(), false);
  for (std::size_t b = 0; b < bones.size(); ++b) {
    // A missing bone, or one without a bind pose, stays unusable and its influences are skipped
    // below.
    if (!bones[b] || b >= bindposes.size()) continue;
    // Applied right to left: the bind pose takes a vertex into the bone's space, the bone's matrix
    // takes it to the world, and worldToBaked brings it back to the object.
    skin[b] = worldToBaked * bones[b]->LocalToWorldMatrix() * bindposes[b];
    usable[b] = true;
  }
  // For vertices that no usable bone moves. Position and rotation cancel out and the scale
  // remains: at scale 2, a vertex at x = 1 is baked at x = 2.
  const Matrix4x4 rigid = worldToBaked * objectToWorld;

  const std::vector<Vector3>& vertices = source->Vertices();
  static const std::vector<Vector3> kNone;
  // When normals are not asked for, the empty list makes the size check in the loop skip them.
  // Tangents are baked either way.
  const std::vector<Vector3>& normals = all ? source->Normals() : kNone;
  const std::vector<Vector4>& tangents = source->Tangents();
  const std::vector<BoneWeight>& weights = source->BoneWeights();
  std::vector<Vector3> outVertices(vertices.size());
  std::vector<Vector3> outNormals(normals.size());
  std::vector<Vector4> outTangents(tangents.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Matrix4x4 blend = Matrix4x4::zero;
    float total = 0.0F;
    if (i < weights.size())
      for (int k = 0; k < 4; ++k) {
        const float w = weights[i].Weight(k);
        const std::int32_t bone = weights[i].BoneIndex(k);
        if (w == 0.0F || bone < 0 || static_cast<std::size_t>(bone) >= bones.size() ||
            !usable[static_cast<std::size_t>(bone)])
          continue;
        AddScaled(blend, skin[static_cast<std::size_t>(bone)], w);
        total += w;
      }
    // Weights that do not add up to one (or lost an influence) count as shares of what is left.
    if (total > 0.0F && total != 1.0F) {
      // With weights 0.5 and 0.3 left after a bone was lost, total is 0.8, and dividing by it
      // gives shares of 0.625 and 0.375. Unscaled, the vertex would be pulled towards the origin.
      const Matrix4x4 shares = blend;
      blend = Matrix4x4::zero;
      AddScaled(blend, shares, 1.0F / total);
    }
    const Matrix4x4& m = total > 0.0F ? blend : rigid;
    outVertices[i] = m.MultiplyPoint3x4(vertices[i]);
    // Directions take no translation, and are normalised because the matrix may scale them.
    if (i < normals.size()) outNormals[i] = Vector3::Normalize(m.MultiplyVector(normals[i]));
    if (i < tangents.size()) {
      const Vector3 t = Vector3::Normalize(m.MultiplyVector(Vector3(tangents[i].x, tangents[i].y, tangents[i].z)));
      // w is a sign by convention, not part of the direction, so it is copied unchanged.
      outTangents[i] = Vector4(t.x, t.y, t.z, tangents[i].w);
    }
  }
  baked.SetVertices(std::move(outVertices));
  baked.SetTangents(std::move(outTangents));
  // Any other choice of streams ends here, with vertices and tangents but no triangles, UVs or
  // recalculated bounds.
  if (!all) return;
  baked.SetNormals(std::move(outNormals));
  baked.SetUv(source->Uv());
  baked.SetUv2(source->Uv2());
  baked.SetIndexFormat(source->GetIndexFormat());
  // Set before the triangles, so that each submesh index exists when it is filled.
  baked.SetSubMeshCount(source->SubMeshCount());
  for (int s = 0; s < source->SubMeshCount(); ++s) baked.SetTriangles(source->GetTriangles(s), s);
  // Comes last and uses the baked vertices, since the pose can reach outside the source mesh's
  // bounds.
  baked.RecalculateBounds();
}

}  // namespace engine
