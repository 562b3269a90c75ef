/*
 * Samples a cut scene into one event list and converts the asset from and to JSON. A sample
 * appends in a fixed order, and the director applies the pairs in that order, so of two pairs of
 * one type the later is applied last. Loading and writing share a process-wide table of preset
 * paths: reading notes where a preset came from, and writing looks it up there.
 */
#include "sequencer/CutScene.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/detail/SceneObjectImpl.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/IPartyCutScenes.h"

namespace sequencer {

// The table follows the order of the stored values, increases before decreases: 7 (Minus10) gives
// 0.90. The range test precedes the cast to size_t, since a negative value would become a huge
// index.
float FieldOfViewFactor(FieldOfViewType type) {
  static constexpr std::array<float, 11> kFactors{1.0F,  1.05F, 1.10F, 1.15F, 1.20F, 1.25F,
                                                  0.95F, 0.90F, 0.85F, 0.80F, 0.75F};
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= static_cast<int32_t>(kFactors.size())) return 1.0F;
  return kFactors[static_cast<size_t>(index)];
}

// The slots point at this object's own members and are filled on the first call; a null first slot
// marks them as not yet filled.
const std::array<ITimeline*, 4>& CutScene::cameraTimelines() {
  if (!cameraTimelines_[0]) cameraTimelines_ = {&fixedCamera, &relativeCamera, &rotateCamera, &lookAtCamera};
  return cameraTimelines_;
}

const std::array<ITimeline*, 2>& CutScene::extraTimelines() {
  if (!extraTimelines_[0]) extraTimelines_ = {&vibrationSuppression, &intensiveLine};
  return extraTimelines_;
}

bool CutScene::GetEvents(float at, CutSceneEvents& events) {
  transform.GetEvents(at, events);
  camera.GetEvents(at, events);
  for (ITimeline* timeline : cameraTimelines())
    if (timeline->Enabled()) timeline->GetEvents(at, events);
  for (ITimeline* timeline : extraTimelines())
    if (timeline->Enabled()) timeline->GetEvents(at, events);
  for (TrackPresetNode& node : presets) node.GetEvents(at, events);
  return !events.empty();
}

// The characters are fitted before their cut scene is fetched, and only when there is a party
// service and at least one living character. The result may be null, which the director takes as
// nothing to play.
CutScene* CutScene::findSpecialReplacement() {
  if (lookAtCamera.mode != LOOK_AT_CAMERA_MODE::FIT_ALIVE_CHARACTERS) return this;
  IPartyCutScenes* party = app::ServiceSlot<IPartyCutScenes>::Get();
  if (!party) return this;
  const int living = party->LivingCharacterCount();
  if (living <= 0) return this;
  party->FitCharacters();
  return party->PersonCutScene(living);
}

void CutScene::Reset() {
  for (ITimeline* timeline : cameraTimelines()) timeline->Reset();
  for (ITimeline* timeline : extraTimelines()) timeline->Reset();
  for (TrackPresetNode& node : presets) node.Reset();
}

namespace {

// The resources path each preset was read from, so that writing names it the same way.
std::vector<std::pair<engine::Ref<engine::Object>, std::string>>& PresetPaths() {
  static std::vector<std::pair<engine::Ref<engine::Object>, std::string>> paths;
  // Entries whose preset is gone are dropped at each call, before a caller can compare against
  // them.
  std::erase_if(paths, [](const auto& entry) { return !entry.first; });
  return paths;
}

engine::Object* ResolvePreset(const nlohmann::json& ref) {
  if (!ref.is_object()) return nullptr;
  auto asset = ref.find("asset");
  auto type = ref.find("type");
  if (asset == ref.end() || !asset->is_string() || type == ref.end() || !type->is_string()) return nullptr;
  const engine::TypeInfo* info = engine::TypeRegistry::Find(type->get<std::string>());
  if (!info) return nullptr;
  const std::string path = asset->get<std::string>();
  engine::Object* preset = engine::Resources::LoadAs(path, engine::Resources::Kind::Data, info);
  if (preset) {
    auto& paths = PresetPaths();
    if (std::none_of(paths.begin(), paths.end(), [&](const auto& e) { return e.first.Get() == preset; }))
      paths.emplace_back(preset, path);
  }
  return preset;
}

nlohmann::json WritePreset(const engine::Object* target) {
  const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(typeid(*target)));
  // The object's name stands in for the path when the table has no entry for the preset.
  std::string path = target->Name();
  for (const auto& [preset, read] : PresetPaths())
    if (preset.Get() == target) path = read;
  return {{"asset", path}, {"kind", "data"}, {"type", info ? info->fullName : ""}};
}

}  // namespace

std::unique_ptr<CutScene> ReadCutScene(std::string_view text, std::string_view name) {
  // With exceptions off, unparsable text yields a discarded value, which is not an object and so
  // ends in the branch below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const std::string label(name);
  if (!doc.is_object()) {
    engine::Debug::LogError("cut scene '" + label + "' is not a JSON object");
    return nullptr;
  }
  auto cutScene = std::make_unique<CutScene>();
  cutScene->SetName(label);
  const engine::TypeInfo& type = engine::TypeRegistry::Of<CutScene>();
  for (const auto& [key, value] : doc.items()) {
    const engine::FieldDesc* field = type.FindField(key);
    // Keys without a matching field are skipped, and fields absent from the text keep their
    // defaults. One failed read drops the whole cut scene.
    if (field && !field->read(*cutScene, value, ResolvePreset)) {
      engine::Debug::LogError("cut scene '" + label + "' is malformed at '" + key + "'");
      return nullptr;
    }
  }
  return cutScene;
}

nlohmann::json WriteCutScene(const CutScene& cutScene) {
  nlohmann::json out = nlohmann::json::object();
  CutScene::Fields([&](const char* name, auto member) {
    out[name] = engine::record_detail::WriteMember(cutScene.*member, WritePreset);
  });
  return out;
}

ENGINE_REGISTER_TYPE(CutScene);

}  // namespace sequencer
