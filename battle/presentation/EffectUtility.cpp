/*
 * Places battle effects on or beside actors and hangs trails on their weapons or bones. For an
 * effect, a location or an actor gives the spot, EffectManager::Generate supplies a holder with
 * the effect inside, and MakeFinally switches the holder on and, unless it loops, arranges its
 * removal. Each Make does nothing without an EffectManager. Trails take a separate path: they are
 * copied straight from the template and handed to a TrailKeeper. The actor lookups answer null, an
 * empty name or a default when a part is missing.
 */
#include "battle/presentation/EffectUtility.h"

#include <string>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
#include "battle/flow/BattleManager.h"
#include "battle/presentation/EffectActorHeadTracker.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/MeshRendererUtility.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/PoolableEffect.h"
#include "battle/presentation/TrailKeeper.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MaterialShaderAutoReference.h"
#include "engine/DelayedDestroy.h"
#include "engine/Templates.h"
#include "foundation/transform/GUtility.h"

namespace Battle::Effect {
namespace {

// Goes with the location range ActorEffectBone00 to ActorEffectBone19; changing one means changing
// the other.
constexpr int kEffectBones = 20;

bool InBones(EffectLocation location) {
  return location >= EffectLocation::ActorEffectBone00 && location <= EffectLocation::ActorEffectBone19;
}

// The distance from ActorEffectBone00 is the index into _effectBones, so the bone locations must
// keep consecutive values in bone order. Callers ask InBones first.
int BoneIndex(EffectLocation location) {
  return static_cast<int>(location) - static_cast<int>(EffectLocation::ActorEffectBone00);
}

engine::Vector3 Uniform(float r) { return {r, r, r}; }

// The effect inside a holder shows at its own size; the holder carries the scale.
void UnitScaleOfEffect(engine::SceneObject* holder) {
  engine::Transform* t = holder->GetTransform();
  if (t->ChildCount() == 0) return;
  engine::Transform* effect = t->GetChild(0);
  if (effect->LocalScale() != engine::Vector3::one) effect->SetLocalScale(engine::Vector3::one);
}

engine::Transform* RootJointOf(const Actor* actor) {
  const ActorModel* model = EffectUtility::ModelOf(actor);
  return model ? model->_jointRoot.Get() : nullptr;
}

}  // namespace

// --- what placement reads of an actor ------------------------------------------------------

const ActorModel* EffectUtility::ModelOf(const Actor* actor) { return actor ? actor->model.get() : nullptr; }

ActorWeapon* EffectUtility::WeaponOf(const Actor* actor) {
  return actor ? actor->GetSceneObject()->GetComponentInChildren<ActorWeapon>(true) : nullptr;
}

// The index is held to the fixed count and to the model's own list, which may be shorter: with 12
// bones listed, index 15 gives null. Negatives are refused before the cast to size_t would turn
// them into huge values.
engine::Transform* EffectUtility::EffectBone(const Actor* actor, int index) {
  const ActorModel* model = ModelOf(actor);
  if (!model || index < 0 || index >= kEffectBones || static_cast<size_t>(index) >= model->_effectBones.size())
    return nullptr;
  return model->_effectBones[static_cast<size_t>(index)].Get();
}

engine::Transform* EffectUtility::WeaponTrailNode(const Actor* actor) {
  ActorWeapon* weapon = WeaponOf(actor);
  if (!weapon || !weapon->model() || !weapon->model()->_model) return nullptr;
  return Utility::GUtility::SearchTransform(weapon->model()->_model->GetTransform(), "joint_Blade_Base", false);
}

// Serves both as a uniform scale and as a distance; without a model the radius is 1, which leaves
// a scale neutral.
float EffectUtility::BodyRadius(const Actor* actor) {
  const ActorModel* model = ModelOf(actor);
  return model ? model->_bodyData.rangeRadius : 1.0f;
}

std::string EffectUtility::ModelRecipeName(const Actor* actor) {
  if (!actor || !actor->Assets() || !actor->Assets()->recipe) return {};
  return actor->Assets()->recipe->Name();
}

const engine::SceneObject* EffectUtility::FindSettingsTemplate(const std::string& name) {
  BattleAssets* assets = BattleResources::GetBattleAssets();
  const Presentation::PerformanceSettings* settings = assets ? assets->performanceSettings.Get() : nullptr;
  if (!settings || name.empty()) return nullptr;
  using Settings = Presentation::PerformanceSettings;
  // The first match wins, in the order of this list and then the charge gauge effect, so a name
  // used twice gives the earlier one.
  for (auto list : {&Settings::poisonEffect, &Settings::stunEffect, &Settings::sleepEffect, &Settings::sleepLoopEffect})
    for (const auto& entry : settings->*list)
      if (entry && entry->Name() == name) return entry.Get();
  if (settings->chargeGaugeCharge && settings->chargeGaugeCharge->Name() == name)
    return settings->chargeGaugeCharge.Get();
  return nullptr;
}

// --- locations -----------------------------------------------------------------------------

engine::Transform* EffectUtility::Parent(EffectLocation location, Actor* actor, Actor* target) {
  if (InBones(location)) return EffectBone(actor, BoneIndex(location));
  switch (location) {
    case EffectLocation::Self:
      return actor ? actor->GetTransform() : nullptr;
    case EffectLocation::Target:
    case EffectLocation::ReactionGauge:
    case EffectLocation::SkillTarget:
      return target ? target->GetTransform() : nullptr;
    case EffectLocation::TargetRootBone:
    case EffectLocation::SkillTargetRootBone:
      return RootJointOf(target);
    case EffectLocation::WeaponTip:
      return WeaponTrailNode(actor);
    // All and SelfToTargetCircle have no node and end here; Calc handles them itself.
    default:
      return nullptr;
  }
}

void EffectUtility::CopyPositionAndRotation(engine::Vector3& position, engine::Quaternion& rotation,
                                            const engine::Transform* node) {
  position = node->Position();
  rotation = node->Rotation();
}

bool EffectUtility::Calc(EffectLocation location, Actor* actor, Actor* target, engine::Vector3& position,
                         engine::Quaternion& rotation, engine::Vector3& offsetPosition) {
  if (engine::Transform* node = Parent(location, actor, target)) {
    CopyPositionAndRotation(position, rotation, node);
    return true;
  }
  // Position and rotation stay as the caller set them. Make passes the origin and identity, so the
  // effect stands at its offset from the world origin.
  if (location == EffectLocation::All) return true;
  if (location == EffectLocation::SelfToTargetCircle && actor && target) {
    engine::Transform* self = actor->GetTransform();
    // The offset is turned into the actor's axes first, and the direction is taken from that
    // point. With from at (0, 1, 0), the target at (0, 0, 5) and a radius of 2, the position
    // becomes (0, 0, 3), then (0, 1, 3) once the height is copied.
    const engine::Vector3 from = self->Position() + self->Rotation() * offsetPosition;
    const engine::Vector3 to = target->GetTransform()->Position();
    rotation = ActorExtension::CalcLookAtRotationXZ(from, to);
    // On the target's body circle, on the side facing the actor, at the actor's offset height.
    position = to + (rotation * engine::Vector3(0, 0, -1)) * BodyRadius(target);
    position.y = from.y;
    // The offset is already part of from; zeroing it keeps Make from adding it a second time. The
    // offset angle still turns the effect afterwards.
    offsetPosition = engine::Vector3::zero;
    return true;
  }
  return false;
}

// --- placements ----------------------------------------------------------------------------

void EffectUtility::Make(const EffectEventArgs& e, ActionScript*, Actor* actor, Actor* target, float playTime) {
  EffectManager* manager = EffectManager::Instance();
  if (!e.template_ || !manager) return;
  engine::SceneObject* holder = nullptr;
  if (e.needParent) {
    engine::Transform* node = Parent(e.location, actor, target);
    holder = manager->Generate(e.template_.Get(), e.scale);
    if (holder) {
      engine::Transform* t = holder->GetTransform();
      // Parenting comes before the offset, so the offset is added to the holder's local position
      // under the node.
      t->SetParent(node, false);
      // Attached effects keep the node's axes: the offset angle is not applied.
      t->SetLocalPosition(t->LocalPosition() + e.offset.position);
    }
  } else {
    engine::Vector3 position = engine::Vector3::zero;
    engine::Quaternion rotation = engine::Quaternion::identity;
    engine::Vector3 offsetPosition = e.offset.position;
    if (Calc(e.location, actor, target, position, rotation, offsetPosition)) {
      // The combined rotation also turns the offset, so this must come before the position is set.
      // For a node turned half round about Y and no offset angle, an offset of (0, 0, 1) lands at
      // (0, 0, -1) from the node.
      rotation = rotation * e.offset.rotation();
      holder = manager->Generate(e.template_.Get(), e.scale);
      if (holder) {
        holder->GetTransform()->SetLocalRotation(rotation);
        holder->GetTransform()->SetLocalPosition(position + rotation * offsetPosition);
      }
    }
  }
  MakeFinally(playTime, holder);
}

void EffectUtility::Make(const engine::SceneObject* effectTemplate, Actor* actor, const engine::Vector3& offsetPosition,
                         engine::Vector3 scale, float playTime, bool isLoop, StatusAilments ailment, bool isHeadPos,
                         bool isRegenerate, bool force0OnYAxis, bool useScaleParam) {
  EffectManager* manager = EffectManager::Instance();
  if (!effectTemplate || !actor || !manager) return;
  // A body effect on an enemy is sized by the enemy's radius instead of the scale passed in: a
  // radius of 1.8 gives (1.8, 1.8, 1.8). Head effects and calls with useScaleParam keep their own
  // scale.
  if (!isHeadPos && !useScaleParam && actor->IsEnemy()) scale = Uniform(BodyRadius(actor));
  engine::SceneObject* holder = manager->Generate(effectTemplate, scale);
  if (!holder) return;
  engine::Transform* t = holder->GetTransform();
  t->SetRotation(engine::Quaternion::identity);
  UnitScaleOfEffect(holder);
  if (isHeadPos) {
    holder->AddComponent<EffectActorHeadTracker>()->Init(actor, offsetPosition, isRegenerate);
  } else {
    t->SetPosition(actor->GetTransform()->Position() + offsetPosition);
  }
  // Comes after the placement above, which would otherwise write the height again.
  if (force0OnYAxis) {
    engine::Vector3 local = t->LocalPosition();
    local.y = 0.0f;
    t->SetLocalPosition(local);
  }
  // MakeFinally sets no end for a loop, so the holder is recorded under its actor and ailment,
  // where RemoveStatusAilmentEffectObject can look for it.
  if (ailment != StatusAilments::None && isLoop) manager->PoolStatusAilmentEffectObject(actor, ailment, holder);
  MakeFinally(playTime, holder, isLoop);
}

void EffectUtility::Make(const engine::SceneObject* effectTemplate, Actor* actor, const engine::Vector3& offsetPosition,
                         std::optional<engine::Quaternion>, float playTime) {
  EffectManager* manager = EffectManager::Instance();
  if (!effectTemplate || !actor || !manager) return;
  engine::Vector3 scale = engine::Vector3::one;
  BattleAssets* assets = BattleResources::GetBattleAssets();
  const Presentation::PerformanceSettings* settings = assets ? assets->performanceSettings.Get() : nullptr;
  // A non-empty key list decides alone, and the enemy radius is then not consulted. With keys A
  // and B and the single value 1.5, recipe A gets 1.5, while B and an unlisted C, enemy or not,
  // stay at 1.
  if (settings && !settings->fixBuffEffectScaleKeyList.empty()) {
    const std::string recipe = ModelRecipeName(actor);
    const auto& keys = settings->fixBuffEffectScaleKeyList;
    const auto& values = settings->fixBuffEffectScaleValueList;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] != recipe) continue;
      // A key without its value keeps the unit scale.
      if (i < values.size()) scale = Uniform(values[i]);
      break;
    }
  } else if (actor->IsEnemy()) {
    scale = Uniform(BodyRadius(actor));
  }
  engine::SceneObject* holder = manager->Generate(effectTemplate, scale);
  if (!holder) return;
  holder->GetTransform()->SetRotation(engine::Quaternion::identity);
  holder->GetTransform()->SetPosition(actor->GetTransform()->Position() + offsetPosition);
  UnitScaleOfEffect(holder);
  MakeFinally(playTime, holder);
}

// The common end of each Make; a null holder is accepted, so callers need not test it. A loop
// ignores playTime. Otherwise, with a playTime of 2, a pooled effect is told to return after 2
// seconds and the holder goes after 3; an effect that is not pooled goes with its holder after 2.
void EffectUtility::MakeFinally(float playTime, engine::SceneObject* holder, bool isLoop) {
  if (!holder) return;
  holder->AddComponent<foundation::MaterialShaderAutoReference>()->refreshOnUpdate = true;
  MeshRendererUtility::Optimize(MeshRendererUtility::OptimizeType::NoShadow, holder);
  holder->SetActive(true);
  if (isLoop) return;
  engine::Transform* t = holder->GetTransform();
  if (t->ChildCount() > 0)
    if (auto* pooled = t->GetChild(0)->GetSceneObject()->GetComponent<PoolableEffect>()) {
      pooled->ReturnToPool(playTime);
      // The holder outlives its pooled effect by a second, so the effect is back before it goes.
      playTime += 1.0f;
    }
  engine::Ref<engine::SceneObject> kept(holder);
  // The battle's manager runs the delay when there is one; the effect manager stands in, so
  // effects shown without a battle are still removed.
  if (BattleManager* battle = BattleManager::Get()) battle->StartRoutine(BattleManager::DelayDestroy(kept, playTime));
  else if (EffectManager* manager = EffectManager::Instance())
    manager->StartRoutine(BattleManager::DelayDestroy(kept, playTime));
}

// --- trails --------------------------------------------------------------------------------

engine::Transform* EffectUtility::TrailParent(EffectLocation location, Actor* actor) {
  if (InBones(location)) return EffectBone(actor, BoneIndex(location));
  // Unlike Parent, any location that is not a bone means the weapon's blade joint, so Self and
  // Target give the same node here.
  return WeaponTrailNode(actor);
}

// The copy has neither holder nor pool and does not pass through MakeFinally; its finish time goes
// to the TrailKeeper, together with the actor and script.
void EffectUtility::ActivateTrail(Actor* actor, const EffectEventArgs& e, ActionScript* script, float finishTime) {
  if (!e.template_ || !actor) return;
  const engine::Quaternion rotation = e.offset.rotation();
  engine::SceneObject* trail = engine::Instantiate(e.template_.Get(), engine::Vector3::zero, rotation);
  if (!trail) return;
  MeshRendererUtility::Optimize(MeshRendererUtility::OptimizeType::NoShadow, trail);
  engine::Transform* t = trail->GetTransform();
  t->SetParent(TrailParent(e.location, actor), false);
  // Unlike an effect attached by Make, a trail does apply the offset angle, to its position as
  // well: 90 degrees about Y turns an offset of (0, 0, 1) into (1, 0, 0) in the joint's axes.
  t->SetLocalPosition(rotation * e.offset.position);
  t->SetLocalRotation(rotation);
  trail->AddComponent<TrailKeeper>()->Initialize(actor, script, finishTime);
}

}  // namespace Battle::Effect
