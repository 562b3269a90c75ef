#pragma once
// The battle's effect pool, as the resources warm it: one pooled copy per template added.
// Installed by the presentation's effect manager; empty outside a battle scene.
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"

namespace Battle {

class IEffectPool {
 public:
  virtual ~IEffectPool() = default;
  virtual void AddPoolEffect(engine::SceneObject* effectTemplate) = 0;

  static IEffectPool* Get() { return app::ServiceSlot<IEffectPool>::Get(); }
};

}  // namespace Battle
