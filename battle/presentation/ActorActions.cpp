/*
 * Each action follows one path: check whether it is allowed, record the mode and slot, enter the
 * action state, arm cut-scene hiding, refresh the skill's targets and hand a script to the
 * director. The recorded mode and slot are shared state: while the script runs, the cut-scene
 * handler and the skill-effect methods read them to learn whom to keep visible and which skill to
 * invoke. Finish callbacks are kept per script header and run once when the actor's finish or
 * cancel event names that header. Targets and callbacks must therefore be in place before the
 * script is played.
 */
#include "battle/presentation/ActorActions.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/HitInfo.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/BattleCounter.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IBattleManager.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/IActorActionPresentation.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorMotionLoadUtility.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/skill/ISkillTarget.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillEffectGroup.h"
#include "battle/skill/effects/BurstCharge.h"
#include "battle/skill/targets/selectors/Cycle.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/PassiveSkillAction.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "data/battle/ActorParameterType.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorActions);

namespace {

using HeaderEvent = ListenerEvent<ActionHeader*>;
// The tags are combined with the owner in KeyOf, so that the finish, cancel and burst listeners of
// one object get distinct keys.
constexpr uint64_t kFinishTag = 1;
constexpr uint64_t kCancelTag = 2;
constexpr uint64_t kBurstTag = 3;

// Both a missing skill and a skill without a target object are skipped, so callers pass what they
// have without checking.
void UpdateTarget(Skill::ISkill* skill, Actor* owner) {
  if (skill)
    if (Skill::ISkillTarget* target = skill->target()) target->Update(owner);
}

// Appends to the list and leaves its earlier entries alone. Targets that are not actors are
// dropped, and duplicates do no harm because the list is only searched.
void AddTargetsOf(Skill::ISkill* skill, std::vector<Actor*>& kept) {
  auto* built = dynamic_cast<Skill::Skill*>(skill);
  if (!built) return;
  for (engine::Object* o : built->targetObjects())
    if (auto* a = dynamic_cast<Actor*>(o)) kept.push_back(a);
}

// Looks at the effect itself and, for a group, at its direct members. A group inside a group is
// not opened.
bool IsBurstCharge(Skill::ISkillEffect* effect) {
  if (dynamic_cast<Skill::Effects::BurstCharge*>(effect)) return true;
  if (auto* group = dynamic_cast<Skill::SkillEffectGroup*>(effect))
    for (Skill::ISkillEffect* member : group->effects())
      if (dynamic_cast<Skill::Effects::BurstCharge*>(member)) return true;
  return false;
}

// The asset is chosen by a pointer to member, so one null check on the actor and its assets serves
// every header. The result is null when either is missing.
ActionHeader* AssetHeader(Actor* actor, engine::Ref<ActionHeader> ActorAssets::*field) {
  if (!actor || !actor->Assets()) return nullptr;
  return ((*actor->Assets()).*field).Get();
}

}  // namespace

// --- life ------------------------------------------------------------------------------------

void ActorActions::Awake() {
  director_ = GetComponent<ActionDirector>();
  // The director is added here when the object has none, so later calls normally find it already
  // present.
  if (!director_) director_ = GetSceneObject()->AddComponent<ActionDirector>();
}

// Subscribes to the gauge's burst start only if the actor's gauge really is a BurstGauge. The flag
// is set last and tells OnDestroy that there is a listener to take off.
void ActorActions::Start() {
  Actor* a = actor();
  auto* gauge = a ? dynamic_cast<Burst::BurstGauge*>(a->BurstGauge()) : nullptr;
  if (!gauge) return;
  gauge->onBurstStart().Add(ListenerEvent<Burst::BurstState*>::KeyOf(this, kBurstTag),
                            [this](Burst::BurstState* state) { OnStartBurstDirection(state); });
  burstSubscribed_ = true;
}

// The listeners capture this object, so all of them have to come off before it goes: script
// events, burst start, and both cut-scene subscriptions, which are tracked by token.
void ActorActions::OnDestroy() {
  if (ActorEvents* e = events()) {
    e->onFinishScript().RemoveAllOf(this);
    e->onCancelScript().RemoveAllOf(this);
  }
  if (burstSubscribed_)
    if (Actor* a = actor())
      if (auto* gauge = dynamic_cast<Burst::BurstGauge*>(a->BurstGauge())) gauge->onBurstStart().RemoveAllOf(this);
  DisarmCutSceneHiding();
  if (IActorPresentation* p = IActorPresentation::Get(); p && showToken_) p->onPlayCutScene().Remove(showToken_);
  ActorBehaviour::OnDestroy();
}

// --- set-up ----------------------------------------------------------------------------------

void ActorActions::SetWeapon(SoulbrandType weaponShort, SoulbrandType weaponLong) {
  // Motions are loaded when at least one of the two types is nonzero. With both at zero nothing
  // happens.
  if (static_cast<int>(weaponShort) != 0 || static_cast<int>(weaponLong) != 0) ActorMotionLoadUtility::Load(actor());
}

// Replaces the whole list, so a skill's position in the argument becomes its slot number. Entries
// share ownership of the skill but hold the header as a plain pointer, which must outlive them.
void ActorActions::SetSkills(const std::vector<std::pair<std::shared_ptr<Skill::Skill>, ActionHeader*>>& skills) {
  activeSkills_.clear();
  for (const auto& [skill, header] : skills) activeSkills_.push_back({skill, header});
  for (const SkillAction& entry : activeSkills_) ActorMotionLoadUtility::Load(actor(), entry.actionHeader);
}

// Passive skills accumulate, and the order of the calls gives the slot that PassiveSkill and
// GetPassiveSkill take.
void ActorActions::AddPassiveSkill(std::shared_ptr<Skill::Skill> skill, ActionHeader* header) {
  passiveSkills_.push_back({std::move(skill), header});
}

void ActorActions::SetLinkAid(std::shared_ptr<Skill::Skill> skill, ActionHeader* header) {
  linkAid_ = SkillAction{std::move(skill), header};
  ActorMotionLoadUtility::Load(actor(), header);
}

// Requests motions for the scripts that are not tied to a skill slot, ahead of their use. Which
// ones depends on the actor: weapon and shared scripts are for characters only.
void ActorActions::InitializePerformanceActionHeader() {
  Actor* a = actor();
  if (!a) return;
  auto load = [a](ActionHeader* header) { ActorMotionLoadUtility::Load(a, header); };
  load(AssetHeader(a, &ActorAssets::appearBossActionHeader));
  load(AssetHeader(a, &ActorAssets::activationActionHeader));
  load(AssetHeader(a, &ActorAssets::winActionHeader));
  load(AssetHeader(a, &ActorAssets::deadEnemyActionHeader));
  load(AssetHeader(a, &ActorAssets::fastDeadEnemyActionHeader));
  if (a->IsCharacter()) {
    if (auto* weapon = GetSceneObject()->GetComponentInChildren<ActorWeapon>(true)) load(weapon->continueHeaderFirst());
    if (IActorActionPresentation* shared = IActorActionPresentation::Get()) {
      load(shared->continueHeaderSecond());
      load(shared->continueHeaderSecondMute());
      load(shared->deathHeader());
      load(shared->recieveLinkAidHeader());
    }
    // The buddies' scripts are loaded only for the actor whose member id is that of the divider
    // leader. This needs the manager's battle info to be set already.
    BattleManager* manager = BattleManager::Instance();
    if (manager && manager->BattleInfo() && a->MemberId() == manager->DividerLeaderId())
      for (const BuddyInfo& buddy : manager->BattleInfo()->buddies)
        if (buddy.assets) load(buddy.assets->actionHeader.Get());
  }
  load(AssetHeader(a, &ActorAssets::downRecoveryActionHeader));
  load(AssetHeader(a, &ActorAssets::downActionHeader));
  load(AssetHeader(a, &ActorAssets::appearFromInvoke));
}

// --- queries ---------------------------------------------------------------------------------

ActionDirector* ActorActions::director() {
  // Looks the component up again when the reference is empty, but does not add one as Awake does.
  // Callers must therefore expect null.
  if (!director_) director_ = GetComponent<ActionDirector>();
  return director_.Get();
}

PlayScriptInfo* ActorActions::PlayInfo() {
  ActionDirector* d = director();
  return d ? &d->PlayInfo() : nullptr;
}

// The test for a negative index comes before the cast, since -1 turned into size_t would be a huge
// number. Any slot outside the list gives null.
Skill::Skill* ActorActions::GetActiveSkill(int32_t i) const {
  return i >= 0 && static_cast<size_t>(i) < activeSkills_.size() ? activeSkills_[static_cast<size_t>(i)].skill.get() : nullptr;
}

ActionHeader* ActorActions::GetActiveSkillActionHeader(int32_t i) const {
  return i >= 0 && static_cast<size_t>(i) < activeSkills_.size() ? activeSkills_[static_cast<size_t>(i)].actionHeader
                                                                 : nullptr;
}

Skill::Skill* ActorActions::GetPassiveSkill(int32_t i) const {
  return i >= 0 && static_cast<size_t>(i) < passiveSkills_.size() ? passiveSkills_[static_cast<size_t>(i)].skill.get()
                                                                   : nullptr;
}

// Compares by identity, not by content. Null means either that the skill is not in the list or
// that it has no script.
ActionHeader* ActorActions::GetPassiveSkillActionHeader(const Skill::Skill* s) const {
  for (const SkillAction& entry : passiveSkills_)
    if (entry.skill.get() == s) return entry.actionHeader;
  return nullptr;
}

std::vector<Skill::Skill*> ActorActions::GetPassiveSkills() const {
  std::vector<Skill::Skill*> out;
  for (const SkillAction& entry : passiveSkills_) out.push_back(entry.skill.get());
  return out;
}

// True only for slot 0 played as a plain Ability by an actor that is not an enemy. The
// AllBurstChargeAbility mode does not count.
bool ActorActions::IsInvokeBurstAbility() {
  Actor* a = actor();
  return mode_ == ActionMode::Ability && skill_ == 0 && a && !a->IsEnemy();
}

// Slot 1 is the one compared, so at least two skills must be set. A null header never matches,
// even if slot 1 has no script.
bool ActorActions::IsMatchBurstChargeActionHeader(const ActionHeader* header) const {
  return activeSkills_.size() > 1 && header && activeSkills_[1].actionHeader == header;
}

bool ActorActions::IsInvokeBurstChargeEffect(int32_t skill, int32_t effect) const {
  if (skill != 1) return false;
  // A negative index means every effect, so for slot 1 the answer is yes without inspecting the
  // effects.
  if (effect < 0) return true;
  Skill::Skill* charge = GetActiveSkill(1);
  if (!charge) return false;
  const std::vector<Skill::ISkillEffect*> effects = charge->effects();
  // With two effects, indices 0 and 1 are looked at and 2 gives false.
  if (static_cast<size_t>(effect) >= effects.size()) return false;
  return IsBurstCharge(effects[static_cast<size_t>(effect)]);
}

// --- plumbing --------------------------------------------------------------------------------

void ActorActions::RegisterCallback(ActionHeader* header, OnFinishCallback callback) {
  // The two script listeners are added on the first registration only. The flag is set inside the
  // inner check, so if the actor has no events yet, the next registration tries again.
  if (!initialized_) {
    if (ActorEvents* e = events()) {
      e->onFinishScript().Add(HeaderEvent::KeyOf(this, kFinishTag),
                              [this](ActionHeader* script) { OnFinishActionHeader(script, true); });
      e->onCancelScript().Add(HeaderEvent::KeyOf(this, kCancelTag),
                              [this](ActionHeader* script) { OnFinishActionHeader(script, false); });
      initialized_ = true;
    }
  }
  // There is one callback per header: registering the same header again replaces the earlier one.
  onFinishCallbacks_[header] = std::move(callback);
}

void ActorActions::OnFinishActionHeader(ActionHeader* script, bool success) {
  // Refuse raises the cancel event with a null script, which ends here and leaves pending
  // callbacks untouched.
  if (!script) return;
  auto it = onFinishCallbacks_.find(script);
  if (it == onFinishCallbacks_.end()) return;
  // The callback is moved out and its entry erased before the call, because it may start another
  // action that registers the same header. Erasing afterwards could remove that new entry.
  OnFinishCallback callback = std::move(it->second);
  onFinishCallbacks_.erase(it);
  if (callback) callback(success);
}

void ActorActions::Play(ActionHeader* header) {
  // A missing script is only logged here. The null still goes on to the director.
  if (!header) engine::Debug::LogWarning("ActorActions: " + GetSceneObject()->Name() + " has no script to play");
  if (ActionDirector* d = director()) d->Action(header, 0.0f);
}

// Changes neither the mode nor the slot, so what was recorded for the previous action stays in
// force.
void ActorActions::Refuse() {
  if (ActorEvents* e = events()) e->onCancelScript().Invoke(nullptr);
}

void ActorActions::EnterAction() {
  if (ActorStateMachine* machine = stateMachine()) machine->SetState(ActorState::Action);
}

void ActorActions::PlaySE(int32_t se, bool canPlayDuplicatedOnFrame) {
  if (IActorPresentation* p = IActorPresentation::Get()) p->PlaySE(static_cast<SEIndex>(se), canPlayDuplicatedOnFrame);
}

void ActorActions::PlayWithCallback(ActionHeader* header, OnFinishCallback onFinish, bool finishAtOnceWhenMissing) {
  // With the flag set, a missing script counts as finished and the caller is told true at once.
  // Without it, a null header registers no callback and goes on to Play.
  if (!header && finishAtOnceWhenMissing) {
    if (onFinish) onFinish(true);
    return;
  }
  // Registered before Play, so that a script ending during the Play call still finds its callback.
  if (header) RegisterCallback(header, std::move(onFinish));
  Play(header);
}

// --- cut-scene hiding ------------------------------------------------------------------------

void ActorActions::ArmCutSceneHiding() {
  IActorPresentation* p = IActorPresentation::Get();
  // One armed subscription serves: it reads the action at the cut scene's start.
  if (!p || hideToken_) return;
  // The token doubles as the armed flag: nonzero means a subscription exists.
  hideToken_ = p->onPlayCutScene().Add([this] { OnPlayCutScene(); });
}

void ActorActions::DisarmCutSceneHiding() {
  if (IActorPresentation* p = IActorPresentation::Get(); p && hideToken_) p->onPlayCutScene().Remove(hideToken_);
  // Cleared even when the presentation is gone, so that a later action can arm again.
  hideToken_ = 0;
}

void ActorActions::OnPlayCutScene() {
  // Disarming first makes this a one-shot: further cut scenes of the same action hide nobody
  // unless another action arms it again.
  DisarmCutSceneHiding();
  Actor* a = actor();
  ActorManager* manager = ActorManager::Instance();
  IActorPresentation* p = IActorPresentation::Get();
  if (!a || !manager || !p) return;
  std::vector<Actor*> kept;
  switch (mode_) {
    case ActionMode::NormalAttack:
      // A null target does no harm, as the list is only compared with the manager's actors.
      kept = {a, a->Target()};
      break;
    case ActionMode::Ability:
      kept = {a};
      AddTargetsOf(GetActiveSkill(skill_), kept);
      break;
    case ActionMode::LinkSupport: {
      // Link support keeps the divider leader visible, not the actor this component sits on. Here
      // skill_ is an index into the link manager's skills, hence the separate range check.
      kept = {manager->DividerLeader()};
      LinkSupportManager* links = LinkSupportManager::Instance();
      if (links && skill_ >= 0 && skill_ < links->skillCount()) AddTargetsOf(links->GetSkill(skill_), kept);
      break;
    }
    case ActionMode::PassiveAbility:
      kept = {a};
      AddTargetsOf(GetPassiveSkill(passiveSkillId_), kept);
      break;
    // The remaining modes, AllBurstChargeAbility among them, hide nobody even though ActiveSkill
    // arms the subscription for it.
    default:
      return;
  }
  // Everyone not kept is hidden. With actors A, B, C and D, and A's ability aimed at C, the kept
  // list is A and C, and B and D are hidden.
  std::vector<Actor*> hidden;
  for (Actor* other : manager->Actors())
    if (std::find(kept.begin(), kept.end(), other) == kept.end()) hidden.push_back(other);
  p->HideActors(std::span<Actor* const>(hidden.data(), hidden.size()));
}

// --- actions ---------------------------------------------------------------------------------

void ActorActions::Attack() {
  ActorStatus* s = status();
  // The refusal comes before any state is changed, so a refused attack leaves mode, actor state
  // and subscriptions as they were.
  if (!s || !s->attackEnabled()) return Refuse();
  mode_ = ActionMode::NormalAttack;
  EnterAction();
  ArmCutSceneHiding();
  auto* weapon = GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  if (!weapon) return Play(nullptr);
  Play(weapon->defaultForm() == WeaponForm::Long ? weapon->longNormalAttack() : weapon->shortNormalAttack());
}

void ActorActions::ActiveSkill(int32_t slot, bool force, bool allBurstChargeSkill) {
  Actor* a = actor();
  ActorStatus* s = status();
  const bool inRange = slot >= 0 && static_cast<size_t>(slot) < activeSkills_.size();
  // Forcing skips the availability check but not the range check, since the slot indexes the list
  // below.
  if (!a || !inRange || !(force || (s && s->IsAvailableSkill(slot)))) return Refuse();
  // The mode decides more than the script: it also controls cut-scene hiding and the answer of
  // IsInvokeBurstAbility. Skill effects take the same path in both cases.
  mode_ = allBurstChargeSkill ? ActionMode::AllBurstChargeAbility : ActionMode::Ability;
  EnterAction();
  skill_ = slot;
  if (static_cast<size_t>(slot) < a->Skills().size()) executeSkill_ = a->Skills()[static_cast<size_t>(slot)];
  if (a->IsCharacter() && s) s->SetCp(slot, -1);
  ArmCutSceneHiding();
  const SkillAction& entry = activeSkills_[static_cast<size_t>(slot)];
  // Targets are refreshed before Play, because the script's cut scene and effects read them.
  UpdateTarget(entry.skill.get(), a);
  // An all-burst-charge skill plays the actor's own asset script in place of the slot's, while the
  // invoke event still reports the slot's skill.
  Play(allBurstChargeSkill ? AssetHeader(a, &ActorAssets::allBurstChargeActionHeader) : entry.actionHeader);
  if (ActorEvents* e = events()) e->onInvokeSkill().Invoke(entry.skill.get(), slot);
  if (a->IsCharacter())
    PlaySE(static_cast<int32_t>(executeSkill_.isBurstSkill() ? SEIndex::SE_BTL_BURST_ABILITY_START
                                                              : SEIndex::SE_BTL_ABILITY_START),
           true);
  BattleCounter::ExecuteSkill(a->Id(), executeSkill_);
  Skill::Targets::Selectors::Cycle::Next();
}

void ActorActions::PassiveSkill(int32_t slot, bool noDirection) {
  Actor* a = actor();
  const bool inRange = slot >= 0 && static_cast<size_t>(slot) < passiveSkills_.size();
  // A slot without a script is refused whichever way it is invoked. AllInvokePassiveSkill invokes
  // such skills directly instead.
  if (!a || !inRange || !passiveSkills_[static_cast<size_t>(slot)].actionHeader) return Refuse();
  const SkillAction& entry = passiveSkills_[static_cast<size_t>(slot)];
  // Without direction the skill takes effect immediately: no script, no change of mode or actor
  // state, no sound. The index -1 applies all its effects at full weight.
  if (noDirection) {
    passiveSkillId_ = slot;
    UpdateTarget(entry.skill.get(), a);
    if (ActorEvents* e = events()) e->onInvokeSkill().Invoke(entry.skill.get(), slot);
    PassiveSkillEffect(-1, HitStopMode::None, StumbleType::None, 1.0f);
    return;
  }
  mode_ = ActionMode::PassiveAbility;
  EnterAction();
  // Kept apart from skill_, so a passive skill does not disturb the slot of the last active one.
  passiveSkillId_ = slot;
  ArmCutSceneHiding();
  UpdateTarget(entry.skill.get(), a);
  Play(entry.actionHeader);
  if (ActorEvents* e = events()) e->onInvokeSkill().Invoke(entry.skill.get(), slot);
  if (a->IsCharacter()) PlaySE(static_cast<int32_t>(SEIndex::SE_BTL_ABILITY_START), true);
}

// Passive skills without a script are invoked on each call. Those with one only get a trigger
// handler, which decides when it fires how the skill is carried out.
void ActorActions::AllInvokePassiveSkill() {
  Actor* a = actor();
  if (!a) return;
  for (size_t i = 0; i < passiveSkills_.size(); ++i) {
    SkillAction& entry = passiveSkills_[i];
    if (!entry.skill) continue;
    if (!entry.actionHeader) {
      UpdateTarget(entry.skill.get(), a);
      entry.skill->Invoke(1.0f);
      continue;
    }
    if (entry.triggerArmed) continue;
    entry.triggerArmed = true;
    // The handler can outlive this component, so it holds a checked reference to the actor and
    // looks the component up again. It captures the slot number instead of the entry, because
    // AddPassiveSkill may move the entries in memory.
    engine::Ref<Actor> self(a);
    const int32_t slot = static_cast<int32_t>(i);
    entry.skill->SetInvokeTriggerEvent([self, slot] {
      if (!self) return;
      auto* actions = self->GetComponent<ActorActions>();
      if (!actions) return;
      bool enemiesLeft = false;
      if (ActorManager* manager = ActorManager::Instance())
        for (Actor* enemy : manager->Enemies())
          if (ActorStatus* st = enemy->status(); st && st->hp() > 0) enemiesLeft = true;
      IBattleManager* battle = IBattleManager::Current();
      // When no enemy has hp left and more rounds follow, for instance round 1 of 3, the effects
      // are applied at once and nothing is queued in the turn sequence.
      if (!enemiesLeft && battle && battle->CurrentRound() < battle->RoundCount()) {
        actions->PassiveSkill(slot, true);
        return;
      }
      TurnManager* turns = TurnManager::Instance();
      // The conditional yields a shared_ptr of its own, whose life the const reference extends, so
      // the sequence stays alive until the action has been added.
      const std::shared_ptr<TurnSequence>& sequence = turns ? turns->current() : nullptr;
      if (!sequence) return;
      // An order below zero is raised to 0 before it becomes the queued action's phase.
      int32_t phase = static_cast<int32_t>(sequence->order());
      if (phase < 0) phase = 0;
      sequence->AddAction(std::make_shared<PassiveSkillAction>(self.Get(), slot, static_cast<TurnActionOrder>(phase), -1),
                          true, false);
    });
  }
}

void ActorActions::LinkSupport(int32_t index, bool force) {
  Actor* a = actor();
  LinkSupportManager* links = LinkSupportManager::Instance();
  // The manager's lists answer only their own indices, forced or not.
  const bool inRange = links && index >= 0 && index < links->skillCount();
  if (!a || !inRange || !(force || links->IsReady(index))) return Refuse();
  mode_ = ActionMode::LinkSupport;
  // In this mode skill_ counts the link manager's skills, not activeSkills_. ActiveSkillEffect
  // passes it back to that manager.
  skill_ = index;
  EnterAction();
  ArmCutSceneHiding();
  executeSkill_ = links->GetSkillData(index);
  UpdateTarget(links->GetSkill(index), a);
  if (a->IsCharacter()) links->SetCp(index, -1);
  Play(links->GetActionHeader(index));
  BattleCounter::ExecuteBuddy(index);
}

void ActorActions::LinkAid(Actor* target, OnFinishCallback onFinish) {
  Actor* a = actor();
  ActorStatus* s = status();
  if (!a || !s || !target || !a->IsCharacter() || !target->IsCharacter()) return;
  mode_ = ActionMode::LinkAid;
  // No active slot belongs to a link aid, and -1 makes GetActiveSkill return null.
  skill_ = -1;
  EnterAction();
  a->SetTarget(target, true);
  if (ActorEvents* e = events()) e->onStartLinkAid().Invoke();
  // The giver hands over half its hp, rounded down, and keeps at least 1. With 101 hp it gives 50
  // and keeps 51; with 1 hp it loses nothing and 1 is used as the given amount.
  int32_t given = 1;
  if (s->hp() > 1) {
    given = static_cast<int32_t>(std::floor(static_cast<double>(s->hp()) * 0.5));
    s->SetHp(s->hp() - given);
  }
  float rate = 0.0f;
  if (ActorParameterSet* mine = s->parameters())
    if (auto* up = mine->passiveSkillUpParameters[ActorParameterType::HealRate]) rate = up->floatValue();
  float targetRate = 0.0f;
  if (ActorStatus* ts = target->status())
    if (ActorParameterSet* theirs = ts->parameters())
      if (ActorParameter* p = (*theirs)[ActorParameterType::HealRate]) targetRate = p->floatValue();
  // The target's rate scales the giver's. A giver's rate of 0.5 and a target's of 0.2 make 0.6, so
  // 50 given hp enter the heal as 30.
  rate *= 1.0f + targetRate;
  const HealInfo heal =
      BattleCalculator::Heal(*a, *target, static_cast<float>(given) * rate, DamageValueType::Fixed, rate, 0.0f, 0.0f);
  // The target is revived before the script starts, so the outcome does not depend on the script
  // finishing.
  target->Reborn(heal.heal);
  if (ActorEvents* e = events()) e->onFinishedLinkAid().Invoke();
  ActionHeader* header = linkAid_ ? linkAid_->actionHeader : nullptr;
  if (header) RegisterCallback(header, std::move(onFinish));
  Play(header);
  if (IActorDeathPresentation* camera = IActorDeathPresentation::Get()) camera->PrepareToFitCharacters();
  BattleCounter::ExecuteLinkAid();
}

void ActorActions::PlayRecieveLinkAid(OnFinishCallback onFinish) {
  Actor* a = actor();
  if (!a || !a->IsCharacter()) return;
  IActorActionPresentation* shared = IActorActionPresentation::Get();
  PlayWithCallback(shared ? shared->recieveLinkAidHeader() : nullptr, std::move(onFinish), false);
}

void ActorActions::Appear() { Play(AssetHeader(actor(), &ActorAssets::appearBossActionHeader)); }

void ActorActions::AppearsFromInvoke(OnFinishCallback onFinish) {
  // Passing true lets the caller carry on at once when the actor has no such script. Down and
  // DownRecovery do the same.
  PlayWithCallback(AssetHeader(actor(), &ActorAssets::appearFromInvoke), std::move(onFinish), true);
}

void ActorActions::Activation(OnFinishCallback onFinish) {
  PlayWithCallback(AssetHeader(actor(), &ActorAssets::activationActionHeader), std::move(onFinish), false);
}

void ActorActions::Down(OnFinishCallback onFinish) {
  PlayWithCallback(AssetHeader(actor(), &ActorAssets::downActionHeader), std::move(onFinish), true);
}

void ActorActions::DownRecovery(OnFinishCallback onFinish) {
  PlayWithCallback(AssetHeader(actor(), &ActorAssets::downRecoveryActionHeader), std::move(onFinish), true);
}

void ActorActions::CharacterWin(OnFinishCallback onFinish) {
  PlayWithCallback(AssetHeader(actor(), &ActorAssets::winActionHeader), std::move(onFinish), false);
}

void ActorActions::PlayerDead(OnFinishCallback onFinish) {
  IActorActionPresentation* shared = IActorActionPresentation::Get();
  PlayWithCallback(shared ? shared->deathHeader() : nullptr, std::move(onFinish), false);
}

void ActorActions::EnemyDead(OnFinishCallback onFinish, bool fast) {
  PlayWithCallback(AssetHeader(actor(), fast ? &ActorAssets::fastDeadEnemyActionHeader : &ActorAssets::deadEnemyActionHeader),
                   std::move(onFinish), false);
}

void ActorActions::PlayerContinue(OnFinishCallback onFinish, bool isFirst) {
  Actor* a = actor();
  if (!a) return;
  IActorActionPresentation* shared = IActorActionPresentation::Get();
  // A continue runs in two stages. Both read continueActionFlag_, and only the second clears it,
  // so the flag must survive the first call.
  if (isFirst) {
    if (continueActionFlag_) {
      auto* weapon = GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
      PlayWithCallback(weapon ? weapon->continueHeaderFirst() : nullptr, std::move(onFinish), false);
      return;
    }
    // Without the flag no script plays in the first stage: the actor is hidden and put into its
    // idle motion.
    if (IActorPresentation* p = IActorPresentation::Get()) {
      Actor* const one[] = {a};
      p->HideActors(one);
    }
    if (ActorAnimation* animation = anime())
      animation->Play(MotionState::Idle, false, false, BalancerMode::Normal, 0.0f,
                      ActorAnimation::TRANSITION_DURATION_UNSET);
    return;
  }
  if (continueActionFlag_) {
    PlayWithCallback(shared ? shared->continueHeaderSecond() : nullptr, std::move(onFinish), false);
  } else {
    // The actor is shown again at the next cut scene. The token check keeps a repeated call from
    // subscribing twice.
    if (IActorPresentation* p = IActorPresentation::Get(); p && !showToken_)
      showToken_ = p->onPlayCutScene().Add([this] { DelayShowActor(); });
    PlayWithCallback(shared ? shared->continueHeaderSecondMute() : nullptr, std::move(onFinish), false);
  }
  continueActionFlag_ = false;
}

void ActorActions::DelayShowActor() {
  IActorPresentation* p = IActorPresentation::Get();
  // Unsubscribes itself first, so it runs for one cut scene only, and the zeroed token lets a
  // later continue subscribe again.
  if (p && showToken_) p->onPlayCutScene().Remove(showToken_);
  showToken_ = 0;
  if (p) p->ShowActor(actor(), true);
}

void ActorActions::StopAction() {
  // Only sets a flag on the director. Callbacks, mode and cut-scene subscriptions are left as they
  // are.
  if (ActionDirector* d = director()) d->activeCut = true;
}

// --- skill-effect moments --------------------------------------------------------------------

void ActorActions::ActiveSkillEffect(int32_t effect, HitStopMode hitStop, StumbleType stumbleType, float weight) {
  // Stored before any damage or effect is applied, so that code running during the hit can read
  // them through hitStop and stumbleType.
  hitStop_ = hitStop;
  stumbleType_ = stumbleType;
  Actor* a = actor();
  if (!a) return;
  switch (mode_) {
    case ActionMode::NormalAttack: {
      Actor* target = a->Target();
      IActorActionPresentation* texts = IActorActionPresentation::Get();
      if (!target) return;
      if (BattleCalculator::IsFailedAction(*a)) {
        if (texts) texts->GenerateMissText(target);
        return;
      }
      AttackInfo info = BattleCalculator::Attack(*a, *target, weight);
      // The reflection is worked out from the attack before Hit is called on the target.
      const std::optional<AttackInfo> reflected = BattleCalculator::Reflect(info);
      HitInfo hit;
      // Hit is not called when the calculation already says the attack missed. Either kind of
      // failure shows the miss text.
      if (!info.hit || !target->Hit(info, hit))
        if (texts) texts->GenerateMissText(info.target.Get());
      if (reflected && reflected->hit && reflected->target) {
        reflected->target->Damage(*reflected);
        if (texts) texts->GenerateReflectText(info.target.Get());
      }
      return;
    }
    case ActionMode::LinkAid:
      return;
    case ActionMode::LinkSupport:
      if (LinkSupportManager* links = LinkSupportManager::Instance()) links->Invoke(skill_, effect, weight);
      return;
    default: {
      Skill::Skill* s = GetActiveSkill(skill_);
      if (!s) return;
      if (effect < 0)
        s->Invoke(weight);
      else
        s->Invoke(effect, weight);
      // The gauge is read after the effect was invoked, so a burst that the effect itself started
      // is noticed and gets its sound.
      auto* gauge = dynamic_cast<Burst::BurstGauge*>(a->BurstGauge());
      if (IsInvokeBurstChargeEffect(skill_, effect) && gauge && gauge->IsBurst())
        PlaySE(static_cast<int32_t>(SEIndex::SE_PLAYER_BURST), true);
      return;
    }
  }
}

void ActorActions::PassiveSkillEffect(int32_t effect, HitStopMode hitStop, StumbleType stumbleType, float weight) {
  hitStop_ = hitStop;
  stumbleType_ = stumbleType;
  Skill::Skill* s = GetPassiveSkill(passiveSkillId_);
  // An index past the last effect is ignored, while a negative one passes this check and invokes
  // the whole skill.
  if (!s || effect >= s->effectCount()) return;
  if (effect < 0)
    s->Invoke(weight);
  else
    s->Invoke(effect, weight);
}

void ActorActions::OnStartBurstDirection(Burst::BurstState*) {
  Actor* a = actor();
  if (!a) return;
  // Muting affects only the sound. The burst is still counted.
  if (!a->muteBurstSound) PlaySE(static_cast<int32_t>(SEIndex::SE_BTL_BURST_START), false);
  BattleCounter::ExecuteBurst(a->Id());
}

}  // namespace Battle
