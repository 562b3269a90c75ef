/*
 * Turns the ailment events of one actor into presentation and turn hooks. Start hooks
 * ChangeStatusAilments to the actor's events; an added ailment then plays or queues its effect,
 * and those with a looping effect also put a priority into list_. Update reads that list: with the
 * enemy cursor on it queues the loop of the lowest value, otherwise it has shown objects taken
 * down and then rests. Removal events run the Recovery methods, which take out hooks and list
 * entries. An empty list suspends Update until the next registration; a resting reaction waits for
 * WakeResting or a newly registered priority.
 */
#include "battle/actors/StatusAilmentAction.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/turn/ActorTurnAction.h"
#include "battle/turn/AilmentEffectPlayers.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"
#include "battle/turn/TurnManager.h"
#include "engine/UpdateHooks.h"
#include "engine/World.h"

namespace Battle {
namespace {

using P = StatusAilmentsEffectPriority;

// Maps a single flag to its place in list_; it must cover each ailment that ChangeStatusAilments
// registers, or RecoveryStatusAilment would leave the entry behind. Ailments without a loop, such
// as Regenerate, and combinations, such as Poison and Stun together (3), give nullopt.
std::optional<P> PriorityOf(StatusAilments status) {
  switch (status) {
    case StatusAilments::Stun: return P::Stun;
    case StatusAilments::Sleep: return P::Sleep;
    case StatusAilments::Brake: return P::Brake;
    case StatusAilments::Confusion: return P::Confusion;
    case StatusAilments::Blindness: return P::Blindness;
    case StatusAilments::BurstSeal: return P::BurstSeal;
    case StatusAilments::Seal: return P::Seal;
    case StatusAilments::Interference: return P::Interference;
    case StatusAilments::Poison: return P::Poison;
    default: return std::nullopt;
  }
}

// Without a performance manager the command is dropped and nothing is shown.
void Queue(std::shared_ptr<PerformanceCommand> command) {
  if (PerformanceManager* queue = PerformanceManager::Get()) queue->AddCommand(std::move(command), true);
}

// Runs an effect at once instead of through the performance queue; the player object lives only
// for this call.
template <class Player>
void Play(Actor* actor) {
  Player player;
  player.Init(actor);
}

// The reactions resting until the presentation's next wake; a world reset forgets them.
std::vector<engine::Ref<StatusAilmentAction>>& Resting() {
  static std::vector<engine::Ref<StatusAilmentAction>> resting;
  // Being static, the hook is registered once, on the first call, after the vector it clears has
  // been made.
  static engine::ResetHookRegistration reset([] { resting.clear(); });
  return resting;
}

}  // namespace

void StatusAilmentAction::Start() {
  if (ActorEvents* e = events()) {
    // Removing before adding keeps one listener even if Start runs again; the same pair is used
    // for the other hooks below.
    e->onAddStatusAilmentAction().Remove(this, &StatusAilmentAction::ChangeStatusAilments);
    e->onAddStatusAilmentAction().Add(this, &StatusAilmentAction::ChangeStatusAilments);
  }
  list_.clear();
  poisonAttackInfo_.reset();
}

void StatusAilmentAction::OnDestroy() {
  // The turn manager and the events hold this object as a listener, so each hook must go before
  // the object does, or a later event would call into a destroyed reaction.
  if (TurnManager* turns = TurnManager::Instance())
    turns->onAfterHealStepTurn().Remove(this, &StatusAilmentAction::OnAfterHealStep);
  if (ActorEvents* e = events()) {
    e->onAddStatusAilmentAction().RemoveAllOf(this);
    e->onRemoveStatusAilment().RemoveAllOf(this);
    e->onDeadFinish().RemoveAllOf(this);
    e->onHeal().RemoveAllOf(this);
  }
  ActorBehaviour::OnDestroy();
}

// Handles one flag per event; a combination matches no case and does nothing. Ailments with a loop
// end in RegistrationStatusAilment, while Shield, Regenerate, Drain and the disabling ones never
// enter list_.
void StatusAilmentAction::ChangeStatusAilments(const StatusAilmentEffectInfo& info) {
  Actor* self = actor();
  ActorEvents* e = events();
  if (!self || !e) return;
  const bool character = self->IsCharacter();
  switch (info.status) {
    case StatusAilments::Poison:
      Play<PoisonCommand>(self);
      // RecoveryPoion is the counterpart that calls RemovePoisonCommand once nobody is poisoned.
      if (TurnManager* turns = TurnManager::Instance()) turns->AddPoisonCommand();
      e->onRemoveStatusAilment().Remove(this, &StatusAilmentAction::RecoveryPoion);
      e->onRemoveStatusAilment().Add(this, &StatusAilmentAction::RecoveryPoion);
      RegistrationStatusAilment(info.status, P::Poison);
      break;
    case StatusAilments::Stun:
      Play<StunCommand>(self);
      RegistrationStatusAilment(info.status, P::Stun);
      break;
    case StatusAilments::Confusion:
      // Leaving before the registration means a non-character gets neither the start effect nor
      // the loop. Sleep is limited the same way, and Brake the other way round, to non-characters.
      if (!character) break;
      Play<ConfusionCommand>(self);
      RegistrationStatusAilment(info.status, P::Confusion);
      break;
    case StatusAilments::Blindness:
      Queue(std::make_shared<BlindnessCommand>(self));
      RegistrationStatusAilment(info.status, P::Blindness);
      break;
    case StatusAilments::Seal:
      Queue(std::make_shared<SealCommand>(self));
      RegistrationStatusAilment(info.status, P::Seal);
      break;
    case StatusAilments::Interference:
      Queue(std::make_shared<InterferenceCommand>(self));
      RegistrationStatusAilment(info.status, P::Interference);
      break;
    case StatusAilments::Sleep:
      if (!character) break;
      Play<SleepCommand>(self);
      RegistrationStatusAilment(info.status, P::Sleep);
      break;
    case StatusAilments::Brake:
      if (character) break;
      Play<BrakeCommand>(self);
      RegistrationStatusAilment(info.status, P::Brake);
      break;
    case StatusAilments::BurstSeal:
      Queue(std::make_shared<BurstSealCommand>(self));
      RegistrationStatusAilment(info.status, P::BurstSeal);
      break;
    case StatusAilments::Shield: {
      ShieldCommand shield(self);
      shield.Start();
      break;
    }
    case StatusAilments::Regenerate:
      Play<RegenerateCommand>(self);
      // The heal listener is not added here: OnAfterHealStep adds it when the turn event fires, so
      // heals before that show no regeneration.
      if (TurnManager* turns = TurnManager::Instance()) {
        turns->onAfterHealStepTurn().Remove(this, &StatusAilmentAction::OnAfterHealStep);
        turns->onAfterHealStepTurn().Add(this, &StatusAilmentAction::OnAfterHealStep);
      }
      e->onRemoveStatusAilment().Remove(this, &StatusAilmentAction::RecoveryRegenerate);
      e->onRemoveStatusAilment().Add(this, &StatusAilmentAction::RecoveryRegenerate);
      break;
    case StatusAilments::Drain:
      e->onHeal().Remove(this, &StatusAilmentAction::OnPlayDrain);
      e->onHeal().Add(this, &StatusAilmentAction::OnPlayDrain);
      e->onRemoveStatusAilment().Remove(this, &StatusAilmentAction::RecoveryDrain);
      e->onRemoveStatusAilment().Add(this, &StatusAilmentAction::RecoveryDrain);
      break;
    case StatusAilments::DebuffDisable:
    case StatusAilments::BadStatusAilmentsDisable:
    case StatusAilments::DebuffAndBadStatusAilmentsDisable:
      Queue(std::make_shared<DebuffDisableCommand>(self));
      break;
    default:
      break;
  }
}

void StatusAilmentAction::RegistrationStatusAilment(StatusAilments /*statusAilment*/, P effectPriority) {
  // A renewed ailment must not be listed twice. Only a new entry needs to resume Update, since it
  // may have been suspended on an empty list or by Rest.
  if (std::find(list_.begin(), list_.end(), effectPriority) == list_.end()) {
    list_.push_back(effectPriority);
    engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  }
  if (ActorEvents* e = events()) {
    e->onDeadFinish().Remove(this, &StatusAilmentAction::OnDeadFinish);
    e->onDeadFinish().Add(this, &StatusAilmentAction::OnDeadFinish);
    e->onRemoveStatusAilment().Remove(this, &StatusAilmentAction::RecoveryStatusAilment);
    e->onRemoveStatusAilment().Add(this, &StatusAilmentAction::RecoveryStatusAilment);
  }
}

void StatusAilmentAction::OnPlayStatusAilmentEffectByPriority() {
  if (list_.empty()) return;
  Actor* self = actor();
  // The list is in order of arrival, not importance, so the minimum is searched: with Poison (8),
  // Seal (6) and Sleep (1) held, only the sleep loop is queued.
  switch (*std::min_element(list_.begin(), list_.end())) {
    case P::Stun: Queue(std::make_shared<DuringStunCommand>(self)); break;
    case P::Sleep: Queue(std::make_shared<DuringSleepCommand>(self)); break;
    case P::Brake: Queue(std::make_shared<DuringBrakeCommand>(self)); break;
    case P::Confusion: Queue(std::make_shared<DuringConfusionCommand>(self)); break;
    case P::Blindness: Queue(std::make_shared<DuringBlindnessCommand>(self)); break;
    case P::BurstSeal: Queue(std::make_shared<DuringBurstSealCommand>(self)); break;
    case P::Seal: Queue(std::make_shared<DuringSealCommand>(self)); break;
    case P::Interference: Queue(std::make_shared<DuringInterferenceCommand>(self)); break;
    case P::Poison: Queue(std::make_shared<DuringPoisonCommand>(self)); break;
  }
}

// Replans the actor's actions in the running turn, then frees its animation and takes down its
// effect objects. Without a current turn the replanning is skipped but the rest still happens.
void StatusAilmentAction::OnDeadFinish() {
  Actor* self = actor();
  if (!self) return;
  TurnManager* turns = TurnManager::Instance();
  if (turns && turns->current()) {
    TurnSequence& sequence = *turns->current();
    // The old actions go first; removing them after AddActions would also take out the newly
    // planned ones. An actor without a planner ends up with none in the sequence.
    sequence.RemoveActorActions(self);
    if (ActorTurnAction* planner = ActorTurnAction::Of(self)) {
      TurnActionList again;
      planner->GetTurnActions(again);
      sequence.AddActions(again);
    }
  }
  if (ActorAnimation* animation = anime()) animation->playLock = false;
  if (IPerformancePresentation* p = IPerformancePresentation::Get())
    p->RemoveStatusAilmentEffectObject(self, StatusAilments::None, 0.0f);
}

void StatusAilmentAction::OnPlayPoison() {
  if (!poisonAttackInfo_) return;
  Actor* self = actor();
  // The stored attack is copied and cleared before Damage runs, so it is dealt once, and an attack
  // stored while the damage is handled is not wiped afterwards.
  const AttackInfo attack = *poisonAttackInfo_;
  poisonAttackInfo_.reset();
  if (!self) return;
  self->Damage(attack);
  Play<PoisonCommand>(self);
}

// Runs on the removal of whatever ailment, so it ignores the event's data and asks the actors
// themselves: if two are poisoned and one recovers, the other still holds Poison and the command
// stays.
void StatusAilmentAction::RecoveryPoion(const StatusAilmentEffectInfo& /*info*/) {
  ActorManager* manager = ActorManager::Instance();
  if (manager) {
    for (Actor* a : manager->Actors())
      if (ActorStatus* s = a->status(); s && s->HasStatusAilment(StatusAilments::Poison)) return;
  }
  if (TurnManager* turns = TurnManager::Instance()) turns->RemovePoisonCommand();
}

void StatusAilmentAction::OnAfterHealStep(int32_t /*turnCount*/, bool /*instant*/) {
  if (ActorEvents* e = events()) {
    // This fires at each heal step while hooked, so the old listener is removed first; otherwise
    // one heal would play the effect several times.
    e->onHeal().Remove(this, &StatusAilmentAction::OnPlayRegenerate);
    e->onHeal().Add(this, &StatusAilmentAction::OnPlayRegenerate);
  }
}

void StatusAilmentAction::OnPlayRegenerate(const HealInfo& /*info*/) {
  TurnManager* turns = TurnManager::Instance();
  // The listener stays on after the step, so heals at other points of the turn, drain included,
  // are filtered out by the turn's current order.
  if (!turns || !turns->current() || turns->current()->order() != TurnActionOrder::AfterHealStepAction) return;
  Play<RegenerateCommand>(actor());
}

void StatusAilmentAction::RecoveryRegenerate(const StatusAilmentEffectInfo& /*info*/) {
  if (ActorEvents* e = events()) e->onHeal().Remove(this, &StatusAilmentAction::OnPlayRegenerate);
}

void StatusAilmentAction::OnPlayDrain(const HealInfo& info) {
  if (info.reason != HealType::Drain) return;
  // The effect is played on the actor's target, not on the healed actor itself.
  if (Actor* self = actor()) Play<DrainCommand>(self->Target());
}

void StatusAilmentAction::RecoveryDrain(const StatusAilmentEffectInfo& /*info*/) {
  if (ActorEvents* e = events()) e->onHeal().Remove(this, &StatusAilmentAction::OnPlayDrain);
}

// Asks for the effect object's removal for each ailment, but touches list_ only for those that
// PriorityOf knows.
void StatusAilmentAction::RecoveryStatusAilment(const StatusAilmentEffectInfo& info) {
  if (IPerformancePresentation* p = IPerformancePresentation::Get())
    p->RemoveStatusAilmentEffectObject(actor(), info.status, 0.0f);
  if (auto priority = PriorityOf(info.status)) RemoveStatusAilmentPriority(*priority);
}

// Erasing a priority that is not listed changes nothing, so ailments that were never registered
// need no check.
void StatusAilmentAction::RemoveStatusAilmentPriority(P effectPriority) { std::erase(list_, effectPriority); }

void StatusAilmentAction::Update() {
  // Most frames of most actors carry no ailment: the update rests until one is registered.
  if (list_.empty()) return engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  IPerformancePresentation* p = IPerformancePresentation::Get();
  Actor* self = actor();
  if (!p || !self) return;
  if (p->IsEnemyCursorEnabled()) {
    // This is reached every frame while the cursor is on; without both tests a further command
    // would be queued each time before or after the effect appears.
    if (!p->HasStatusAilmentEffectObjects(self) && !p->IsShowingStatusAilmentEffect(self))
      OnPlayStatusAilmentEffectByPriority();
    // No rest here: polling goes on while the cursor is on, so once the shown effect is gone the
    // next most important one can follow.
    return;
  }
  if (p->HasStatusAilmentEffectObjects(self)) {
    // Update stays active after this and rests only on a later frame that finds no objects left.
    p->RemoveStatusAilmentEffectObject(self, StatusAilments::None, 0.0f);
    return;
  }
  // Nothing to show or take down until the presentation wakes it.
  Rest();
}

void StatusAilmentAction::Rest() {
  engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  // A registration can resume Update while the reaction is still in the resting list; the flag
  // then keeps the next Rest from adding it a second time.
  if (std::exchange(listed_, true)) return;
  Resting().emplace_back(this);
}

void StatusAilmentAction::WakeResting() {
  std::vector<engine::Ref<StatusAilmentAction>>& resting = Resting();
  // Each looks again at its next frame update and rests again there if nothing it shows changed.
  for (const engine::Ref<StatusAilmentAction>& ref : resting) {
    // A reference that no longer leads to a reaction is skipped.
    if (StatusAilmentAction* reaction = ref.Get()) {
      // Cleared together with the list below, so that the next Rest can enter the reaction again.
      reaction->listed_ = false;
      engine::ResumeUpdateHook(*reaction, engine::UpdateHook::Update);
    }
  }
  resting.clear();
}

}  // namespace Battle
