/*
 * Captures light objects into a list of LightInfo entries and writes such a list back to objects
 * with the same names. Both directions use a ColorSource for colour and intensity and the object's
 * transform for the angles. Entries are held by shared pointer, so lists copied from one another
 * refer to the same LightInfo objects. The list itself is optional, and the methods that read it
 * handle an absent one separately from an empty one.
 */
#include "chara/lighting/LightingPreset.h"

#include "chara/lighting/ColorSource.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/Transform.h"

namespace Chara::Lighting {

using engine::Color;
using engine::Vector3;

bool LightingPreset::LightInfo::SettingsEqual(const LightInfo* other) const {
  if (!other) return false;
  // Alpha counts like the other channels: colours that differ by 0.5 in alpha alone are 0.5 apart
  // and so not equal. Angles are compared as plain numbers, so 0 and 360 degrees differ.
  const Color d = color - other->color;
  const float colorDistance = engine::Mathf::Sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
  return name == other->name && Vector3::Distance(eulerAngles, other->eulerAngles) < 0.00001F &&
         colorDistance < 0.00001F && intensity == other->intensity;
}

// Copies the vector but not the entries, so editing an entry through this preset also changes it
// for the holder of the source list.
LightingPreset::LightingPreset(std::string newName, const LightList* lightInfos)
    : name(std::move(newName)), lights(lightInfos ? *lightInfos : LightList{}) {}

LightingPreset::LightingPreset(std::string newName, const std::vector<engine::SceneObject*>* lightObjects)
    : name(std::move(newName)) {
  if (!lightObjects) return;
  for (engine::SceneObject* object : *lightObjects) {
    // Null objects leave no gap, so the preset can have fewer entries than the sequence has
    // objects.
    if (!object) continue;
    ColorSource source(object);
    auto info = std::make_shared<LightInfo>();
    info->name = object->Name();
    info->eulerAngles = object->GetTransform()->LocalEulerAngles();
    info->color = source.GetColor();
    info->intensity = source.GetIntensity();
    // The member initialiser has already engaged the list, so it can be dereferenced here.
    lights->push_back(std::move(info));
  }
}

void LightingPreset::ApplyToLights(const std::vector<engine::SceneObject*>* lightObjects) const {
  // An absent list is passed as null, which the static overload treats as nothing to do.
  ApplyToLights(lights ? &*lights : nullptr, lightObjects);
}

void LightingPreset::ApplyToLights(const LightList* lightPresets, const std::vector<engine::SceneObject*>* lightObjects) {
  if (!lightPresets || !lightObjects) return;
  for (const auto& entry : *lightPresets) {
    if (!entry) continue;
    for (engine::SceneObject* object : *lightObjects) {
      // The search goes on after a match, so objects that share a name are all set. If two entries
      // share a name the later one wins: intensities 1 and then 0.5 leave 0.5.
      if (!object || object->Name() != entry->name) continue;
      object->GetTransform()->SetLocalEulerAngles(entry->eulerAngles);
      ColorSource source(object);
      source.SetColor(entry->color);
      source.SetIntensity(entry->intensity);
    }
  }
}

bool LightingPreset::AreSettingsEqual(const LightingPreset& inRHS) const {
  // An absent list equals nothing, not even another absent one. Equal sizes are established here
  // so that the loop can index both lists.
  if (!lights || !inRHS.lights || lights->size() != inRHS.lights->size()) return false;
  for (std::size_t i = 0; i < lights->size(); ++i) {
    const LightInfo* mine = (*lights)[i].get();
    // A null entry on either side makes the presets unequal.
    if (!mine || !mine->SettingsEqual((*inRHS.lights)[i].get())) return false;
  }
  return true;
}

void LightingPreset::CopySettings(const LightingPreset& inRHS) {
  lights = inRHS.lights ? *inRHS.lights : LightList{};
}

// Builds new entries on each call, so a caller may edit the result without changing later
// defaults. The names matter, since ApplyToLights finds its objects by them.
LightingPreset::LightList LightingPreset::GetDefaultLightSettings() {
  const Color vivid = VividColorMultiplyParameter::GetDefaultColor();
  auto make = [](const char* lightName, Vector3 angles, Color color, float intensity) {
    return std::make_shared<LightInfo>(LightInfo{lightName, angles, color, intensity});
  };
  return {make("Key Light", {16.8F, 15.5F, 0}, vivid, 0.25F), make("Specular Light", {0, 0, 0}, vivid, 0.25F),
          make("Rim Light", {33.7F, 136.4F, 0}, Color(1, 1, 1, 1), 1),
          make("Shadow Light", {32, 8, 0}, Color(1, 1, 1, 1), 1)};
}

}  // namespace Chara::Lighting
