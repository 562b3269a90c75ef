/*
 * Registers the preset list with the engine and looks environments up by a case-sensitive scan,
 * returning a pointer into the list.
 */
#include "chara/lighting/SceneLightingPresets.h"

#include "engine/SceneObject.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(SceneLightingPresets);

const SceneLightingPresets::SceneLighting* SceneLightingPresets::Find(std::string_view environmentName) const {
  for (const SceneLighting& preset : presets)
    if (preset.name == environmentName) return &preset;
  return nullptr;
}

}  // namespace Chara::Lighting
