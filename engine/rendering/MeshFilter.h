#pragma once
#include "engine/Component.h"
#include "engine/rendering/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws; nothing is drawn.
class MeshFilter : public Component {
 public:
  // Null when unset or destroyed. Not owned.
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }

  static void DescribeFields(auto& f) { f.Field("sharedMesh", &MeshFilter::sharedMesh_); }

 private:
  Ref<Mesh> sharedMesh_;
};

}  // namespace engine
