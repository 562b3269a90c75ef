/*
 * Appends shapes to one shared vertex list, shifting their indices by the vertex count found
 * before the append.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  int start = CurrentVertCount();
  for (const UIVertex& v : quad) AddVert(v);
  // With 8 vertices present the triangles are (8, 9, 10) and (10, 11, 8).
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
  int start = CurrentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(start + i);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
  int start = CurrentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // One or two leftover vertices are still appended but form no triangle.
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    int base = start + static_cast<int>(i);
    AddTriangle(base, base + 1, base + 2);
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  // One vertex per index, so a single quad's 4 vertices come out as 6.
  for (int i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)]);
}

}  // namespace engine
