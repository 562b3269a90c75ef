#pragma once
// Whole lighting environments by name: direct lights, image-based indirect lighting, the
// background and an optional camera placement. The viewers' environment chooser applies them.
#include <string>
#include <vector>

#include "chara/lighting/LightingPreset.h"
#include "chara/lighting/PBRSceneLighting.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"

namespace Chara::Lighting {

class SceneLightingPresets : public engine::Object {
 public:
  struct CameraSettings {
    bool enabled = false;
    engine::Vector3 position;
    engine::Vector3 eulerAngles;
    float fieldOfView = 0;
  };
  struct SceneLighting {
    std::string name;
    engine::Ref<engine::Material> skybox;
    std::string backgroundRoot;
    LightingPreset directLighting;
    PBRSceneLighting::EnvironmentLighting indirectLighting;
    CameraSettings camera;
  };

  SceneLightingPresets() : engine::Object("SceneLightingPresets") {}

  // The first environment of that exact name; null when none.
  const SceneLighting* Find(std::string_view environmentName) const;

  std::vector<SceneLighting> presets;
};

}  // namespace Chara::Lighting
