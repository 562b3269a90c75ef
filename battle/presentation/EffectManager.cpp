#include "battle/presentation/EffectManager.h"

#include <algorithm>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleManager.h"
#include "battle/presentation/PoolableEffect.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Battle::Effect {

void EffectManager::Awake() {
  engine::SceneObject* pool = engine::SceneObject::Create("PoolEffectParent");
  poolEffectParent_ = pool->AddComponent<PoolEffectParent>();
  pool->GetTransform()->SetLocalPosition({-1000.0f, -1000.0f, -1000.0f});
  Create(false, GetSceneObject());
  onUnlock_ = {};
  app::ServiceSlot<Presentation::IEffectManager>::Set(this, this);
}

void EffectManager::OnDestroy() {
  if (app::ServiceSlot<Presentation::IEffectManager>::Get() == this)
    app::ServiceSlot<Presentation::IEffectManager>::Clear();
  if (Instance() == this) Release();
}

void EffectManager::SetLocked(bool value) {
  if (_locked == value) return;
  _locked = value;
  if (!value) onUnlock_.Invoke();
}

engine::SceneObject* EffectManager::Generate(const engine::SceneObject* effectTemplate, const engine::Vector3& scale) {
  if (!effectTemplate || !poolEffectParent_) return nullptr;
  engine::SceneObject* holder = engine::SceneObject::Create("effectParent");
  poolEffectParent_->Generate(effectTemplate, engine::Vector3::zero, engine::Quaternion::identity,
                              holder->GetTransform());
  holder->GetTransform()->SetLocalScale(scale);
  return holder;
}

void EffectManager::AddPoolEffect(engine::Object* effectTemplate) {
  auto* source = dynamic_cast<engine::SceneObject*>(effectTemplate);
  if (!source || !poolEffectParent_) return;
  engine::SceneObject* copy = poolEffectParent_->AddPoolEffect(source, engine::Vector3::zero,
                                                               engine::Quaternion::identity,
                                                               GetSceneObject()->GetTransform()->Parent());
  if (!copy) return;
  if (auto* poolable = copy->GetComponent<PoolableEffect>()) poolable->ReturnToPool();
}

EffectManager::ActorEffects* EffectManager::Find(Actor* actor) {
  for (ActorEffects& entry : statusAilmentEffectObjects_)
    if (entry.key == actor) return &entry;
  return nullptr;
}

const EffectManager::ActorEffects* EffectManager::Find(Actor* actor) const {
  return const_cast<EffectManager*>(this)->Find(actor);
}

void EffectManager::PoolStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, engine::SceneObject* holder) {
  if (!actor || !holder) return;
  ActorEffects* entry = Find(actor);
  if (!entry) entry = &statusAilmentEffectObjects_.emplace_back(ActorEffects{actor, {}});
  auto recorded = std::find_if(entry->holders.begin(), entry->holders.end(),
                               [ailment](const auto& held) { return held.first == ailment; });
  if (recorded == entry->holders.end()) {
    entry->holders.emplace_back(ailment, holder);
    return;
  }
  // A second loop for the same ailment could never be taken down again: it goes now.
  if (recorded->second.Get() != holder) engine::Destroy(holder);
}

void EffectManager::DestroyLater(engine::SceneObject* holder, float delay) {
  if (!holder) return;
  StartRoutine(BattleManager::DelayDestroy(engine::Ref<engine::SceneObject>(holder), delay));
}

void EffectManager::RemoveStatusAilmentEffectObject(Actor* actor, float delay) {
  auto entry = std::find_if(statusAilmentEffectObjects_.begin(), statusAilmentEffectObjects_.end(),
                            [actor](const ActorEffects& e) { return e.key == actor; });
  if (entry == statusAilmentEffectObjects_.end()) return;
  // Inactive holders go too: once the actor is forgotten nothing else would ever destroy them.
  for (auto& held : entry->holders) DestroyLater(held.second.Get(), delay);
  statusAilmentEffectObjects_.erase(entry);
}

void EffectManager::RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay) {
  ActorEffects* entry = Find(actor);
  if (!entry) return;
  auto recorded = std::find_if(entry->holders.begin(), entry->holders.end(),
                               [ailment](const auto& held) { return held.first == ailment; });
  if (recorded == entry->holders.end()) return;
  DestroyLater(recorded->second.Get(), delay);
  entry->holders.erase(recorded);
}

void EffectManager::RemoveStatusAilmentFromAll() {
  for (ActorEffects& entry : statusAilmentEffectObjects_)
    for (auto& held : entry.holders)
      if (held.second) engine::Destroy(held.second.Get());
  // Forgotten too, so no actor still counts as showing an effect that is gone.
  statusAilmentEffectObjects_.clear();
}

bool EffectManager::IsShowingStatusAilmentEffect(Actor* actor) const { return Find(actor) != nullptr; }

bool EffectManager::HasStatusAilmentEffectObjects(Actor* actor) const {
  const ActorEffects* entry = Find(actor);
  return entry && !entry->holders.empty();
}

ENGINE_REGISTER_TYPE(EffectManager);

}  // namespace Battle::Effect
