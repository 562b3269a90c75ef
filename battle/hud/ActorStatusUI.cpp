#include "battle/hud/ActorStatusUI.h"

#include <algorithm>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

void ActorStatusUI::DisplayBattleMode(bool isBattleMode) {
  battleMode_ = isBattleMode;
  if (attackElementIcon) attackElementIcon->GetSceneObject()->SetActive(isBattleMode);
  if (elementIcon) elementIcon->GetSceneObject()->SetActive(isBattleMode);
}

void ActorStatusUI::Detach() {
  Actor* previous = preTarget.Get();
  if (!previous || !previous->events()) return;
  ActorEvents* events = previous->events();
  events->onAddStatusAilment().Remove(this, &ActorStatusUI::OnAddStatusAilment);
  events->onRemoveStatusAilment().Remove(this, &ActorStatusUI::OnRemoveStatusAilment);
  events->onAddParameterEffect().Remove(this, &ActorStatusUI::OnAddParameterEffect);
  events->onRemoveParameterEffect().Remove(this, &ActorStatusUI::OnRemoveParameterEffect);
}

void ActorStatusUI::Initialize() {
  Detach();
  Actor* actor = target();
  if (actor && actor->events()) {
    ActorEvents* events = actor->events();
    // Removing first keeps a repeated binding to the same actor from doubling the listeners.
    events->onAddStatusAilment().Remove(this, &ActorStatusUI::OnAddStatusAilment);
    events->onRemoveStatusAilment().Remove(this, &ActorStatusUI::OnRemoveStatusAilment);
    events->onAddParameterEffect().Remove(this, &ActorStatusUI::OnAddParameterEffect);
    events->onRemoveParameterEffect().Remove(this, &ActorStatusUI::OnRemoveParameterEffect);
    events->onAddStatusAilment().Add(this, &ActorStatusUI::OnAddStatusAilment);
    events->onRemoveStatusAilment().Add(this, &ActorStatusUI::OnRemoveStatusAilment);
    events->onAddParameterEffect().Add(this, &ActorStatusUI::OnAddParameterEffect);
    events->onRemoveParameterEffect().Add(this, &ActorStatusUI::OnRemoveParameterEffect);
  }
  preTarget = actor;
  if (statusParent) {
    engine::Transform* parent = statusParent.Get();
    for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->GetSceneObject());
  }
  statusAilmentIcons.clear();
  parameterIcons.clear();
  statusIcons_.clear();
  if (hpGauge && actor) hpGauge->Initialize(actor->status(), true);
}

void ActorStatusUI::OnAddStatusAilment(const StatusAilmentEffectInfo& info) {
  const auto bits = static_cast<uint32_t>(info.status);
  for (int bit = 0; bit < 31; ++bit)
    if (bits & (1U << bit)) AddStatusIcon(info.effect, static_cast<StatusAilments>(1 << bit), info.schedule.get());
}

void ActorStatusUI::OnRemoveStatusAilment(const StatusAilmentEffectInfo& info) {
  if (info.status != StatusAilments::None) RemoveStatusIcon(info.effect, info.schedule.get());
}

void ActorStatusUI::OnAddParameterEffect(const ParameterEffectInfo& info) {
  if (info.effectType == ParameterEffectType::All || !info.effect) return;
  AddStatusIcon(info.parameter, info.effectType == ParameterEffectType::Buff, info.effect, info.schedule);
}

void ActorStatusUI::OnRemoveParameterEffect(const ParameterEffectInfo& info) {
  if (info.effect) RemoveParameterIcon(info.effect, info.schedule);
}

void ActorStatusUI::AddStatusIcon(const void* effect, StatusAilments ailment, const void* schedule) {
  if (statusAilmentIcons.contains(schedule)) return;
  StatusIcon* icon = StatusIcon::CreateIcon(effect, ailment, statusIconTemplate.Get(), statusParent.Get());
  if (!icon) return;
  statusAilmentIcons[schedule] = icon;
  statusIcons_.push_back({icon->sprite(), StatusIconType::StatusAilment, static_cast<int32_t>(ailment), effect, schedule, false});
}

void ActorStatusUI::AddStatusIcon(ActorParameterType parameter, bool buff, const void* effect, const void* schedule) {
  if (parameterIcons.contains(schedule)) return;
  StatusIcon* icon = StatusIcon::CreateIcon(effect, parameter, buff, statusIconTemplate.Get(), statusParent.Get());
  if (!icon) return;
  parameterIcons[schedule] = icon;
  statusIcons_.push_back({icon->sprite(), StatusIconType::ParameterEffect, static_cast<int32_t>(parameter), effect, schedule, buff});
}

void ActorStatusUI::RemoveStatusIcon(const void* effect, const void* schedule) {
  auto it = statusAilmentIcons.find(schedule);
  if (it == statusAilmentIcons.end()) return;
  if (it->second) engine::Destroy(it->second->GetSceneObject());
  statusAilmentIcons.erase(it);
  std::erase_if(statusIcons_, [&](const StatusIconInfo& i) {
    return i.type == StatusIconType::StatusAilment && i.effect == effect && i.schedule == schedule;
  });
}

void ActorStatusUI::RemoveParameterIcon(const void* effect, const void* schedule) {
  auto it = parameterIcons.find(schedule);
  if (it == parameterIcons.end()) return;
  std::erase_if(statusIcons_, [&](const StatusIconInfo& i) {
    return i.type == StatusIconType::ParameterEffect && i.effect == effect && i.schedule == schedule;
  });
  if (it->second) engine::Destroy(it->second->GetSceneObject());
  parameterIcons.erase(it);
}

void ActorStatusUI::CopyStatusIcons(const ActorStatusUI& other) {
  const std::vector<StatusIconInfo> icons = other.statusIcons_;
  for (const StatusIconInfo& i : icons) {
    if (i.type == StatusIconType::ParameterEffect)
      AddStatusIcon(static_cast<ActorParameterType>(i.value), i.buff, i.effect, i.schedule);
    else
      AddStatusIcon(i.effect, static_cast<StatusAilments>(i.value), i.schedule);
  }
}

void CharacterSimpleStatusUI::OnClickEvent() {
  ActorManager* manager = ActorManager::Instance();
  if (manager && target() && target()->IsAlive()) manager->SetSelectedCharacter(target());
}

void EnemySimpleStatusUI::OnClickEvent() {
  if (actorDetailStatusUI && target()) actorDetailStatusUI->Initialize(target(), -1);
}

ENGINE_REGISTER_TYPE(ActorDetailStatusUI);
ENGINE_REGISTER_TYPE(CharacterDetailStatusUI);
ENGINE_REGISTER_TYPE(EnemyDetailStatusUI);
ENGINE_REGISTER_TYPE(CharacterSimpleStatusUI);
ENGINE_REGISTER_TYPE(EnemySimpleStatusUI);

}  // namespace Battle::Hud
