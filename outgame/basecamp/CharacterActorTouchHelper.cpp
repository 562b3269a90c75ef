/*
 * Finds the touch collider on an actor's model by walking down two named holders, then switches it
 * or tests a screen point against it. Nothing is cached: each operation repeats the search, so it
 * follows a model that was swapped, and it does nothing or gives null when the search fails.
 */
#include "outgame/basecamp/CharacterActorTouchHelper.h"

#include "battle/actors/Actor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace OutGame {

namespace {

// A null parent gives null, so calls can be nested without a test between the levels.
// Grandchildren are not searched.
engine::Transform* DirectChild(engine::Transform* parent, const char* name) {
  if (!parent) return nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i)
    if (engine::Transform* child = parent->GetChild(i); child->GetSceneObject()->Name() == name) return child;
  return nullptr;
}

}  // namespace

Corvel::ActiveTouchCollider* CharacterActorTouchHelper::FindRequieredComponentOnActor(const Battle::Actor* actor) {
  if (!actor) return nullptr;
  engine::Transform* set = DirectChild(DirectChild(actor->GetTransform(), ChildName), ChildChildName);
  if (!set) return nullptr;
  for (int i = 0; i < set->ChildCount(); ++i)
    if (auto* collider = set->GetChild(i)->GetSceneObject()->GetComponent<Corvel::ActiveTouchCollider>()) return collider;
  return nullptr;
}

// The search does not look at the enabled state, so a collider that was switched off is still a
// match here.
void CharacterActorTouchHelper::EnableTouch(const Battle::Actor* actor) {
  if (auto* collider = FindRequieredComponentOnActor(actor)) collider->SetEnabled(true);
}

void CharacterActorTouchHelper::DisableTouch(const Battle::Actor* actor) {
  if (auto* collider = FindRequieredComponentOnActor(actor)) collider->SetEnabled(false);
}

engine::Transform* CharacterActorTouchHelper::Touch(const Battle::Actor* actor, const engine::Vector2& screenPoint,
                                                    const engine::Camera* camera) {
  Corvel::ActiveTouchCollider* collider = FindRequieredComponentOnActor(actor);
  // The enabled state is tested here, so no ray is cast after DisableTouch.
  if (!collider || !collider->Enabled()) return nullptr;
  auto hit = collider->CheckHitByRaycast(screenPoint, camera);
  return hit ? hit->transform : nullptr;
}

}  // namespace OutGame
