#pragma once
// Builds display weapons for the lobby screens.
#include <cstdint>
#include <functional>
#include <string>

#include "data/battle/WeaponForm.h"
#include "battle/resources/SimpleWeapon.h"
#include "battle/resources/SoulbrandType.h"
#include "battle/resources/WeaponMeshData.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Battle {

class WeaponBuildUtility {
 public:
  WeaponBuildUtility() = delete;
  static constexpr const char* kShortName = "しょーと";
  static constexpr const char* kLongName = "ろんぐ";
  static constexpr const char* kShieldName = "しーるど";

  // Puts the three part meshes on a built model under the part names, jointed at `jointRoot`.
  static void AddParts(WeaponModel& model, const WeaponMeshData& shortMeshData, const WeaponMeshData& longMeshData,
                       const WeaponMeshData& shieldMeshData, engine::Transform* jointRoot);

  // Null without a weapon object or a recipe that builds.
  static SimpleWeapon* CreateSimpleWeapon(engine::SceneObject* weapon, WeaponModelRecipe* baseRecipe,
                                          const WeaponMeshData& shortMeshData, const WeaponMeshData& longMeshData,
                                          const WeaponMeshData& shieldMeshData, engine::Object* shortWeaponMotionSettings,
                                          WeaponForm defaultForm);
  // The display weapon hangs under the caller's scene object; without another loader installed
  // the bundles serve it. When the weapon cannot be built, nothing is called back.
  static engine::Routine CreateSimpleWeaponAsync(engine::Behaviour* routineCaller, SoulbrandType shortSoulbrandType,
                                                 std::string shortResourceID, SoulbrandType longSoulbrandType,
                                                 std::string longResourceID, SoulbrandType shieldSoulbrandType,
                                                 std::string shieldResourceID,
                                                 std::function<void(SimpleWeapon*)> OnCreateSimpleWeapon,
                                                 WeaponForm weaponForm);
  // By master weapon id; an id missing from the master data ends without building or calling back.
  static engine::Routine CreateSimpleWeaponAsync(engine::Behaviour* routineCaller, int32_t masterWeaponId,
                                                 std::function<void(SimpleWeapon*)> OnCreateSimpleWeapon);
};

}  // namespace Battle
