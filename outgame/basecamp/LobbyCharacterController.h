#pragma once
#include <memory>

#include "engine/animation/AnimatorOverrideController.h"

namespace OutGame {

// The hub's animator set-up for lobby characters: "Idle" and one state per animation-set id
// ("_01_Wait" ... "_17_Gasya"), entered by the integer "ActionNumber" and the trigger
// "CallAction", each action returning to "Idle" once played; "IsolateState" loops the clip of
// the slot "Dummy_Action". Every state but "IsolateState" carries a state-enter behaviour.
std::unique_ptr<engine::AnimatorOverrideController> MakeLobbyCharacterController();

}  // namespace OutGame
