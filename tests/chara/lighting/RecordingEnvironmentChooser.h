#pragma once
// A stand-in for the viewers' lighting-environment chooser: records every name it is asked for
// and becomes active only for a name among its presets, applying the preset's direct lights to
// the given light objects.
#include <string>
#include <string_view>
#include <vector>

#include "chara/lighting/IEnvironmentChooser.h"
#include "chara/lighting/SceneLightingPresets.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

namespace Chara::Lighting::testing {

class RecordingEnvironmentChooser : public engine::Behaviour, public IEnvironmentChooser {
 public:
  void SetEnvironmentByName(std::string_view inName) override {
    asked.emplace_back(inName);
    if (!presets) return;
    const SceneLightingPresets::SceneLighting* found = presets->Find(inName);
    if (!found) return;
    found->directLighting.ApplyToLights(&lights);
    active = found->name;
  }
  std::string ActiveEnvironmentName() const override { return active; }

  const SceneLightingPresets* presets = nullptr;
  std::vector<engine::SceneObject*> lights;
  std::vector<std::string> asked;
  std::string active;
};

}  // namespace Chara::Lighting::testing
