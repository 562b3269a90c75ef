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
  // t under the pool, last, with its world rotation and scale (its position is set after).
  static void MoveKeepingRotationAndScale(engine::Transform& t, engine::Transform& pool);

  engine::Ref<engine::Transform> myTrans_;
};

}  // namespace Battle
