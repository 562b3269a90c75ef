/*
 * Turns a set-up text into named presets and writes a chosen one to the renderers. Loading
 * resolves each value first as a blend-shape target and then as a renderer name pattern, and keeps
 * a preset only if all its values resolve. Applying then needs no lookup by target or object name,
 * just the stored renderer references and weights. Loading also fetches the morph player that
 * applying switches off, so it has to come first.
 */
#include "chara/animation/FacialPresetController.h"

#include <algorithm>
#include <optional>

#include "chara/animation/MultiBlendShapeAnimator.h"
#include "chara/dynamics/SectionalDatabase.h"
#include "chara/dynamics/StringUtil.h"
#include "chara/dynamics/TextRecordParsing.h"
#include "engine/SceneObject.h"

namespace Corvel {
namespace {

// Returns a view into the caller's text, so it is valid only as long as that text; blank or empty
// input gives an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

}  // namespace

// "smile,40,x" gives the pattern "smile" and weight 40, as reading stops at the second comma.
// Without a comma the whole trimmed text is the pattern.
FacialPresetController::PresetObjectSourceInfo FacialPresetController::PresetObjectSourceInfo::ParseFromString(
    std::string_view sourceString) {
  const std::string_view trimmed = Trim(sourceString);
  const std::size_t comma = trimmed.find(',');
  PresetObjectSourceInfo info;
  info.namePattern = std::string(trimmed.substr(0, comma));
  if (comma != std::string_view::npos) {
    const std::string_view rest = trimmed.substr(comma + 1);
    float weight = 0;
    // Parsed into a local so that a weight that fails to parse leaves the default of 100 in place.
    if (TextRecordParsing::TryParseFloat(rest.substr(0, rest.find(',')), weight)) info.weight = weight;
  }
  return info;
}

void FacialPresetController::Awake() {
  facialPresets.clear();
  if (const engine::TextAsset* setup = facialPresetSetup.Get()) LoadFromSetupText(setup->Text());
}

std::vector<std::string> FacialPresetController::PresetNames() const {
  std::vector<std::string> names;
  names.reserve(facialPresets.size());
  for (const auto& [name, preset] : facialPresets) names.push_back(name);
  return names;
}

// The new map is built aside and moved in at the end, so a text without the preset section leaves
// no presets at all.
void FacialPresetController::LoadFromSetupText(std::string_view setupText) {
  blendShapeAnimator = GetSceneObject()->GetComponent<MultiBlendShapeAnimator>();
  Master::OrderedMap<std::string, Preset> presets;
  const SectionalDatabase database = SectionalDatabase::FromText(setupText, SetupSeparators);
  if (const SectionalDatabase::Section* section = database.GetSection(PresetSectionName)) {
    const MultiBlendShapeAnimator* animator = blendShapeAnimator.Get();
    // With no morph player the set is null, and values can then only match renderer names.
    const BlendShapeSet* set = animator ? &animator->BlendShapes() : nullptr;
    for (const SectionalDatabase::SectionEntry& entry : section->Entries()) {
      Preset preset;
      bool built = true;
      for (const std::string& source : entry.Values()) {
        const PresetObjectSourceInfo value = PresetObjectSourceInfo::ParseFromString(source);
        // The order matters: a value that names a blend-shape target is never tried as a renderer
        // pattern.
        if (TryAddBlendShape(set, value, preset.blendShapes)) continue;
        if (TryAddToggle(*GetSceneObject(), value, preset.toggleObjects)) continue;
        built = false;
        break;
      }
      // One unresolved value discards the whole entry. An entry without values still counts as
      // built and is stored as an empty preset.
      if (built) presets.GetOrAdd(entry.Name()) = std::move(preset);
    }
  }
  facialPresets = std::move(presets);
}

bool FacialPresetController::TryAddBlendShape(const BlendShapeSet* set, const PresetObjectSourceInfo& value,
                                              std::vector<PresetBlendShapeInfo>& list) {
  if (!set) return false;
  const std::optional<BlendShapeSet::RendererAndTargetIndex> found =
      set->FindRendererAndIndexFromTargetName(value.namePattern);
  if (!found || !found->rendererComponent) return false;
  // Targets on the same mesh share one record. Values naming targets 2 and 5 of an 8-target mesh
  // give one list of 8 weights, zero except at those two.
  auto it = std::find_if(list.begin(), list.end(), [&](const PresetBlendShapeInfo& info) {
    return info.RendererComponent.Get() == found->rendererComponent;
  });
  if (it == list.end()) {
    list.push_back({found->rendererComponent, std::vector<float>(static_cast<std::size_t>(std::max(found->targetCount, 0)), 0.0F)});
    it = list.end() - 1;
  }
  // An index outside the list sets no weight, yet the value still counts as resolved.
  if (found->targetIndex >= 0 && static_cast<std::size_t>(found->targetIndex) < it->targetWeights.size())
    it->targetWeights[static_cast<std::size_t>(found->targetIndex)] = value.weight;
  return true;
}

// One pattern may match several renderers, inactive objects included. A renderer already listed is
// not added twice but still counts as a match, so a repeated value does not drop the preset.
bool FacialPresetController::TryAddToggle(const engine::SceneObject& root, const PresetObjectSourceInfo& value,
                                          std::vector<PresetObjectInfo>& list) {
  bool matched = false;
  for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(/*includeInactive=*/true)) {
    if (!StringUtil::GlobMatch(renderer->GetSceneObject()->Name(), value.namePattern)) continue;
    matched = true;
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](const PresetObjectInfo& info) { return info.RendererComponent.Get() == renderer; });
    if (!listed) list.push_back({renderer});
  }
  return matched;
}

// Only renderers named by the preset are touched: others keep their enabled state and weights from
// an earlier preset.
bool FacialPresetController::ApplyPreset(std::string_view presetName) {
  auto it = facialPresets.find(std::string(presetName));
  if (it == facialPresets.end()) return false;
  if (MultiBlendShapeAnimator* animator = blendShapeAnimator.Get()) animator->enableAnimation = false;
  const Preset& preset = it->second;
  for (const PresetObjectInfo& toggle : preset.toggleObjects)
    if (engine::Renderer* renderer = toggle.RendererComponent.Get()) renderer->SetEnabled(true);
  for (const PresetBlendShapeInfo& shape : preset.blendShapes) {
    engine::SkinnedMeshRenderer* renderer = shape.RendererComponent.Get();
    if (!renderer) continue;
    renderer->SetEnabled(true);
    // Zeros are written too, which clears targets of this mesh left raised by an earlier pose.
    for (std::size_t i = 0; i < shape.targetWeights.size(); ++i)
      renderer->SetBlendShapeWeight(static_cast<int>(i), shape.targetWeights[i]);
  }
  return true;
}

}  // namespace Corvel
