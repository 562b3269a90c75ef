#pragma once
// The lobby character's touch operations on a battle actor's model, which sits under the actor's
// "ModelParent"/"ModelSet" holders.
#include "chara/animation/ActiveTouchCollider.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace Battle {
class Actor;
}

namespace OutGame {

class CharacterActorTouchHelper {
 public:
  static constexpr const char* ChildName = "ModelParent";
  static constexpr const char* ChildChildName = "ModelSet";

  // The first model under the holders that carries touch colliders; null when any step finds nothing.
  static Corvel::ActiveTouchCollider* FindRequieredComponentOnActor(const Battle::Actor* actor);
  static void EnableTouch(const Battle::Actor* actor);
  static void DisableTouch(const Battle::Actor* actor);
  // The joint hit under the point, or null (also while touch is off).
  static engine::Transform* Touch(const Battle::Actor* actor, const engine::Vector2& screenPoint, const engine::Camera* camera);
};

}  // namespace OutGame
