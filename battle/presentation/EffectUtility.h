#pragma once
// Places effects on actors: the effect events of action scripts, the ailment effects of the turn
// engine and the observer's small effects. Every placement takes a holder from the effect
// manager, poses it and ends in MakeFinally, which hands a pooled effect back when its time is up
// and the holder a second later. Weapon-trail events hang a trail under the weapon or an effect
// bone, kept by a TrailKeeper.
#include <optional>
#include <string>

#include "battle/actors/StatusAilments.h"
#include "battle/presentation/ActionEvents.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle {
class Actor;
class ActorModel;
class ActorWeapon;
class ActionScript;
}  // namespace Battle

namespace Battle::Effect {

class EffectUtility {
 public:
  EffectUtility() = delete;

  // An action script's effect event on (actor, target) for `playTime` battle seconds.
  static void Make(const EffectEventArgs& e, ActionScript* script, Actor* actor, Actor* target, float playTime);
  // An ailment effect; with isLoop and an ailment it is recorded with the effect manager and lives
  // until the actor's ailment goes.
  static void Make(const engine::SceneObject* effectTemplate, Actor* actor, const engine::Vector3& offsetPosition,
                   engine::Vector3 scale, float playTime, bool isLoop, StatusAilments ailment, bool isHeadPos,
                   bool isRegenerate, bool force0OnYAxis, bool useScaleParam);
  // The observer's effects: unrotated, the offset along world axes.
  static void Make(const engine::SceneObject* effectTemplate, Actor* actor, const engine::Vector3& offsetPosition,
                   std::optional<engine::Quaternion> offsetRotation, float playTime);
  static void MakeFinally(float playTime, engine::SceneObject* holder, bool isLoop = false);

  // The node a location stands for, or null (no target, no bone, SelfToTargetCircle, All).
  static engine::Transform* Parent(EffectLocation location, Actor* actor, Actor* target);
  // The pose of a location; false when it has none.
  static bool Calc(EffectLocation location, Actor* actor, Actor* target, engine::Vector3& position,
                   engine::Quaternion& rotation, engine::Vector3& offsetPosition);
  static void CopyPositionAndRotation(engine::Vector3& position, engine::Quaternion& rotation,
                                      const engine::Transform* node);

  static engine::Transform* TrailParent(EffectLocation location, Actor* actor);
  static void ActivateTrail(Actor* actor, const EffectEventArgs& e, ActionScript* script, float finishTime);

  // --- what placement reads of an actor ----------------------------------------------------
  static const ActorModel* ModelOf(const Actor* actor);
  static ActorWeapon* WeaponOf(const Actor* actor);
  // Effect bone n of the actor's model, or null.
  static engine::Transform* EffectBone(const Actor* actor, int index);
  // The weapon node trails hang on: the first node of the weapon model whose name contains
  // "joint_Blade_Base"; null without a weapon model.
  static engine::Transform* WeaponTrailNode(const Actor* actor);
  // The contact radius of the model's body; 1 for a model-less actor.
  static float BodyRadius(const Actor* actor);
  // An effect template of the battle's presentation settings, by object name; null when none has it.
  static const engine::SceneObject* FindSettingsTemplate(const std::string& name);
  // The name of the actor's model recipe; empty without one.
  static std::string ModelRecipeName(const Actor* actor);
};

}  // namespace Battle::Effect
