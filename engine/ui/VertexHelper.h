#pragma once
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The vertex set a graphic fills when it is rebuilt and mesh effects rewrite: vertices and
// triangles as index triples.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

  void PopulateUIVertex(UIVertex& vertex, int i) const { vertex = vertices_.at(static_cast<size_t>(i)); }
  void SetUIVertex(const UIVertex& vertex, int i) { vertices_.at(static_cast<size_t>(i)) = vertex; }

  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0) {
    vertices_.push_back({position, color, uv0});
  }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Four corners in order; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Appends a triangle list: every three vertices make one triangle.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
  // Writes the triangles out as a triangle list (shared corners repeated).
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
