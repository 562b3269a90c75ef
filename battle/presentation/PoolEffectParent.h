#pragma once
// The effect pool: its inactive children are the free effects, found by object name. It keeps at
// most `PoolSize` of them; an effect returned to a full pool is destroyed.
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle {

class PoolableEffect;

class PoolEffectParent : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.PoolEffectParent";
  static constexpr int PoolSize = 100;

  engine::Transform* myTransform();

  // The pooled copy of the template, or a new one, placed under `parent` at the world pose.
  engine::SceneObject* Generate(const engine::SceneObject* effectTemplate, const engine::Vector3& position,
                                const engine::Quaternion& rotation, engine::Transform* parent);
  // The pooled copy of the template untouched, a new copy, or null when the pool is full.
  engine::SceneObject* AddPoolEffect(const engine::SceneObject* effectTemplate, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, engine::Transform* parent);
  void Return(PoolableEffect* effect);

  // The free effect of that name, or null.
  engine::SceneObject* FindPooled(const std::string& name);

  static void DescribeFields(auto&) {}

 private:
  // t under `to` (the root when null), last, with its world scale, and its world rotation when
  // asked: the caller sets the rest of the pose right after.
  static void MoveKeepingScale(engine::Transform& t, engine::Transform* to, bool keepRotation);

  engine::Ref<engine::Transform> myTrans_;
};

}  // namespace Battle
