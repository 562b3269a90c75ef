#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

// A mesh's vertex data as stored (mesh coordinates): positions and normals, one normal per
// vertex when present. Made by code and owned by it; nothing is drawn.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name = {}) { SetName(std::move(name)); }

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
  // Empty when the mesh has none.
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  std::size_t VertexCount() const { return vertices_.size(); }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
};

}  // namespace engine
