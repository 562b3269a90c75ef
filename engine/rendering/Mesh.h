#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

// A mesh's vertex data as stored (mesh coordinates): positions and normals, one normal per
// vertex when present, and the names of its blend shapes in their order. Made by code and owned
// by it; nothing is drawn.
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

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<std::string> blendShapeNames_;
};

}  // namespace engine
