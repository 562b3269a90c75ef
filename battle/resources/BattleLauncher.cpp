/*
 * Finds presentation templates by kind in the loaded bundle settings and copies them on request.
 * The lookups share one range check and give null instead of failing, so callers test the result.
 */
#include "battle/resources/BattleLauncher.h"

#include "battle/resources/BattleAssetBundleSettings.h"
#include "engine/Templates.h"

namespace Battle {

ENGINE_REGISTER_TYPE(BattleLauncher);

namespace {

engine::Object* TemplateSlot(const engine::RefList<engine::Object>& slots, int32_t index) {
  // The sign is tested before the cast, since -1 as size_t would be a huge number. With 13
  // launcher slots, 12 is the last index that passes and _Length gives null.
  if (index < 0 || static_cast<size_t>(index) >= slots.size()) return nullptr;
  return slots[static_cast<size_t>(index)].Get();
}

}  // namespace

engine::Object* BattleLauncher::TemplateOriginal(TemplateType type) {
  BattleAssetBundleSettings* settings = BattleAssetBundleSettings::Instance();
  return settings ? TemplateSlot(settings->_LAUNCHER_TEMPLATE, static_cast<int32_t>(type)) : nullptr;
}

engine::Object* BattleLauncher::AnnouncerTemplate(int32_t kind) {
  BattleAssetBundleSettings* settings = BattleAssetBundleSettings::Instance();
  return settings ? TemplateSlot(settings->_ANNOUNCER_TEMPLATE, kind) : nullptr;
}

engine::SceneObject* BattleLauncher::Template(TemplateType type) {
  // The slots hold plain objects; one that is not a scene object casts to null and nothing is
  // instantiated.
  auto* original = dynamic_cast<engine::SceneObject*>(TemplateOriginal(type));
  return original ? engine::Instantiate(original) : nullptr;
}

}  // namespace Battle
