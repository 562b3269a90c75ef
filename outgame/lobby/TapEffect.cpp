/*
 * Adds up frame time until the effect time is reached, then ends through the same method that is
 * registered for events.
 */
#include "outgame/lobby/TapEffect.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/EventMethods.h"

namespace OutGame {

void TapEffect::Update() {
  _elapsed += engine::Time::DeltaTime();
  if (_elapsed >= _effectTime) EffectEnd();
}

void TapEffect::EffectEnd() { GetSceneObject()->SetActive(false); }

ENGINE_REGISTER_TYPE(TapEffect);
ENGINE_REGISTER_EVENT_METHOD(TapEffect, EffectEnd);

}  // namespace OutGame
