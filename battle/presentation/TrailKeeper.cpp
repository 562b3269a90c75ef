/*
 * Ends a weapon trail at the right moment of an action. Initialize scales the trail to the weapon
 * kind and subscribes to the actor's script events; after that, reaching the finish time, the
 * script's end or its cancel leads to Finish, which stops the trail and destroys its object.
 */
#include "battle/presentation/TrailKeeper.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/EffectSettings.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/presentation/PlayScriptInfo.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/DelayedDestroy.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace Battle::Effect {

void TrailKeeper::Initialize(Actor* actor, ActionScript* script, float finishTime) {
  ActorWeapon* weapon = EffectUtility::WeaponOf(actor);
  // Without a weapon model the scale stays as it is, but the subscription below still takes place.
  if (weapon && weapon->model() && weapon->model()->_model) {
    SoulbrandType kind = actor->SoulbrandType();
    // _Terminator is looked up as Long.
    if (kind == SoulbrandType::_Terminator) kind = SoulbrandType::Long;
    const EffectSettings* settings = EffectSettings::Instance();
    // A kind the settings lack keeps the template's depth.
    if (const SoulbrandInfo* info = settings ? settings->Find(kind) : nullptr) {
      engine::Transform* t = GetSceneObject()->GetTransform();
      engine::Vector3 scale = t->LocalScale();
      scale.z = info->_trailScale;
      t->SetLocalScale(scale);
    }
  }
  // Must come before _actor is replaced, since Unsubscribe finds the events through it; otherwise
  // a second Initialize would leave the old actor's events holding this keeper.
  Unsubscribe();
  _actor = actor;
  _script = script;
  _finishTime = finishTime;
  if (ActorEvents* events = actor ? actor->GetComponent<ActorEvents>() : nullptr) {
    events->onFinishScript().Add(this, &TrailKeeper::CutTrail);
    events->onCancelScript().Add(this, &TrailKeeper::CutTrail);
  }
}

std::vector<platform::WeaponTrail*> TrailKeeper::weaponTrails() const {
  std::vector<platform::WeaponTrail*> all = GetSceneObject()->GetComponents<platform::WeaponTrail>();
  for (auto* trail : GetSceneObject()->GetComponentsInChildren<platform::WeaponTrail>(true)) all.push_back(trail);
  return all;
}

std::vector<engine::ParticleSystem*> TrailKeeper::particleSystems() const {
  std::vector<engine::ParticleSystem*> all = GetSceneObject()->GetComponents<engine::ParticleSystem>();
  for (auto* particles : GetSceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
    all.push_back(particles);
  return all;
}

void TrailKeeper::Update() {
  if (finished_) return;
  Actor* actor = _actor.Get();
  auto* actions = actor ? actor->GetComponent<ActorActions>() : nullptr;
  PlayScriptInfo* info = actions ? actions->PlayInfo() : nullptr;
  // Compares with the script's own time: with a finish time of 0.8 the trail ends on the first
  // update at 0.8 or later. Without play info only the events can end it.
  if (info && info->time() >= _finishTime) Finish();
}

void TrailKeeper::CutTrail(ActionHeader*) { Finish(); }

void TrailKeeper::Finish() {
  // The time check and both events can each arrive here, so the flag lets only the first one
  // through.
  if (finished_) return;
  finished_ = true;
  for (auto* trail : weaponTrails()) trail->StopSmoothly(1.0f);
  for (auto* particles : particleSystems()) particles->Stop(false);
  Unsubscribe();
  SetEnabled(false);
  // The delay equals the 1.0 given to StopSmoothly, so the object outlasts the fading trail.
  engine::Destroy(GetSceneObject(), 1.0f);
}

void TrailKeeper::Unsubscribe() {
  // Does nothing when the actor is unset or gone, so it can run before the first Initialize and
  // again after Finish.
  if (ActorEvents* events = _actor ? _actor->GetComponent<ActorEvents>() : nullptr) {
    events->onFinishScript().Remove(this, &TrailKeeper::CutTrail);
    events->onCancelScript().Remove(this, &TrailKeeper::CutTrail);
  }
}

// The actor's events hold this keeper by address: a trail destroyed early must leave them.
void TrailKeeper::OnDestroy() { Unsubscribe(); }

ENGINE_REGISTER_TYPE(TrailKeeper);

}  // namespace Battle::Effect
