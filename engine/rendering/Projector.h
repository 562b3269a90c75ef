#pragma once
#include "engine/Behaviour.h"
#include "engine/rendering/Material.h"

namespace engine {

// Projects its material onto what lies in front of it (a blob shadow on the ground); nothing is
// drawn, its enabled flag and settings are kept.
class Projector : public Behaviour {
 public:
  Material* GetMaterial() const { return material_.Get(); }
  void SetMaterial(Material* material) { material_ = material; }
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }

  static void DescribeFields(auto& f) {
    f.Field("orthographicSize", &Projector::orthographicSize_);
  }

 private:
  Ref<Material> material_;
  float orthographicSize_ = 1.0f;
};

}  // namespace engine
