#pragma once
#include "engine/Behaviour.h"
#include "engine/rendering/Material.h"

namespace BaseSystem::Shaders {

// Drives the blur strength ("_Strength") of the material of the UI graphic on its object.
class UIBlur : public engine::Behaviour {
 public:
  // Stores the strength and sets it on the material.
  void SetStrength(float strength);
  float strength() const { return _strength; }
  // Writes the strength without touching the material.
  void SetStrengthValue(float value) { _strength = value; }
  engine::Material* material() const { return _material.Get(); }
  void SetMaterial(engine::Material* material) { _material = material; }

  static void DescribeFields(auto& f) { f.Field("_strength", &UIBlur::_strength); }

 protected:
  void Awake() override;

 private:
  float _strength = 0;
  engine::Ref<engine::Material> _material;
};

}  // namespace BaseSystem::Shaders
