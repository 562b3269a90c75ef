#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// The engine's four-influence skin weight of one vertex.
struct BoneWeight {
  float weight0 = 0.0F, weight1 = 0.0F, weight2 = 0.0F, weight3 = 0.0F;
  std::int32_t boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;

  float Weight(int k) const { return k == 0 ? weight0 : k == 1 ? weight1 : k == 2 ? weight2 : weight3; }
  std::int32_t BoneIndex(int k) const {
    return k == 0 ? boneIndex0 : k == 1 ? boneIndex1 : k == 2 ? boneIndex2 : boneIndex3;
  }
  void SetBoneIndex(int k, std::int32_t index) { (k == 0 ? boneIndex0 : k == 1 ? boneIndex1 : k == 2 ? boneIndex2 : boneIndex3) = index; }
  friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// Width of a mesh's stored indices, with the engine's values.
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

// A mesh's vertex data as stored (mesh coordinates): positions, and per vertex when present
// normals, tangents, two texture-coordinate sets and skin weights; bind poses; sub-meshes of
// triangle indices; the names of its blend shapes in their order. Made by code and owned by it;
// nothing is drawn.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name = {}) { SetName(std::move(name)); }

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  // Empty when the mesh has none.
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  std::size_t VertexCount() const { return vertices_.size(); }

  int BlendShapeCount() const { return static_cast<int>(blendShapeNames_.size()); }
  // Empty out of range.
  std::string GetBlendShapeName(int index) const {
    return index >= 0 && index < BlendShapeCount() ? blendShapeNames_[static_cast<std::size_t>(index)] : std::string();
  }
  // -1 for an unknown name.
  int GetBlendShapeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < blendShapeNames_.size(); ++i)
      if (blendShapeNames_[i] == name) return static_cast<int>(i);
    return -1;
  }
  // Appends a shape; its index is the count before.
  void AddBlendShape(std::string name) { blendShapeNames_.push_back(std::move(name)); }
  void ClearBlendShapes() { blendShapeNames_.clear(); }

  // --- further vertex streams (each empty when the mesh has none) ------------------------------
  // x, y, z the direction; w the bitangent's sign.
  const std::vector<Vector4>& Tangents() const { return tangents_; }
  void SetTangents(std::vector<Vector4> tangents) { tangents_ = std::move(tangents); }
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  const std::vector<Vector2>& Uv2() const { return uv2_; }
  void SetUv2(std::vector<Vector2> uv2) { uv2_ = std::move(uv2); }
  const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
  void SetBoneWeights(std::vector<BoneWeight> weights) { boneWeights_ = std::move(weights); }
  // One per bone of the renderer that skins the mesh: world-to-bone at bind time.
  const std::vector<Matrix4x4>& Bindposes() const { return bindposes_; }
  void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

  // --- sub-meshes ------------------------------------------------------------------------------
  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Grows with empty sub-meshes or drops the last ones.
  void SetSubMeshCount(int count) { subMeshes_.resize(count > 0 ? static_cast<std::size_t>(count) : 0U); }
  // Empty out of range.
  const std::vector<std::int32_t>& GetTriangles(int subMesh) const;
  // Ignored out of range; a count that is no multiple of three or an index outside the
  // vertices is refused (false), as the engine refuses it.
  bool SetTriangles(std::vector<std::int32_t> triangles, int subMesh);
  // Every sub-mesh's indices in order.
  std::vector<std::int32_t> Triangles() const;
  IndexFormat GetIndexFormat() const { return indexFormat_; }
  void SetIndexFormat(IndexFormat format) { indexFormat_ = format; }

  // --- derived data ----------------------------------------------------------------------------
  // Each vertex's normal is the normalised sum of the face normals (by area) of the triangles
  // that use it; a vertex in no triangle gets the zero vector.
  void RecalculateNormals();
  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  // The box around the vertices; an empty box at the origin without any.
  void RecalculateBounds();

  // Sends the data to the graphics device; with `markNoLongerReadable` the CPU copy goes.
  void UploadMeshData(bool markNoLongerReadable);
  bool IsReadable() const { return readable_; }
  int UploadCount() const { return uploadCount_; }
  // Drops every stream, sub-mesh and bind pose; keeps the name and blend shapes.
  void Clear();

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<std::string> blendShapeNames_;
  std::vector<Vector4> tangents_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<BoneWeight> boneWeights_;
  std::vector<Matrix4x4> bindposes_;
  std::vector<std::vector<std::int32_t>> subMeshes_;
  IndexFormat indexFormat_ = IndexFormat::UInt16;
  Bounds bounds_;
  bool readable_ = true;
  int uploadCount_ = 0;
};

}  // namespace engine
