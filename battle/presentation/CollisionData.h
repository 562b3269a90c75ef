#pragma once
// How an actor's collision is shaped for a skill: its kind, scale and whom it stands for.
#include <cstdint>

#include "battle/skill/SkillKinds.h"

namespace Battle::Collisions {

enum class CollisionType : int32_t { NONE = 0, GAUGE = 1, BODY = 2 };

struct CollisionData {
  CollisionType _type = CollisionType::NONE;
  float _collisionScale = 0.0f;
  Skill::SkillEffectTargetType _target = Skill::SkillEffectTargetType::Target;

  static void VisitFields(auto& self, auto&& field) {
    field("_type", self._type);
    field("_collisionScale", self._collisionScale);
    field("_target", self._target);
  }
};

}  // namespace Battle::Collisions
