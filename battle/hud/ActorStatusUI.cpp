#include "battle/hud/ActorStatusUI.h"

#include <algorithm>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/hud/IHudServices.h"
#include "battle/resources/BattleResources.h"
#include "battle/turn/TurnManager.h"
#include "engine/Debug.h"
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

void ActorSimpleStatusUI::Initialize() {
  ActorStatusUI::Initialize();
  Actor* actor = target();
  if (cursor) {
    cursor->SetActive(false);
    auto* rect = dynamic_cast<engine::RectTransform*>(cursor->GetTransform());
    const float height = rect ? rect->GetRect().height : 0.0F;
    // Character panels rise when chosen, enemy panels drop.
    offsetY_ = height * IconOffsetY * (actor && actor->IsCharacter() ? 1.0F : -1.0F);
  }
  if (Actor* previous = deadTarget.Get(); previous && previous->events())
    previous->events()->onDeadFinish().Remove(this, &ActorSimpleStatusUI::OnDeadFinish);
  if (actor && actor->events()) {
    actor->events()->onDeadFinish().Remove(this, &ActorSimpleStatusUI::OnDeadFinish);
    actor->events()->onDeadFinish().Add(this, &ActorSimpleStatusUI::OnDeadFinish);
  }
  deadTarget = actor;
  if (statusParent) statusParentFirstPosY = statusParent->LocalPosition().y;
}

void ActorSimpleStatusUI::OnDestroy() {
  if (Actor* previous = deadTarget.Get(); previous && previous->events())
    previous->events()->onDeadFinish().Remove(this, &ActorSimpleStatusUI::OnDeadFinish);
  ActorStatusUI::OnDestroy();
}

void ActorSimpleStatusUI::OnClickEvent(bool changeTarget) {
  if (changeTarget) PlayBattleSE("SE_BTL_ICON_SELECT");
}

void ActorSimpleStatusUI::Select(bool selected) {
  if (cursor) cursor->SetActive(selected);
  if (root) root->SetLocalPosition(engine::Vector3(0, selected ? offsetY_ : 0.0F, 0));
}

void ActorSimpleStatusUI::OnChangeTarget(Actor* actor) {
  const bool selected = actor && target() == actor;
  Select(selected);
  if (selected && actorDetailStatusUI) {
    actorDetailStatusUI->ChangeDetailTarget(actor);
    actorDetailStatusUI->CopyStatusIcons(*this);
  }
}

void ActorSimpleStatusUI::DisplayBattleMode(bool isBattleMode) {
  ActorStatusUI::DisplayBattleMode(isBattleMode);
  if (iconMask) iconMask->GetSceneObject()->SetActive(isBattleMode);
  if (hitRect) hitRect->SetRaycastTarget(isBattleMode);
  engine::Vector3 position = statusParent ? statusParent->LocalPosition() : engine::Vector3::zero;
  if (isBattleMode) {
    position.y = statusParentFirstPosY;
    if (IsSelected()) Select(true);
  } else {
    Select(false);
    position.y = statusParentFirstPosY + statusParentOffsetY;
  }
  if (statusParent) statusParent->SetLocalPosition(position);
}

void CharacterSimpleStatusUI::Initialize() {
  ActorSimpleStatusUI::Initialize();
  statusParentOffsetY = -20;
  selection.Dispose();
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  engine::Ref<CharacterSimpleStatusUI> self(this);
  selection = manager->observableSelectedCharacter().Subscribe([self](Actor* selected) {
    if (self && selected) self->OnChangeTarget(selected);
  });
  selection.AddTo(this);
}

void CharacterSimpleStatusUI::OnDestroy() {
  selection.Dispose();
  ActorSimpleStatusUI::OnDestroy();
}

bool CharacterSimpleStatusUI::IsSelected() const {
  ActorManager* manager = ActorManager::Instance();
  return manager && target() && manager->SelectedCharacter() == target();
}

void CharacterSimpleStatusUI::OnClickEvent() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager || !target()) return;
  ActorSimpleStatusUI::OnClickEvent(target() != manager->SelectedCharacter());
  manager->SetSelectedCharacter(target());
}

void EnemySimpleStatusUI::DetachCharacters() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  for (Actor* character : manager->Characters()) {
    if (!character || !character->events()) continue;
    character->events()->onChangeTarget().Remove(static_cast<ActorSimpleStatusUI*>(this), &ActorSimpleStatusUI::OnChangeTarget);
    character->events()->onChangeTarget().Remove(this, &EnemySimpleStatusUI::UpdateAttakedNumber);
  }
}

void EnemySimpleStatusUI::Initialize() {
  ActorSimpleStatusUI::Initialize();
  DetachCharacters();
  if (ActorManager* manager = ActorManager::Instance()) {
    for (Actor* character : manager->Characters()) {
      if (!character || !character->events()) continue;
      character->events()->onChangeTarget().Add(static_cast<ActorSimpleStatusUI*>(this), &ActorSimpleStatusUI::OnChangeTarget);
      character->events()->onChangeTarget().Add(this, &EnemySimpleStatusUI::UpdateAttakedNumber);
    }
  }
  SetAttackedNumber(std::min(index(), 2));
  if (chargeGauge) {
    Actor* enemy = target();
    chargeGauge->Initialize(enemy ? enemy->GetSceneObject()->GetComponent<SpecialCharger>() : nullptr);
  }
  DisplayBattleMode(false);
}

void EnemySimpleStatusUI::OnDestroy() {
  DetachCharacters();
  ActorSimpleStatusUI::OnDestroy();
}

bool EnemySimpleStatusUI::IsSelected() const {
  ActorManager* manager = ActorManager::Instance();
  Actor* selected = manager ? manager->SelectedCharacter() : nullptr;
  return selected && target() && selected->Target() == target();
}

void EnemySimpleStatusUI::OnClickEvent() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager || !target()) return;
  Actor* selected = manager->SelectedCharacter();
  ActorSimpleStatusUI::OnClickEvent(!selected || selected->Target() != target());
  for (Actor* character : manager->Characters())
    if (character) character->SetTarget(target(), false);
}

void EnemySimpleStatusUI::OnDeadFinish() { GetSceneObject()->SetActive(false); }

void EnemySimpleStatusUI::UpdateAttakedNumber(Actor* actor) {
  TurnManager* turns = TurnManager::Instance();
  if (!turns || !turns->hasCurrent()) return;
  if (!actor || actor->IsCharacter()) return;
  int32_t number = 0;
  if (target() != actor) {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    int32_t position = 0;
    for (Actor* enemy : manager->UIOrderEnemies()) {
      if (!enemy || enemy == actor || enemy->IsDead()) continue;
      ++position;
      if (enemy == target()) {
        number = position;
        break;
      }
    }
  }
  SetAttackedNumber(number);
}

void EnemySimpleStatusUI::SetAttackedNumber(int32_t number) {
  if (!attackedNumber) return;
  BattleResources* resources = BattleResources::Instance();
  engine::Sprite* sprite = nullptr;
  // A number past the sprites provided is a content fault: no sprite rather than a bad read.
  if (resources && number >= 0 && static_cast<size_t>(number) < resources->attackedNumbers.size())
    sprite = resources->attackedNumbers[static_cast<size_t>(number)].Get();
  else if (resources)
    engine::Debug::LogError("attack-order sprite " + std::to_string(number) + " is missing");
  attackedNumber->SetSprite(sprite);
}

ENGINE_REGISTER_TYPE(ActorDetailStatusUI);
ENGINE_REGISTER_TYPE(CharacterDetailStatusUI);
ENGINE_REGISTER_TYPE(EnemyDetailStatusUI);
ENGINE_REGISTER_TYPE(CharacterSimpleStatusUI);
ENGINE_REGISTER_TYPE(EnemySimpleStatusUI);

}  // namespace Battle::Hud
