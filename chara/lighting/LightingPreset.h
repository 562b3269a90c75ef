#pragma once
// A named list of light settings (name, local Euler angles, colour, intensity): captured from
// light objects, applied to them by name, compared and copied.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Chara::Lighting {

class LightingPreset {
 public:
  struct LightInfo {
    std::string name;
    engine::Vector3 eulerAngles;
    engine::Color color{1, 1, 1, 1};
    float intensity = 1;

    // Names exact, angles and colours within 0.00001, intensities exact.
    bool SettingsEqual(const LightInfo* other) const;
  };
  using LightList = std::vector<std::shared_ptr<LightInfo>>;

  LightingPreset() = default;
  // A missing list becomes an empty one.
  LightingPreset(std::string newName, const LightList* lightInfos);
  // Captures each object in order through its colour source; a missing sequence gives no entries.
  LightingPreset(std::string newName, const std::vector<engine::SceneObject*>* lightObjects);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }

  void ApplyToLights(const std::vector<engine::SceneObject*>* lightObjects) const;
  // Every object whose name matches an entry exactly is set, in entry order.
  static void ApplyToLights(const LightList* lightPresets, const std::vector<engine::SceneObject*>* lightObjects);
  // Pairwise in order: the same entries in another order are not equal.
  bool AreSettingsEqual(const LightingPreset& inRHS) const;
  // Shares the entries of inRHS; the name is kept.
  void CopySettings(const LightingPreset& inRHS);
  static LightList GetDefaultLightSettings();

  std::string name;
  std::optional<LightList> lights = LightList{};
};

}  // namespace Chara::Lighting
