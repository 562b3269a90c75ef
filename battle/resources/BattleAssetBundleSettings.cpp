/*
 * Keeps the one settings object in a slot created on first use, together with a reset hook that
 * empties it; after a reset Instance gives null until SetInstance is called again.
 */
#include "battle/resources/BattleAssetBundleSettings.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Battle {

ENGINE_REGISTER_TYPE(BattleAssetBundleSettings);

namespace {

engine::Ref<BattleAssetBundleSettings>& InstanceSlot() {
  static engine::Ref<BattleAssetBundleSettings> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

}  // namespace

BattleAssetBundleSettings* BattleAssetBundleSettings::Instance() { return InstanceSlot().Get(); }
void BattleAssetBundleSettings::SetInstance(BattleAssetBundleSettings* settings) { InstanceSlot() = settings; }

}  // namespace Battle
