/*
 * Runs the skill slots of a battle character: full icons that reserve skills, and small icons that
 * show which skills are ready. A row's Initialize binds it to an actor, hides the slots that have
 * no skill and subscribes to each shown skill's cp, so that later changes refresh the slot. A
 * changed toggle travels through the icon's value callback to CharacterTurnAction, while turn
 * events refresh cool times and clear selections. Skill 0 has no slot, so slot i shows skill i + 1
 * throughout. SkillIconCollector picks the sprites that depend on the kind of skill.
 */
#include "battle/hud/SkillIcons.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/TargetSelectWindow.h"
#include "battle/hud/WindowManager.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/resources/ActorAssets.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/turn/TurnManager.h"
#include "data/records/RecordBanker.h"
#include "engine/TypeRegistry.h"

namespace Battle::Hud {

namespace {
// Null for a missing actor, a missing status or an index outside the list, so callers need a
// single test.
SkillStatus* StatusAt(Actor* actor, int32_t index) {
  ActorStatus* status = actor ? actor->status() : nullptr;
  if (!status || index < 0 || static_cast<size_t>(index) >= status->skills().size()) return nullptr;
  return status->skill(index);
}
int32_t SkillStatusCount(Actor* actor) {
  ActorStatus* status = actor ? actor->status() : nullptr;
  return status ? static_cast<int32_t>(status->skills().size()) : 0;
}
// Points at an element of the actor's list and owns nothing, so it must not be kept past a change
// of that list.
const SkillData* SkillAt(Actor* actor, int32_t index) {
  if (!actor || index < 0 || static_cast<size_t>(index) >= actor->Skills().size()) return nullptr;
  return &actor->Skills()[static_cast<size_t>(index)];
}
// The returned pointer shares ownership, so the assets stay alive for as long as the caller holds
// it.
std::shared_ptr<SkillAssets> AssetsAt(Actor* actor, int32_t index) {
  if (!actor || !actor->Assets() || index < 0 || static_cast<size_t>(index) >= actor->Assets()->skills.size()) return {};
  return actor->Assets()->skills[static_cast<size_t>(index)];
}
// A missing actor counts as dead, which lets UpdateInteractable switch the slot off without a null
// test.
bool IsDead(Actor* actor) { return !actor || actor->IsDead(); }
}  // namespace

// --- ActorSkillIcon ----------------------------------------------------------------------------

bool ActorSkillIcon::Alive() const {
  Actor* actor = target();
  return actor && !actor->IsDead();
}

// Needs both a ready skill and a living character: a charged skill of a fallen one is not
// available.
bool ActorSkillIcon::isAvailable() const {
  SkillStatus* status = StatusAt(target(), index());
  return status && status->isAvailable() && Alive();
}

// Categories not listed count as single target, which decides between the two instant sprites in
// SkillIconCollector.
bool ActorSkillIcon::IsTargetAllCategory(SkillCategory category) {
  switch (category) {
    case SkillCategory::AllAttack:
    case SkillCategory::AllHeal:
    case SkillCategory::AllSupport:
    case SkillCategory::AllInterference:
    case SkillCategory::AllStatusAilment: return true;
    default: return false;
  }
}

void ActorSkillIcon::ShowGlow(bool shown) {
  if (addIcon) addIcon->GetSceneObject()->SetActive(shown);
}

void ActorSkillIcon::OnReborn() { ShowGlow(true); }
void ActorSkillIcon::OnDead() { ShowGlow(false); }

void ActorSkillIcon::Unbind() {
  enabledSubscription_.Dispose();
  // Goes by bound_ and not target(), because target() already gives the new character when
  // Initialize calls this.
  Actor* previous = bound_.Get();
  if (!previous) return;
  if (ActorEvents* events = previous->events()) {
    events->onReborn().Remove(this, &ActorSkillIcon::OnReborn);
    events->onDeadFinish().Remove(this, &ActorSkillIcon::OnDead);
  }
  bound_ = nullptr;
}

void ActorSkillIcon::Initialize() {
  SkillUI<Actor*>::Initialize();
  // The earlier character's changes must no longer reach this slot.
  Unbind();
  Actor* actor = target();
  const SkillData* skill = SkillAt(actor, index());
  // An empty slot leaves here with bound_ still null and no new listeners, so there is nothing for
  // the next Unbind to remove.
  if (!actor || !skill) return;
  const bool instant = skill->isInstantSkill();
  const bool targetAll = IsTargetAllCategory(skill->category);
  if (SkillIconCollector* collector = SkillIconCollector::Instance()) {
    SetCoolTimeIconSprite(collector->GetSkillCoolTimeIcon(instant, targetAll));
    SetSealIconSprite(collector->GetSkillSealIcon(instant, targetAll));
  }
  engine::Ref<ActorSkillIcon> self(this);
  if (SkillStatus* status = StatusAt(actor, index())) {
    // The present seal is set directly; the subscription then passes on later changes.
    SetIsSeal(!status->enabled());
    enabledSubscription_ = status->observableEnabled().Subscribe([self](bool enabled) {
      if (self) self->OnChangedSkillEnabled(enabled);
    });
  }
  if (const auto assets = AssetsAt(actor, index())) {
    if (addIcon) addIcon->SetSprite(assets->icon.Get());
    SetIconImage(assets->icon.Get());
  }
  ShowGlow(Alive());
  // The change goes to the turn action first, then to the small status panel, which counts slots
  // instead of skills, so skill 2 is entry 1 there. The glow is off while the skill is selected
  // and comes back on deselection only if the skill is available.
  onValueChanged = [self](bool on) {
    if (!self) return;
    Actor* character = self->target();
    if (auto* turn = character ? character->GetComponent<CharacterTurnAction>() : nullptr)
      turn->ReserveSkill(self->index(), on);
    if (BattleUIManager* manager = BattleUIManager::Instance())
      if (CharacterSimpleStatusUI* panel = manager->GetSelectedStatusUI(character))
        panel->SelectActorSkill(self->index() - 1, on);
    self->ShowGlow(!on && self->isAvailable());
  };
  // The flag passed in is ignored: the glow follows availability as it stands at that moment.
  onInteractableChanged = [self](bool) {
    if (self) self->ShowGlow(self->isAvailable());
  };
  if (ActorEvents* events = actor->events()) {
    // Removing before adding keeps a handler from being registered twice on the same actor.
    events->onReborn().Remove(this, &ActorSkillIcon::OnReborn);
    events->onReborn().Add(this, &ActorSkillIcon::OnReborn);
    events->onDeadFinish().Remove(this, &ActorSkillIcon::OnDead);
    events->onDeadFinish().Add(this, &ActorSkillIcon::OnDead);
  }
  bound_ = actor;
}

void ActorSkillIcon::OpenConfirmWindow(bool buttonPressd) {
  Actor* actor = target();
  const SkillData* skill = SkillAt(actor, index());
  // Covers a missing actor too, since SkillAt returns null for it.
  if (!skill) return;
  if (buttonPressd) {
    const auto* options = data::record::RecordBanker::Instance()->battleOptionRecord();
    // Only a button press consults the options: an instant skill follows its own setting, any
    // other skill the reserve setting. A call with false goes straight on to the window.
    const bool confirms = skill->isInstantSkill() ? options->isConfirmInstantSkill() : options->isConfirmReserveSkill();
    if (confirms) return;  // the tap already shows the window
  }
  const auto assets = AssetsAt(actor, index());
  const auto& recipe = assets ? assets->recipe : nullptr;
  // Only a skill whose target is picked in the UI needs the cancel listener. The former token is
  // removed first, so opening the window again does not leave two listeners for this icon.
  if (recipe && recipe->target && recipe->target->mode == Skill::SkillEffectTargetSelectionMode::UI)
    if (auto* targets = WindowManager::GetWindow<TargetSelectWindow>()) {
      targets->onSelectCancel().Remove(selectCancelToken_);
      engine::Ref<ActorSkillIcon> icon(this);
      selectCancelToken_ = targets->onSelectCancel().Add([icon] {
        if (icon) icon->CancelSelectSkillTarget();
      });
    }
  SkillStatus* status = StatusAt(actor, index());
  // Read once and captured by value, so the accept callback and the last argument of Open both use
  // the availability at opening, not at the answer.
  const bool available = status && status->isAvailable() && Alive();
  auto* window = WindowManager::GetWindow<SkillConfirmWindow>();
  if (!window) return;
  engine::Ref<ActorSkillIcon> self(this);
  window->Open(
      SkillConfirmData{*skill, AssetsAt(actor, index()), buttonPressd},
      [self, available] {
        if (!self) return;
        // Set before the voice plays, because OnClickPlayPersonVoice reads isOn() to choose
        // between the reserve and the cancel line.
        self->SetIsOn(available);
        self->OnClickPlayPersonVoice();
      },
      nullptr,
      [self] {
        if (self) self->SetIsOn(false);
      },
      !available);
}

void ActorSkillIcon::CancelSelectSkillTarget() {
  auto* targets = WindowManager::GetWindow<TargetSelectWindow>();
  if (targets) targets->onSelectCancel().Remove(selectCancelToken_);
  // Cleared after the removal, so a later Remove does not present a spent token.
  selectCancelToken_ = 0;
  // Every close of the window reaches here; after a choice the reservation stands.
  if (targets && targets->closedWithChoice()) return;
  SetIsOn(false);
}

void ActorSkillIcon::OnClickPlayPersonVoice() {
  Actor* actor = target();
  const SkillData* skill = SkillAt(actor, index());
  TurnManager* turns = TurnManager::Instance();
  // Silent during turn processing, for instant skills and for the fallen. IsDead also covers a
  // null actor, so the dereference below is sound.
  if ((turns && turns->isProcessing()) || !skill || skill->isInstantSkill() || IsDead(actor)) return;
  if (IBattleSoundService* sound = IBattleSoundService::Get())
    sound->PlayPersonVoice(*actor, isOn() ? PersonVoiceSituation::AbilityReserve : PersonVoiceSituation::AbilityCancel);
}

// --- ActorSimpleSkillIcon ------------------------------------------------------------------------

void ActorSimpleSkillIcon::Awake() {
  // References that are not set are looked up on this object itself.
  if (!toggle) toggle = GetComponent<engine::Toggle>();
  if (!icon) icon = GetComponent<engine::Image>();
  if (toggle) toggle->SetIsOn(false);
  if (cannotable) cannotable->GetSceneObject()->SetActive(false);
  if (deadIcon) deadIcon->SetActive(false);
}

void ActorSimpleSkillIcon::SetInteractable(bool value) {
  if (toggle) toggle->SetInteractable(value);
  // The overlay is the inverse of the toggle: it shows exactly when the icon cannot be used.
  if (cannotable) cannotable->GetSceneObject()->SetActive(!value);
}

void ActorSimpleSkillIcon::SetIsDead(bool value) {
  if (value == isDead_) return;
  isDead_ = value;
  if (deadIcon) deadIcon->SetActive(value);
}

// --- ActorSkills ---------------------------------------------------------------------------------

ActorSkillIcon* ActorSkills::Item(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= abilitys.size()) return nullptr;
  return abilitys[static_cast<size_t>(index)].Get();
}

int32_t ActorSkills::ActiveSlots() const {
  // The minus one leaves out skill 0. Four skill states and two icons give clamp(3, 0, 2) = 2; no
  // character gives clamp(-1, 0, 2) = 0.
  return std::clamp(SkillStatusCount(target()) - 1, 0, static_cast<int32_t>(abilitys.size()));
}

void ActorSkills::RemoveListeners() {
  // The listeners sit on the actor bound last, which may no longer be target(). The cp
  // subscriptions below are dropped even if no actor was bound.
  if (Actor* previous = bound_.Get(); previous && previous->events()) {
    previous->events()->onDeadFinish().Remove(this, &ActorSkills::OnDeadFinish);
    previous->events()->onReborn().Remove(this, &ActorSkills::OnReborn);
  }
  for (auto& subscription : abilityDisposables) subscription.Dispose();
  abilityDisposables.clear();
  bound_ = nullptr;
}

void ActorSkills::Initialize() {
  RemoveListeners();
  Actor* actor = target();
  if (actor && actor->events()) {
    actor->events()->onDeadFinish().Remove(this, &ActorSkills::OnDeadFinish);
    actor->events()->onDeadFinish().Add(this, &ActorSkills::OnDeadFinish);
    actor->events()->onReborn().Remove(this, &ActorSkills::OnReborn);
    actor->events()->onReborn().Add(this, &ActorSkills::OnReborn);
  }
  bound_ = actor;
  const int32_t statusCount = SkillStatusCount(actor);
  auto* turn = actor ? actor->GetComponent<CharacterTurnAction>() : nullptr;
  engine::Ref<ActorSkills> self(this);
  for (size_t i = 0; i < abilitys.size(); ++i) {
    ActorSkillIcon* icon = abilitys[i].Get();
    if (!icon) continue;
    const auto slot = static_cast<int32_t>(i);
    // With three skill states, slots 0 and 1 are shown (1 < 3, 2 < 3) and slot 2 is hidden, as 3 <
    // 3 fails.
    const bool active = slot + 1 < statusCount;
    icon->GetSceneObject()->SetActive(active);
    if (!active) continue;
    icon->Initialize(actor, slot + 1);
    const auto& reserved = turn ? turn->SkillReserved() : std::array<bool, CharacterTurnAction::kSkillSlots>{};
    // Restores the toggle from the character's own reservations; without a turn action they read
    // as all false. This has to follow the icon's Initialize, since the value callback writes to
    // the icon's current target, and before that call it is the earlier character.
    icon->SetIsOn(static_cast<size_t>(slot + 1) < reserved.size() && reserved[static_cast<size_t>(slot + 1)]);
    // The actor and its status need no test here: without them statusCount is 0 and no slot gets
    // this far.
    const IObservableSkillStatus* observed = actor->status()->observableSkills()[static_cast<size_t>(slot + 1)];
    abilityDisposables.push_back(observed->observableCp().Subscribe([self, slot](int32_t) {
      if (self) self->UpdateInteractable(slot, false);
    }));
    UpdateInteractable(slot, false);
    UpdateCoolTime(slot);
  }
}

void ActorSkills::UpdateInteractable(int32_t abilityIndex, bool forceOff) {
  ActorSkillIcon* icon = Item(abilityIndex);
  if (!icon) return;
  // Tapping depends on life alone, not on charge. It is set first because the selection below
  // survives only if interactable() holds.
  icon->SetInteractable(!IsDead(target()));
  if (forceOff) {
    icon->SetIsOn(false);
    return;
  }
  SkillStatus* status = StatusAt(target(), abilityIndex + 1);
  // Can keep or drop a selection but not make one: a selected skill goes off once its cost is no
  // longer met, and an unselected one stays off.
  icon->SetIsOn(icon->isOn() && icon->interactable() && status && status->satisfyCost());
}

void ActorSkills::UpdateCoolTime(int32_t abilityIndex) {
  ActorSkillIcon* icon = Item(abilityIndex);
  SkillStatus* status = StatusAt(target(), abilityIndex + 1);
  if (!icon || !status) return;
  // Widened: cp comes from outside and may sit far below zero.
  const int64_t remaining = static_cast<int64_t>(status->maxCp()) - status->cp();
  // With a maxCp of 5, cp 2 shows 3 and cp 7 gives -2, shown as 0. At cp -1 the remainder is 6,
  // above maxCp, so 0 is passed here and the overlay is forced on below.
  if (status->isAvailable())
    icon->SetCoolTime(0);
  else
    icon->SetCoolTime(remaining <= status->maxCp() ? static_cast<int32_t>(std::max<int64_t>(remaining, 0)) : 0);
  // A negative cp: the overlay without a number, and no taps.
  if (remaining > status->maxCp()) icon->SetVisibleCoolTime(true);
}

void ActorSkills::OnStartTurn(int32_t, bool) {
  for (int32_t i = 0; i < ActiveSlots(); ++i) UpdateCoolTime(i);
}

void ActorSkills::OnEndTurn(int32_t, bool instant) {
  // An instant end of turn leaves reservations and selections as they are.
  if (instant) return;
  // Clears the reservations of all characters in the manager, skill 0 included, while the loop
  // after it resets only the toggles of this row.
  if (ActorManager* manager = ActorManager::Instance())
    for (Actor* character : manager->Characters()) {
      auto* turn = character ? character->GetComponent<CharacterTurnAction>() : nullptr;
      if (!turn) continue;
      const auto count = static_cast<int32_t>(character->Skills().size());
      for (int32_t index = 0; index < count; ++index) turn->ReserveSkill(index, false);
    }
  for (int32_t i = 0; i < ActiveSlots(); ++i) UpdateInteractable(i, true);
  // Comes last, so the sequence is built with the reservations already cleared.
  if (TurnManager* turns = TurnManager::Instance()) turns->BuildSequence();
}

void ActorSkills::OnDeadFinish() {
  // Runs over the whole icon list, hidden slots included, so it does not depend on the skill
  // count.
  for (auto& icon : abilitys)
    if (icon) icon->SetInteractable(false);
}

void ActorSkills::OnReborn() {
  for (auto& icon : abilitys)
    if (icon) icon->SetInteractable(true);
}

// Turn events belong to the row's lifetime and not to a character, so they are added here instead
// of in Initialize and removed in OnDestroy.
void ActorSkills::Start() {
  if (TurnManager* turns = TurnManager::Instance()) {
    turns->onStartTurn().Remove(this, &ActorSkills::OnStartTurn);
    turns->onStartTurn().Add(this, &ActorSkills::OnStartTurn);
    turns->onEndTurn().Remove(this, &ActorSkills::OnEndTurn);
    turns->onEndTurn().Add(this, &ActorSkills::OnEndTurn);
  }
}

void ActorSkills::OnDestroy() {
  RemoveListeners();
  if (TurnManager* turns = TurnManager::Instance()) {
    turns->onStartTurn().Remove(this, &ActorSkills::OnStartTurn);
    turns->onEndTurn().Remove(this, &ActorSkills::OnEndTurn);
  }
}

// --- ActorSimpleSkills ---------------------------------------------------------------------------

ActorSimpleSkillIcon* ActorSimpleSkills::Item(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= abilitys.size()) return nullptr;
  return abilitys[static_cast<size_t>(index)].Get();
}

int32_t ActorSimpleSkills::ActiveSlots() const {
  // Same count as in ActorSkills: skill 0 is left out and the row's length caps the rest.
  return std::clamp(SkillStatusCount(target()) - 1, 0, static_cast<int32_t>(abilitys.size()));
}

void ActorSimpleSkills::SetIsDead(bool value) {
  for (auto& icon : abilitys)
    if (icon) icon->SetIsDead(value);
}

// Listens to cp only. Death reaches this row through SetIsDead, not through the actor's events.
void ActorSimpleSkills::Initialize() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  Actor* actor = target();
  const int32_t statusCount = SkillStatusCount(actor);
  engine::Ref<ActorSimpleSkills> self(this);
  for (size_t i = 0; i < abilitys.size(); ++i) {
    ActorSimpleSkillIcon* icon = abilitys[i].Get();
    if (!icon) continue;
    const auto slot = static_cast<int32_t>(i);
    const bool active = slot + 1 < statusCount;
    icon->GetSceneObject()->SetActive(active);
    if (!active) continue;
    const IObservableSkillStatus* observed = actor->status()->observableSkills()[static_cast<size_t>(slot + 1)];
    subscriptions_.push_back(observed->observableCp().Subscribe([self, slot](int32_t) {
      if (self) self->UpdateInteractable(slot);
    }));
    UpdateInteractable(slot);
    const auto assets = AssetsAt(actor, slot + 1);
    const SkillData* skill = SkillAt(actor, slot + 1);
    // The picture stands for the skill's category, taken as an index into simpleIcons. The skill's
    // own icon only has to exist; it is not shown.
    if (assets && assets->icon && skill) {
      const auto category = static_cast<int32_t>(skill->category);
      // A category the list does not cover keeps the icon's sprite.
      if (category >= 0 && static_cast<size_t>(category) < simpleIcons.size())
        icon->SetIconImage(simpleIcons[static_cast<size_t>(category)].Get());
    }
  }
}

void ActorSimpleSkills::UpdateInteractable(int32_t abilityIndex) {
  ActorSimpleSkillIcon* icon = Item(abilityIndex);
  if (!icon) return;
  SkillStatus* status = StatusAt(target(), abilityIndex + 1);
  // Stricter than the full icon, which stays tappable while the character lives: here a skill that
  // is not available is disabled and covered.
  icon->SetInteractable(status && status->isAvailable());
}

void ActorSimpleSkills::OnEndTurn(int32_t, bool instant) {
  if (instant) return;
  for (int32_t i = 0; i < ActiveSlots(); ++i) {
    // Resets only the toggle; the reservations themselves are cleared in ActorSkills::OnEndTurn.
    if (ActorSimpleSkillIcon* icon = Item(i)) icon->SetIsOn(false);
    UpdateInteractable(i);
  }
}

void ActorSimpleSkills::VisibleIcons(bool visible) {
  // Bounded by the row: a character with more skills than icons shows what fits.
  for (int32_t i = 0; i < ActiveSlots(); ++i)
    if (ActorSimpleSkillIcon* icon = Item(i)) icon->GetSceneObject()->SetActive(visible);
}

void ActorSimpleSkills::Start() {
  if (TurnManager* turns = TurnManager::Instance()) {
    turns->onEndTurn().Remove(this, &ActorSimpleSkills::OnEndTurn);
    turns->onEndTurn().Add(this, &ActorSimpleSkills::OnEndTurn);
  }
}

void ActorSimpleSkills::OnDestroy() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  if (TurnManager* turns = TurnManager::Instance()) turns->onEndTurn().Remove(this, &ActorSimpleSkills::OnEndTurn);
}

// --- SkillIconCollector --------------------------------------------------------------------------

engine::Sprite* SkillIconCollector::GetSkillCoolTimeIcon(bool isInstant, bool targetAll) const {
  // Only instant skills have an all-target picture; for a reserve skill targetAll makes no
  // difference.
  if (!isInstant) return skillCoolTimeReserve.Get();
  return targetAll ? skillCoolTimeInstantAll.Get() : skillCoolTimeInstant.Get();
}

engine::Sprite* SkillIconCollector::GetSkillSealIcon(bool isInstant, bool targetAll) const {
  if (!isInstant) return skillSealReserve.Get();
  return targetAll ? skillSealInstantAll.Get() : skillSealInstant.Get();
}

engine::Sprite* SkillIconCollector::GetBadyCoolTimeIcon(bool isInstant) const {
  return isInstant ? badyCoolTimeInstant.Get() : badyCoolTimeReserve.Get();
}

engine::Sprite* SkillIconCollector::GetBadyMaskIcon(bool isInstant) const {
  // Unlike the actor skill sprites, the choice here depends on instant or reserve alone.
  return isInstant ? badyIconMaskInstant.Get() : badyIconMaskReserve.Get();
}

engine::Sprite* SkillIconCollector::GetBadyIconFrame(bool isInstant, int32_t rarity) const {
  const auto& frames = isInstant ? badyInstantIconFrames : badyReserveIconFrames;
  // Also keeps the clamp below valid, as its upper bound must not fall under 1.
  if (frames.empty()) return nullptr;
  // Rarity counts from 1: with five frames, 3 picks entry 2, while 0 picks entry 0 and 9 picks
  // entry 4.
  const int32_t clamped = std::clamp(rarity, 1, static_cast<int32_t>(frames.size()));
  return frames[static_cast<size_t>(clamped - 1)].Get();
}

ENGINE_REGISTER_TYPE(ActorSkillIcon);
ENGINE_REGISTER_TYPE(ActorSimpleSkillIcon);
ENGINE_REGISTER_TYPE(ActorSkills);
ENGINE_REGISTER_TYPE(ActorSimpleSkills);
ENGINE_REGISTER_TYPE(SkillIconCollector);

}  // namespace Battle::Hud
