#pragma once
// Keeps an effect holder over an actor's head: every frame the holder stands at the followed
// node's world position plus the offset along world axes (the node's turning is not followed).
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle {
class Actor;
}

namespace Battle::Effect {

class EffectActorHeadTracker : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Effect.EffectActorHeadTracker";
  static constexpr const char* HEAD = "head";
  static constexpr const char* JOINT_HEAD = "joint_Head";
  static constexpr const char* NECK = "neck";
  static constexpr const char* JOINT_NECK = "joint_Neck";

  // With isRegenerate the actor's own transform is followed; else the model's head, found by name.
  void Init(Actor* actor, const engine::Vector3& offset, bool isRegenerate);
  // The first node, depth first from `root`, whose name contains "head"; failing that "joint_Head",
  // then "neck", then "joint_Neck". One walk finds what four searches in turn would.
  static engine::Transform* SearchHead(engine::Transform* root);

  engine::Ref<Actor> actor;
  engine::Vector3 targetPos;
  engine::Vector3 offsetPos;
  engine::Ref<engine::Transform> targetPosObject;
  engine::Quaternion rot = engine::Quaternion::identity;

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;
};

}  // namespace Battle::Effect
