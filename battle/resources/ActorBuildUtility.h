#pragma once
// Builds actor weapons (a character's on its attach node, an enemy's empty one) and the figures
// the viewers and lobby screens show.
#include <cstdint>
#include <functional>

#include "data/battle/WeaponForm.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MotionActor.h"
#include "battle/resources/WeaponBuildUtility.h"
#include "battle/resources/WeaponMeshData.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "battle/resources/WeaponSettings.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Battle {

class ActorAnimation;

class ActorBuildUtility {
 public:
  ActorBuildUtility() = delete;
  static constexpr const char* kShortName = WeaponBuildUtility::kShortName;
  static constexpr const char* kLongName = WeaponBuildUtility::kLongName;
  static constexpr const char* kShieldName = WeaponBuildUtility::kShieldName;

  // Without a recipe that builds, the "Weapon" node carries an ActorWeapon without a model, so
  // the actor still has its weapon component.
  static ActorWeapon* CreateCharacterWeapon(engine::Transform* weaponParent, WeaponModelRecipe* baseRecipe,
                                            const WeaponMeshData& shortMeshData, const WeaponMeshData& longMeshData,
                                            const WeaponMeshData& shieldMeshData, ActorAnimation* actorAnimation,
                                            WeaponSettings* shortSettings, WeaponSettings* longSettings,
                                            ActionHeader* shortNormalAttack, ActionHeader* longNormalAttack,
                                            ActionHeader* continueHeaderFirst, WeaponForm defaultForm);
  static ActorWeapon* CreateEnemyWeapon(engine::SceneObject* enemy, ActorAnimation* actorAnimation);

  // Null without a model recipe or the figure template.
  static MotionActor* CreateMotionActor(bool useWeapon, ActorModelRecipe* modelRecipe, WeaponModelRecipe* baseRecipe,
                                        const WeaponMeshData& shortModel, const WeaponMeshData& longModel,
                                        const WeaponMeshData& shieldModel, WeaponSettings* shortSettings,
                                        WeaponSettings* longSettings, ActionHeader* shortNormalAttack,
                                        ActionHeader* longNormalAttack, ActionHeader* continueHeaderFirst);
  static MotionActor* CreateMotionActor(ActorModelRecipe* modelRecipe);
  // A character missing from the master data builds nothing and calls nothing back. The player
  // character (id 1) never gets a weapon. A figure with a weapon is built without weapon settings:
  // its weapon runs without a controller of its own.
  static engine::Routine CreateMotionActorAsync(engine::Behaviour* routineCaller, int32_t masterCharacterId,
                                                bool useWeapon, std::function<void(MotionActor*)> OnCreateMotionActor);
};

}  // namespace Battle
