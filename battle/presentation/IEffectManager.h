#pragma once
// What the resource cache needs of the battle's effect manager while the presentation lives
// elsewhere: warming its pool with effect templates. Installed into
// app::ServiceSlot<IEffectManager> by the battle scene's effect manager; absent outside a battle.
#include "app/ServiceSlot.h"
#include "engine/Object.h"

namespace Battle::Presentation {

class IEffectManager {
 public:
  virtual ~IEffectManager() = default;
  // Makes one pooled copy of the template and returns it to the pool at once.
  virtual void AddPoolEffect(engine::Object* effectTemplate) = 0;

  static IEffectManager* Instance() { return app::ServiceSlot<IEffectManager>::Get(); }
};

}  // namespace Battle::Presentation
