#pragma once
// Named facial poses of one character, applied at once: blend-shape weights on the face meshes
// and extra face objects (tears, blush) switched on. Presets come from the "[preset]" section of
// a set-up text: per line the preset's name, then values, each a blend-shape target of the morph
// player's set or, naming none, a glob over renderer object names (case ignored). Applying one
// switches the morph player's animation off so the pose stays.
//
// The text is split at tabs and commas, so a value never carries a ",weight" of its own: every
// value is applied at 100, and "mouth_a,50" gives the value "50", which drops its preset.
#include <string>
#include <string_view>
#include <vector>

#include "data/master/OrderedMap.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/TextAsset.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

class BlendShapeSet;
class MultiBlendShapeAnimator;

class FacialPresetController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.FacialPresetController";
  static constexpr std::string_view PresetSectionName = "preset";
  static constexpr std::string_view SetupSeparators = "\t,";

  struct PresetObjectInfo {
    engine::Ref<engine::Renderer> RendererComponent;
  };
  struct PresetBlendShapeInfo {
    engine::Ref<engine::SkinnedMeshRenderer> RendererComponent;
    std::vector<float> targetWeights;  // engine weights (100 full), one per target
  };
  struct Preset {
    std::vector<PresetObjectInfo> toggleObjects;
    std::vector<PresetBlendShapeInfo> blendShapes;
  };
  struct PresetObjectSourceInfo {
    std::string namePattern;
    float weight = 100;
    // Trimmed, cut at commas: the pattern, then a decimal weight when one follows (else 100).
    static PresetObjectSourceInfo ParseFromString(std::string_view sourceString);
  };

  std::vector<std::string> PresetNames() const;
  // False, changing nothing, for a name that is not loaded.
  bool ApplyPreset(std::string_view presetName);
  // Replaces every preset with those of the text.
  void LoadFromSetupText(std::string_view setupText);
  const Master::OrderedMap<std::string, Preset>& FacialPresets() const { return facialPresets; }

  engine::Ref<engine::TextAsset> facialPresetSetup;

  static void DescribeFields(auto& f) { f.Field("facialPresetSetup", &FacialPresetController::facialPresetSetup); }

 protected:
  void Awake() override;

 private:
  static bool TryAddBlendShape(const BlendShapeSet* set, const PresetObjectSourceInfo& value,
                               std::vector<PresetBlendShapeInfo>& list);
  static bool TryAddToggle(const engine::SceneObject& root, const PresetObjectSourceInfo& value,
                           std::vector<PresetObjectInfo>& list);

  Master::OrderedMap<std::string, Preset> facialPresets;
  engine::Ref<MultiBlendShapeAnimator> blendShapeAnimator;
};

}  // namespace Corvel
