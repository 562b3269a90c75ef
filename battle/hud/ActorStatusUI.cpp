/*
 * Binds HUD panels to an actor and keeps their icons, gauges, frames and selection look in step
 * with it. Derived initialisers run the base one first, then move their own listeners from the
 * previous actor to the new one. Status events add and remove icons held in two maps keyed by
 * schedule, with a parallel list from which the detail panel and the detail window are filled.
 * Simple panels poll the burst state in Update. Character panels learn of selection from the
 * manager's selected character, enemy panels from the characters' change-target events.
 */
#include "battle/hud/ActorStatusUI.h"

#include <algorithm>

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialAction.h"
#include "battle/hud/ActorDetailWindow.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/SkillIcons.h"
#include "battle/hud/WindowManager.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/LoadWaitAction.h"
#include "battle/turn/TurnSequence.h"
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

engine::Vector3 ActorStatusUI::statusParentPosition() const {
  return statusParent ? statusParent->LocalPosition() : engine::Vector3::zero;
}

void ActorStatusUI::SetStatusParentPosition(const engine::Vector3& position) {
  if (statusParent) statusParent->SetLocalPosition(position);
}

bool ActorStatusUI::burstGaugeActive() const { return burstGaugeUI && burstGaugeUI->GetSceneObject()->ActiveSelf(); }

void ActorStatusUI::SetBurstGaugeActive(bool active) {
  if (burstGaugeUI) burstGaugeUI->GetSceneObject()->SetActive(active);
}

engine::Vector3 ActorStatusUI::burstGaugePosition() const {
  return burstGaugeUI ? burstGaugeUI->GetTransform()->LocalPosition() : engine::Vector3::zero;
}

// Works on preTarget and not on target(), which already names the new actor when Initialize calls
// this.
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
  Actor* actor = target();
  if (actor && attackElementIcon) attackElementIcon->SetSprite(AttackTypeSprite(*actor));
  if (actor && elementIcon) elementIcon->SetSprite(ElementTypeSprite(*actor));
  Detach();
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
  // Stored only after Detach has run, since Detach needs the old value to find the actor whose
  // listeners must go.
  preTarget = actor;
  if (statusParent) {
    engine::Transform* parent = statusParent.Get();
    // Counting down keeps the remaining indexes valid whether or not a destroyed child leaves its
    // parent at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) engine::Destroy(parent->GetChild(i)->GetSceneObject());
  }
  // The icons these refer to have just been destroyed. The actor's present alterations are not
  // read here, so a newly bound panel stays without icons until an event or CopyStatusIcons adds
  // them.
  statusAilmentIcons.clear();
  parameterIcons.clear();
  statusIcons_.clear();
  if (hpGauge && actor) hpGauge->Initialize(actor->status(), true);
  if (burstGaugeUI) burstGaugeUI->Initialize(actor, -1);
}

void ActorDetailStatusUI::Initialize() {
  ActorStatusUI::Initialize();
  Actor* actor = target();
  if (!actor) return;
  if (textLevel) textLevel->SetText(HudLabel("s_lvd") + std::to_string(actor->Level()));
  if (textName) textName->SetText(actor->Name());
}

void ActorDetailStatusUI::DisplayBattleMode(bool isBattleMode) {
  SetBattleMode(isBattleMode);
  if (statusFrame) statusFrame->SetActive(isBattleMode);
  if (statusFrameImg) statusFrameImg->SetActive(isBattleMode);
}

void CharacterDetailStatusUI::Initialize() {
  ActorDetailStatusUI::Initialize();
  if (actorSkills) actorSkills->Initialize(target(), -1);
  if (burstSkillButton) burstSkillButton->Initialize(target(), 0);
}

namespace {
// A missing actor or a missing SpecialAction gives 0, which the enemy panels treat as having no
// burst gauge to show.
float BurstHpRate(Actor* actor) {
  auto* special = actor ? actor->GetComponent<SpecialAction>() : nullptr;
  return special ? special->burstHpRate() : 0.0F;
}
}  // namespace

void EnemyDetailStatusUI::Initialize() {
  ActorDetailStatusUI::Initialize();
  SetBurstGaugeActive(BurstHpRate(target()) > 0);
}

void ActorStatusUI::OnAddStatusAilment(const StatusAilmentEffectInfo& info) {
  const auto bits = static_cast<uint32_t>(info.status);
  // Flags are tried from the lowest up, and stopping at bit 30 keeps 1 << bit a positive int. They
  // all share one schedule, which is the map key, so the first flag to get an icon takes the
  // entry: status 6 tries 2 first, and the call for 4 then returns early if 2 got its icon.
  for (int bit = 0; bit < 31; ++bit)
    if (bits & (1U << bit)) AddStatusIcon(info.effect, static_cast<StatusAilments>(1 << bit), info.schedule.get());
}

void ActorStatusUI::OnRemoveStatusAilment(const StatusAilmentEffectInfo& info) {
  // The flags themselves are not needed for removal, as the icon is found by its schedule.
  if (info.status != StatusAilments::None) RemoveStatusIcon(info.effect, info.schedule.get());
}

void ActorStatusUI::OnAddParameterEffect(const ParameterEffectInfo& info) {
  // The next call reduces the type to buff or not buff, so All has to be dropped here or it would
  // be shown as a debuff.
  if (info.effectType == ParameterEffectType::All || !info.effect) return;
  AddStatusIcon(info.parameter, info.effectType == ParameterEffectType::Buff, info.effect, info.schedule);
}

void ActorStatusUI::OnRemoveParameterEffect(const ParameterEffectInfo& info) {
  if (info.effect) RemoveParameterIcon(info.effect, info.schedule);
}

void ActorStatusUI::AddStatusIcon(const void* effect, StatusAilments ailment, const void* schedule) {
  // The schedule identifies an alteration: one effect running under two schedules gets two icons,
  // while a repeated add for the same schedule does nothing. If no icon can be created, nothing is
  // recorded, so a later add can try again.
  if (statusAilmentIcons.contains(schedule)) return;
  StatusIcon* icon = StatusIcon::CreateIcon(effect, ailment, statusIconTemplate.Get(), statusParent.Get());
  if (!icon) return;
  statusAilmentIcons[schedule] = icon;
  statusIcons_.push_back({icon->sprite(), StatusIconType::StatusAilment, static_cast<int32_t>(ailment), effect, schedule, false});
}

void ActorStatusUI::AddStatusIcon(ActorParameterType parameter, bool buff, const void* effect, const void* schedule) {
  // Parameter icons have a map of their own, so a schedule already used by an ailment does not
  // block one here.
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
  // The map is searched by schedule alone, but the list entry must match the effect as well.
  // Callers have to pass the effect used when adding, or the entry outlives its icon and is still
  // copied to the detail views.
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
  // Erased last because the iterator is still needed to reach the icon's object.
  parameterIcons.erase(it);
}

void ActorStatusUI::CopyStatusIcons(const ActorStatusUI& other) {
  // Adding an icon appends to this panel's own list, so the loop runs over a copy and stays valid
  // even when both panels are the same. Icons already here are kept and known schedules are
  // skipped; nothing is cleared first.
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
  if (actorIcon) actorIcon->Initialize(actor, -1);
  if (cursor) {
    cursor->SetActive(false);
    auto* rect = dynamic_cast<engine::RectTransform*>(cursor->GetTransform());
    const float height = rect ? rect->GetRect().height : 0.0F;
    // Character panels rise when chosen, enemy panels drop.
    offsetY_ = height * IconOffsetY * (actor && actor->IsCharacter() ? 1.0F : -1.0F);
  }
  // A separate record of the bound actor is needed because the base initialiser has already moved
  // preTarget to the new one.
  if (Actor* previous = deadTarget.Get(); previous && previous->events())
    previous->events()->onDeadFinish().Remove(this, &ActorSimpleStatusUI::OnDeadFinish);
  if (actor && actor->events()) {
    actor->events()->onDeadFinish().Remove(this, &ActorSimpleStatusUI::OnDeadFinish);
    actor->events()->onDeadFinish().Add(this, &ActorSimpleStatusUI::OnDeadFinish);
  }
  deadTarget = actor;
  if (statusParent) statusParentFirstPosY = statusParent->LocalPosition().y;
  if (iconFrame) iconFrame->SetColor(InvisibleColor);
  // The first value read after a binding counts as a change.
  burstWatched_ = false;
  // These lookups belong to the previous actor. Clearing them makes ReadBurstMode fetch the new
  // actor's status or gauge.
  watchedStatus_ = nullptr;
  gaugeSource_ = nullptr;
  gauge_ = nullptr;
}

// Enemies are in burst while their special state is Activation, characters while their burst gauge
// says so. A missing status or gauge counts as not in burst.
bool ActorSimpleStatusUI::ReadBurstMode() {
  Actor* actor = target();
  if (!actor) return false;
  if (!actor->IsCharacter()) {
    // Looked up once per binding: this runs every frame for every panel.
    if (watchedStatus_.Get() == nullptr) watchedStatus_ = actor->status();
    ActorStatus* status = watchedStatus_.Get();
    return status && status->specialState() == SpecialState::Activation;
  }
  const IBurstGauge* source = actor->BurstGauge();
  // The cast is repeated only when the actor hands out a different gauge object, which spares a
  // dynamic_cast on each frame.
  if (source != gaugeSource_) {
    gaugeSource_ = source;
    gauge_ = dynamic_cast<const Burst::BurstGauge*>(source);
  }
  return gauge_ && gauge_->IsBurst();
}

void ActorSimpleStatusUI::Update() {
  if (!target()) return;
  const bool burst = ReadBurstMode();
  // SetIsBurstMode ignores an unchanged value, so the stored one is flipped beforehand. If the
  // first reading is false, the field becomes true, the setter sees a change to false, and the
  // normal or selected look is drawn.
  if (!burstWatched_ || burst != isBurstMode_) {
    burstWatched_ = true;
    isBurstMode_ = !burst;  // forces the setter to act on the first reading
    SetIsBurstMode(burst);
  }
}

void ActorSimpleStatusUI::SetIsBurstMode(bool value) {
  if (value == isBurstMode_) return;
  // Must be set before the redraw, because ChangeIconBack reads it to choose the frame.
  isBurstMode_ = value;
  if (value)
    ChangeIconBack(IconBackType::Burst);
  else
    ChangeIconBack(IsSelected() ? IconBackType::Select : IconBackType::Normal);
}

void ActorSimpleStatusUI::SetIsDead(bool value) {
  if (actorIcon) actorIcon->SetIsDead(value);
  // Only death redraws the background; passing false restores the portrait and leaves the
  // background as it was.
  if (value) ChangeIconBack(IconBackType::Dead);
}

void ActorSimpleStatusUI::ChangeIconBack(IconBackType type) {
  // Recorded before the switch, so the type becomes Select even for an enemy panel on which that
  // case draws nothing.
  iconBackType_ = type;
  Actor* actor = target();
  const auto setBack = [this](engine::Sprite* sprite) {
    if (iconBack) iconBack->SetSprite(sprite);
  };
  const auto setFrame = [this](engine::Sprite* sprite, const engine::Color& color) {
    if (!iconFrame) return;
    iconFrame->SetSprite(sprite);
    iconFrame->SetColor(color);
  };
  switch (type) {
    case IconBackType::Normal:
    case IconBackType::Dead: {
      // An unselected panel in burst mode keeps its glowing frame over the normal background until
      // its actor is dead. In the other cases the frame is hidden through its colour, not by
      // deactivating the object.
      const bool glowing = isBurstMode_ && actor && !actor->IsDead();
      setBack(normalBack.Get());
      setFrame(burstFrame.Get(), glowing ? engine::Color(1, 1, 1, 1) : InvisibleColor);
      break;
    }
    case IconBackType::Burst:
      setBack(burstBack.Get());
      setFrame(burstFrame.Get(), engine::Color(1, 1, 1, 1));
      break;
    case IconBackType::Select:
      if (!actor || !actor->IsCharacter()) break;  // enemy panels keep their look
      setBack(selectBack.Get());
      setFrame(isBurstMode_ ? burstFrame.Get() : selectFrame.Get(), engine::Color(1, 1, 1, 1));
      break;
  }
}

void ActorSimpleStatusUI::OpenDetailWindow() {
  Actor* actor = target();
  if (!actor) return;
  std::vector<StatusAlterationInfo> list;
  list.reserve(statusIcons().size());
  for (const StatusIconInfo& icon : statusIcons()) {
    // The buff flag counts only for parameter effects. An ailment is stored with buff set to false
    // and would turn up as a debuff if its type were not tested first.
    const StatusType type = icon.type == StatusIconType::StatusAilment ? StatusType::StatusAilments
                            : icon.buff                                 ? StatusType::Buff
                                                                        : StatusType::Debuff;
    list.emplace_back(actor, icon.sprite.Get(), type, icon.value, icon.effect, icon.schedule);
  }
  ActorDetailWindow* window = WindowManager::GetWindow<ActorDetailWindow>();
  if (!window) return;
  // The window is refilled before it opens, so it does not appear with the rows of the actor shown
  // last.
  window->ResetUI(actor, list);
  window->Open();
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
  // The position is set outright and not added to, so selecting twice does not raise the panel
  // twice.
  if (root) root->SetLocalPosition(engine::Vector3(0, selected ? offsetY_ : 0.0F, 0));
}

void ActorSimpleStatusUI::OnChangeTarget(Actor* actor) {
  // A null actor never matches, so it deselects the panel.
  const bool selected = actor && target() == actor;
  Select(selected);
  if (selected && actorDetailStatusUI) {
    // The detail panel is switched to the actor before the copy, because an Initialize running
    // afterwards would destroy the copied icons.
    actorDetailStatusUI->ChangeDetailTarget(actor);
    actorDetailStatusUI->CopyStatusIcons(*this);
  }
  if (selected)
    ChangeIconBack(isBurstMode_ ? IconBackType::Burst : IconBackType::Select);
  else
    ChangeIconBack(IconBackType::Normal);
}

void ActorSimpleStatusUI::DisplayBattleMode(bool isBattleMode) {
  ActorStatusUI::DisplayBattleMode(isBattleMode);
  if (iconMask) iconMask->GetSceneObject()->SetActive(isBattleMode);
  if (hitRect) hitRect->SetRaycastTarget(isBattleMode);
  // Only y is replaced below, so x and z keep their current values.
  engine::Vector3 position = statusParent ? statusParent->LocalPosition() : engine::Vector3::zero;
  if (isBattleMode) {
    position.y = statusParentFirstPosY;
    // Leaving battle mode dropped the cursor and the raised position, so the selected panel gets
    // them back here.
    if (IsSelected()) Select(true);
  } else {
    Select(false);
    // The offset is added to the remembered height and not to the current one, so repeated calls
    // do not shift the icons further. With a first height of 35 and an offset of -20 they stay at
    // 15.
    position.y = statusParentFirstPosY + statusParentOffsetY;
  }
  if (statusParent) statusParent->SetLocalPosition(position);
}

void CharacterSimpleStatusUI::DetachReborn() {
  if (Actor* previous = rebornTarget.Get(); previous && previous->events())
    previous->events()->onReborn().Remove(this, &CharacterSimpleStatusUI::OnReborn);
}

void CharacterSimpleStatusUI::Initialize() {
  ActorSimpleStatusUI::Initialize();
  Actor* actor = target();
  if (actorSimpleSkills) actorSimpleSkills->Initialize(actor, -1);
  DetachReborn();
  if (actor && actor->events()) {
    actor->events()->onReborn().Remove(this, &CharacterSimpleStatusUI::OnReborn);
    actor->events()->onReborn().Add(this, &CharacterSimpleStatusUI::OnReborn);
  }
  rebornTarget = actor;
  statusParentOffsetY = -20;
  // The old subscription ends before the manager is looked up, so without a manager the panel is
  // left with none instead of a stale one.
  selection.Dispose();
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  engine::Ref<CharacterSimpleStatusUI> self(this);
  // The panel is tested on each notification because the stream may outlive it. A null selection
  // is ignored, which leaves the last look in place.
  selection = manager->observableSelectedCharacter().Subscribe([self](Actor* selected) {
    if (self && selected) self->OnChangeTarget(selected);
  });
  selection.AddTo(this);
}

// The dead look covers the skill icons as well as the portrait and background.
void CharacterSimpleStatusUI::OnDeadFinish() {
  SetIsDead(true);
  if (actorSimpleSkills) actorSimpleSkills->SetIsDead(true);
}

// The look is not changed back: the next selection or burst change redraws it.
void CharacterSimpleStatusUI::OnReborn() {
  if (actorIcon) actorIcon->SetIsDead(false);
  if (actorSimpleSkills) actorSimpleSkills->SetIsDead(false);
}

void CharacterSimpleStatusUI::DisplayBattleMode(bool isBattleMode) {
  ActorSimpleStatusUI::DisplayBattleMode(isBattleMode);
  if (actorSimpleSkills) actorSimpleSkills->VisibleIcons(isBattleMode);
}

void CharacterSimpleStatusUI::SelectActorSkill(int32_t index, bool on) {
  if (!actorSimpleSkills) return;
  if (ActorSimpleSkillIcon* icon = actorSimpleSkills->Item(index)) icon->SetIsOn(on);
}

void CharacterSimpleStatusUI::OnDestroy() {
  DetachReborn();
  selection.Dispose();
  ActorSimpleStatusUI::OnDestroy();
}

// Compares with the manager's current selection instead of a stored flag, so the answer holds even
// before the panel has been notified of a change.
bool CharacterSimpleStatusUI::IsSelected() const {
  ActorManager* manager = ActorManager::Instance();
  return manager && target() && manager->SelectedCharacter() == target();
}

void CharacterSimpleStatusUI::OnClickEvent() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager || !target()) return;
  // The comparison has to come before the selection is set; afterwards both would be the same
  // actor and the sound would not play.
  ActorSimpleStatusUI::OnClickEvent(target() != manager->SelectedCharacter());
  manager->SetSelectedCharacter(target());
}

void EnemySimpleStatusUI::DetachCharacters() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  for (Actor* character : manager->Characters()) {
    if (!character || !character->events()) continue;
    // Removal names the same object and method pairs that Initialize adds, including the cast to
    // the base panel for the inherited handler.
    character->events()->onChangeTarget().Remove(static_cast<ActorSimpleStatusUI*>(this), &ActorSimpleStatusUI::OnChangeTarget);
    character->events()->onChangeTarget().Remove(this, &EnemySimpleStatusUI::UpdateAttakedNumber);
  }
}

void EnemySimpleStatusUI::Initialize() {
  ActorSimpleStatusUI::Initialize();
  // Clearing the listeners first keeps a second binding from registering this panel twice with a
  // character.
  DetachCharacters();
  if (ActorManager* manager = ActorManager::Instance()) {
    for (Actor* character : manager->Characters()) {
      if (!character || !character->events()) continue;
      character->events()->onChangeTarget().Add(static_cast<ActorSimpleStatusUI*>(this), &ActorSimpleStatusUI::OnChangeTarget);
      character->events()->onChangeTarget().Add(this, &EnemySimpleStatusUI::UpdateAttakedNumber);
    }
  }
  const bool burstGauge = BurstHpRate(target()) > 0;
  SetBurstGaugeActive(burstGauge);
  // An enemy without a burst gauge leaves that place free, so the charge gauge moves into it.
  if (!burstGauge && chargeGauge && burstGaugeUI) chargeGauge->GetTransform()->SetLocalPosition(burstGaugePosition());
  // A starting number until a target change recomputes it: the panel's index, capped at 2, so
  // index 4 shows number 2.
  SetAttackedNumber(std::min(index(), 2));
  if (chargeGauge) {
    Actor* enemy = target();
    chargeGauge->Initialize(enemy ? enemy->GetSceneObject()->GetComponent<SpecialCharger>() : nullptr);
  }
  // Comes after the base initialiser, which records the icon height that this call offsets.
  DisplayBattleMode(false);
}

void EnemySimpleStatusUI::OnDestroy() {
  DetachCharacters();
  ActorSimpleStatusUI::OnDestroy();
}

// An enemy panel counts as selected while the selected character is aiming at its enemy.
bool EnemySimpleStatusUI::IsSelected() const {
  ActorManager* manager = ActorManager::Instance();
  Actor* selected = manager ? manager->SelectedCharacter() : nullptr;
  return selected && target() && selected->Target() == target();
}

void EnemySimpleStatusUI::OnClickEvent() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager || !target()) return;
  Actor* selected = manager->SelectedCharacter();
  // Decided before the loop below retargets the characters, because after it the selected one
  // would already be aiming here.
  ActorSimpleStatusUI::OnClickEvent(!selected || selected->Target() != target());
  // A tap redirects all the characters, not just the selected one.
  for (Actor* character : manager->Characters())
    if (character) character->SetTarget(target(), false);
  // The link supports aim again at the new target.
  if (LinkSupportManager* links = LinkSupportManager::Instance())
    for (int32_t i = 0; i < links->skillCount(); ++i) links->SetAttackSkillTarget(i);
}

// A defeated enemy's whole panel disappears, so no dead look is drawn for it.
void EnemySimpleStatusUI::OnDeadFinish() { GetSceneObject()->SetActive(false); }

// Takes the enemy just targeted. Its own panel gets 0; the others are numbered from 1 in UI order,
// leaving out the targeted enemy and the dead. With A, B and C alive and B targeted, B gets 0, A 1
// and C 2; if A is dead, C gets 1. An enemy not found in that order also ends with 0.
void EnemySimpleStatusUI::UpdateAttakedNumber(Actor* actor) {
  TurnManager* turns = TurnManager::Instance();
  if (!turns || !turns->hasCurrent()) return;
  // While summoned enemies are brought in mid-turn, the order waits for them.
  const TurnSequence& sequence = *turns->current();
  const auto order = static_cast<int32_t>(sequence.order());
  // An order of -1 and BeginTurn go on to the numbering even during a load wait; any other order
  // returns and leaves the shown number as it is.
  if (order != -1 && sequence.order() != TurnActionOrder::BeginTurn && dynamic_cast<LoadWaitAction*>(sequence.current()))
    return;
  // A target that is null or a character says nothing about the enemies' order, so the numbers
  // stay.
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
  // Valid numbers run from 0 to one below the sprite count, so three sprites cover 0 to 2. Without
  // resources the sprite is cleared as well, but no error is logged.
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
