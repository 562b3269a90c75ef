#pragma once
// Actors carrying the special-state and forced-activation components, put together in the
// factory's order; further components may be added before the object wakes.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/SpecialCharger.h"
#include "engine/SceneObject.h"

namespace Battle::testing {

using ActorStateBehaviours = std::vector<std::pair<ActorState, std::unique_ptr<ActorStateBehaviour>>>;

// An initialised actor registered with `manager`; `beforeWake` adds what the test needs after
// the state machine.
inline Actor* MakeSpecialActor(const ActorData& data, const ActorStateBehaviours& states, ActorManager* manager,
                               const std::function<void(engine::SceneObject*)>& beforeWake = {}) {
  auto* object = engine::SceneObject::Create("Actor (" + data.name + ")");
  object->SetActive(false);
  object->AddComponent<ActorEvents>();
  auto* status = object->AddComponent<ActorStatus>();
  object->AddComponent<ActorAnimation>();
  object->AddComponent<SpecialAction>();
  object->AddComponent<SpecialCharger>();
  object->AddComponent<ForceActivation>();
  auto* actor = object->AddComponent<Actor>();
  auto* machine = object->AddComponent<ActorStateMachine>();
  if (beforeWake) beforeWake(object);
  for (auto& [state, behaviour] : states) machine->stateBehaviours.push_back({state, behaviour.get()});
  object->SetActive(true);
  status->Initialize(data);
  actor->Initialize(data, nullptr);
  manager->AddActor(actor);
  return actor;
}

}  // namespace Battle::testing
