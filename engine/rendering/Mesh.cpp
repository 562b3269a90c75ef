/*
 * Validates triangle lists and derives normals and bounds from the stored vertices. Vertices and
 * the sub-mesh count must be set before SetTriangles, which checks against both; the
 * recalculations run only when called, so they belong after the geometry changes.
 */
#include "engine/rendering/Mesh.h"

namespace engine {

// The shared static gives the returned reference something lasting to refer to when the index is
// out of range.
const std::vector<std::int32_t>& Mesh::GetTriangles(int subMesh) const {
  static const std::vector<std::int32_t> kNone;
  return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes_[static_cast<std::size_t>(subMesh)] : kNone;
}

// Everything is checked before the assignment, so a refused list leaves the old one in place. With
// 3 vertices, 0, 1, 2 is accepted and 0, 1, 3 refused.
bool Mesh::SetTriangles(std::vector<std::int32_t> triangles, int subMesh) {
  if (subMesh < 0 || subMesh >= SubMeshCount() || triangles.size() % 3 != 0) return false;
  for (const std::int32_t index : triangles)
    if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size()) return false;
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
  return true;
}

std::vector<std::int32_t> Mesh::Triangles() const {
  std::vector<std::int32_t> all;
  for (const auto& indices : subMeshes_) all.insert(all.end(), indices.begin(), indices.end());
  return all;
}

// Needs every stored index to be below the current vertex count.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size(), Vector3::zero);
  for (const auto& indices : subMeshes_)
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      const auto a = static_cast<std::size_t>(indices[t]);
      const auto b = static_cast<std::size_t>(indices[t + 1]);
      const auto c = static_cast<std::size_t>(indices[t + 2]);
      // Unnormalised: its length is twice the triangle's area, which weights the sum.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      sums[a] += face;
      sums[b] += face;
      sums[c] += face;
    }
  for (Vector3& n : sums) n = Vector3::Normalize(n);
  normals_ = std::move(sums);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds(Vector3::zero, Vector3::zero);
    return;
  }
  // Starting from a vertex rather than zero keeps the origin out of the box: x values 2 and 5 give
  // 2 to 5.
  Vector3 min = vertices_[0];
  Vector3 max = vertices_[0];
  for (const Vector3& v : vertices_) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
  bounds_.SetMinMax(min, max);
}

void Mesh::UploadMeshData(bool markNoLongerReadable) {
  ++uploadCount_;
  if (markNoLongerReadable) readable_ = false;
}

// Index format, readability and upload count also survive. No sub-mesh remains, so SetSubMeshCount
// must precede the next SetTriangles.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  uv_.clear();
  uv2_.clear();
  boneWeights_.clear();
  bindposes_.clear();
  subMeshes_.clear();
  bounds_ = Bounds();
}

}  // namespace engine
