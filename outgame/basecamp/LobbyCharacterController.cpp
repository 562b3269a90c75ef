/*
 * Builds the lobby characters' animator in code and wraps it in an override controller, so that
 * real clips can take the place of the "Dummy" slots. The two fixed states and the parameters come
 * first; a loop then adds a state for each animation-set id with its transitions.
 */
#include "outgame/basecamp/LobbyCharacterController.h"

#include "chara/animation/AnimationSetTable.h"
#include "chara/animation/ExtensionAnimator.h"

namespace OutGame {

std::unique_ptr<engine::AnimatorOverrideController> MakeLobbyCharacterController() {
  engine::RuntimeAnimatorController base("LobbyCharacter");
  // The state name is captured by value, because the returned factory can be called after the
  // loop's own string is gone.
  auto behaviour = [](std::string state) {
    return [state] { return std::make_unique<CharacterModel::ExtensionAnimatorStateBehaviour>(state); };
  };
  base.AddState({.name = "Idle", .length = 1, .loop = true});
  base.SetStateMotion(0, "Idle", "Dummy_Idle");
  base.AddBehaviour({0, "Idle", behaviour("Idle")});
  base.AddState({.name = "IsolateState", .length = 1, .loop = true});
  base.SetStateMotion(0, "IsolateState", "Dummy_Action");
  base.AddParameter({.name = "ActionNumber", .type = engine::AnimatorControllerParameterType::Int});
  base.AddParameter({.name = "CallAction", .type = engine::AnimatorControllerParameterType::Trigger});
  for (int32_t id = 1; id <= CharacterModel::kAnimationSetIdCount; ++id) {
    const std::string name = CharacterModel::AnimationSetIdName(id);
    const bool wait = id == static_cast<int32_t>(CharacterModel::AnimationSetId::_01_Wait);
    base.AddState({.name = name, .length = 1, .loop = wait});
    // The slot takes its name from the state: "_01_Wait" plays the slot "Dummy_01_Wait".
    base.SetStateMotion(0, name, "Dummy" + name);
    base.AddBehaviour({0, name, behaviour(name)});
    // Both conditions must hold: with "ActionNumber" at 3, nothing starts until "CallAction"
    // fires, and then only the state of id 3 is entered.
    base.AddTransition({.to = name,
                        .conditions = {{engine::AnimatorConditionMode::If, "CallAction"},
                                       {engine::AnimatorConditionMode::Equals, "ActionNumber", static_cast<float>(id)}},
                        .duration = 0.2F});
    // The waiting loop stays until the next action; the others go back to idle.
    if (!wait) base.AddTransition({.from = name, .to = "Idle", .duration = 0.2F, .hasExitTime = true, .exitTime = 1});
  }
  return std::make_unique<engine::AnimatorOverrideController>(base, "LobbyCharacterOverride");
}

}  // namespace OutGame
