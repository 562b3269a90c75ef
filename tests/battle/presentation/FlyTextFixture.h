#pragma once
// The fly-text template as the battle scene has it, and an effect manager set up with it and its
// canvas: what the fly-text tests and the whole-battle variant with real effects share.
#include <memory>
#include <nlohmann/json.hpp>

#include "battle/presentation/EffectManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"

namespace Battle::Effect {

// The fly text as the scene has it: a text node holding the word and number texts with their
// outlines, the critical backdrop (shown in the template) and the hidden situation line.
inline constexpr const char* kFlyTextTemplate = R"({
  "name": "ValueEffect",
  "components": [
    {"type": "engine.CanvasGroup"},
    {"type": "Battle.ValueEffect", "fields": {
      "textParentTransform": {"object": "TextParent", "component": "engine.RectTransform"},
      "valueText": {"object": "TextParent/Value", "component": "engine.Text"},
      "valueOutline": {"object": "TextParent/Value", "component": "BaseSystem.UI.OutlineBurst"},
      "numberText": {"object": "TextParent/Number", "component": "engine.Text"},
      "numberOutline": {"object": "TextParent/Number", "component": "BaseSystem.UI.OutlineBurst"},
      "canvasGroup": {"object": "", "component": "engine.CanvasGroup"},
      "criticalBg": {"object": "TextParent/CriticalBg"},
      "situationText": {"object": "TextParent/Situation", "component": "engine.Text"},
      "situationOutlineBurst": {"object": "TextParent/Situation", "component": "BaseSystem.UI.OutlineBurst"}}}],
  "children": [{"name": "TextParent", "components": [{"type": "engine.RectTransform"}], "children": [
    {"name": "Value", "active": false, "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"},
      {"type": "BaseSystem.UI.OutlineBurst", "fields": {"effectParam": [{"distance": 3}]}}]},
    {"name": "Number", "active": false, "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"},
      {"type": "BaseSystem.UI.OutlineBurst", "fields": {"effectParam": [{"distance": 4}]}}]},
    {"name": "CriticalBg", "components": [{"type": "engine.RectTransform"}]},
    {"name": "Situation", "active": false, "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"},
      {"type": "BaseSystem.UI.OutlineBurst"}]}]}]
})";

// The effect manager's fly-text template and canvas, as the battle scene sets them.
inline void GiveFlyTexts(EffectManager& manager) {
  manager.valueEffectTemplate = engine::Templates::FromJson(nlohmann::json::parse(kFlyTextTemplate), "fly text");
  engine::SceneObject* canvas = engine::Instantiate(engine::Templates::FromJson(
      nlohmann::json::parse(R"({"name": "EffectCanvas", "components": [{"type": "engine.RectTransform"}]})"), "canvas"));
  manager.effectCanvas = dynamic_cast<engine::RectTransform*>(canvas->GetTransform());
}

// The templates the observers' heal and buff texts come with: the settings' heal effect and the
// resource cache's buff and debuff effects, named as the effect bundle names them.
struct ObserverTemplates {
  ObserverTemplates() {
    auto* resources = engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
    for (const auto& [kind, name] : BattleResources::BuffEffectAssetBundleNames())
      resources->buffEffectAssets[kind] = engine::SceneObject::CreateTemplate(name);
    for (const auto& [kind, name] : BattleResources::DebuffEffectAssetBundleNames())
      resources->debuffEffectAssets[kind] = engine::SceneObject::CreateTemplate(name);
    settings->heal = engine::SceneObject::CreateTemplate("efc_common_heal_01");
    auto assets = std::make_shared<BattleAssets>();
    assets->performanceSettings = settings.get();
    BattleResources::SetBattleAssets(assets);
  }
  ~ObserverTemplates() { BattleResources::SetBattleAssets(nullptr); }
  ObserverTemplates(const ObserverTemplates&) = delete;
  ObserverTemplates& operator=(const ObserverTemplates&) = delete;

  std::unique_ptr<Presentation::PerformanceSettings> settings = std::make_unique<Presentation::PerformanceSettings>();
};

}  // namespace Battle::Effect
