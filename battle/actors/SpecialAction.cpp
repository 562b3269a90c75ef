/*
 * Runs an enemy's cycle from None to Activation to LongDown and back. Each hit goes first to the
 * gauge calculation and then to the state check, which only reserves a change by adding a listener
 * to onBeginTurnAction_. Raising that event applies the change through ChangeSpecialState, which
 * writes the state to ActorStatus and queues the matching special turn action. Turn-end listeners
 * count how long each state has lasted. The reserve flags keep a change from being registered
 * twice while it is pending.
 */
#include "battle/actors/SpecialAction.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/ISpecialStateRules.h"
#include "battle/turn/BurstGauge.h"
#include "battle/turn/ITurnManager.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {

// Does nothing when no turn is current, so a state can change without any action being queued for
// it. A skillIndex of -1 means the action names no skill.
void Queue(SpecialTurnActionKind kind, Actor* actor, SpecialTurnActionOrder order, int32_t priority, bool forced,
           int32_t skillIndex = -1) {
  ITurnManager* turns = ITurnManager::Get();
  if (!turns || !turns->hasCurrent()) return;
  turns->AddSpecialTurnAction({kind, actor, order, priority, forced, skillIndex});
}

}  // namespace

void SpecialAction::Initialize(const ActorData& data) {
  Actor* a = actor();
  ActorStatus* s = status();
  // Written as a negated comparison so that a NaN rate also disables the behaviour.
  if (!a || !a->IsEnemy() || !(data.burstChangeHpRate > 0.0f)) {
    SetEnabled(false);
    return;
  }
  burstChangeHpRate = data.burstChangeHpRate;
  downChangeHpRate = data.downChangeHpRate;
  activationTurn = data.activationTurn;
  downTurn = data.downTurn;
  // downRecoveryDamage in the data is a percentage of maximum HP: 25 with 2000 HP gives 500, and
  // anything above 100 is held to the full HP. A result of 0, as when there is no status, turns
  // off recovery by damage.
  const float share = std::min(1.0f, static_cast<float>(data.downRecoveryDamage) / 100.0f);
  downRecoveryDamage = static_cast<int32_t>(share * static_cast<float>(s ? s->maxHp() : 0));
  activationPassageTurn = 0;
  longDownPassageTurn = 0;
  downPassageTotalDamage = 0;
  activationReserve = false;
  downReserve = false;
  recoveryDownReverve = false;
  // Set up again at every death finish: the old registrations go first.
  if (ITurnManager* turns = ITurnManager::Get()) {
    turns->onBeginEndTurnAction().Remove(this, &SpecialAction::CheckActivationStateEnd);
    turns->onBeginEndTurnAction().Add(this, &SpecialAction::CheckActivationStateEnd);
    turns->onEndTurn().Remove(this, &SpecialAction::CheckDownStateEnd);
    turns->onEndTurn().Add(this, &SpecialAction::CheckDownStateEnd);
  }
  if (ActorEvents* e = events()) {
    e->onDamage().Remove(this, &SpecialAction::CalculateBurstGaugeValue);
    e->onDamage().Remove(this, &SpecialAction::CheckChangeState);
    // The gauge calculation is added ahead of the state check, because the check reads the gauge
    // this hit has just moved. Swapped, a filling hit would reserve its change only at the next
    // hit.
    e->onDamage().Add(this, &SpecialAction::CalculateBurstGaugeValue);
    e->onDamage().Add(this, &SpecialAction::CheckChangeState);
  }
}

void SpecialAction::OnDestroy() {
  if (ITurnManager* turns = ITurnManager::Get()) {
    turns->onBeginEndTurnAction().Remove(this, &SpecialAction::CheckActivationStateEnd);
    turns->onEndTurn().Remove(this, &SpecialAction::CheckDownStateEnd);
  }
  if (ActorEvents* e = events()) {
    e->onDamage().Remove(this, &SpecialAction::CalculateBurstGaugeValue);
    e->onDamage().Remove(this, &SpecialAction::CheckChangeState);
  }
  ActorBehaviour::OnDestroy();
}

SpecialState SpecialAction::state() {
  ActorStatus* s = status();
  return s ? s->specialState() : SpecialState::None;
}

Burst::BurstGauge* SpecialAction::gauge() {
  Actor* a = actor();
  return a ? Burst::BurstGauge::Of(a->BurstGauge()) : nullptr;
}

bool SpecialAction::IsForceActivationEnabled() {
  // Asked at every hit taken: with none in being there is nothing to search for.
  if (!ForceActivation::AnyInBeing()) return false;
  ForceActivation* force = GetComponent<ForceActivation>();
  return force && force->Enabled();
}

float SpecialAction::burstHpRate() {
  return state() == SpecialState::Activation ? downChangeHpRate : burstChangeHpRate;
}

// Turns damage into gauge points, upward in None and downward in Activation. Hits during LongDown,
// while a down is reserved or under forced activation leave the gauge alone.
void SpecialAction::CalculateBurstGaugeValue(const AttackInfo& info) {
  // The state is read once: nothing before the gauge's change below can change it.
  ActorStatus* s = status();
  const SpecialState current = s ? s->specialState() : SpecialState::None;
  if (current == SpecialState::LongDown || downReserve || IsForceActivationEnabled()) return;
  if (info.damage <= 0) return;
  Burst::BurstGauge* g = gauge();
  if (!g || !s) return;
  const bool activation = current == SpecialState::Activation;
  // The damage worth 100 gauge points. With 1000 HP and a rate of 0.5 it is 500, so a hit of 125
  // has a share of 0.25 and moves the gauge by 25 points; a hit of 500 or more moves it by 100.
  const float whole = static_cast<float>(s->maxHp()) * (activation ? downChangeHpRate : burstChangeHpRate);
  // A rate of 0 makes any damage a whole share.
  const float share = whole > 0.0f ? std::min(static_cast<float>(info.damage) / whole, 1.0f) : 1.0f;
  const float amount = std::floor(share * 100.0f);
  const float sign = activation ? -1.0f : 1.0f;
  // The correction is added with its own sign in both directions, so a positive one speeds filling
  // and slows draining. From 80, a drain of 25 with a correction of 5 gives 60.
  g->SetValue(std::floor(sign * amount + s->activationGaugeUpRateCorrection() + g->Value()));
}

void SpecialAction::CheckChangeState(const AttackInfo& info) {
  Burst::BurstGauge* g = gauge();
  switch (state()) {
    case SpecialState::Activation:
      // The percentage is a float, so it is compared with zero within a small tolerance.
      if (g && std::fabs(g->Percentage()) < 1e-6f && !downReserve) ReserveDown();
      break;
    case SpecialState::None:
      if (g && g->IsReadyNextLevel() && !activationReserve) ReserveActivation();
      break;
    case SpecialState::LongDown: {
      // Summed in 64 bits and then clamped, so that very large hits cannot overflow the 32-bit
      // total.
      const int64_t total = static_cast<int64_t>(downPassageTotalDamage) + info.damage;
      downPassageTotalDamage = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
      if (downRecoveryDamage != 0 && downPassageTotalDamage >= downRecoveryDamage && !recoveryDownReverve)
        ReserveRecoveryLongDown();
      break;
    }
  }
}

// Marks the activation as pending and, where the monster's row allows more than one action, raises
// the repeat count already at this point, before the state changes.
void SpecialAction::ReserveActivation() {
  activationReserve = true;
  onBeginTurnAction_.Add(this, &SpecialAction::ChangeActivationState);
  Actor* a = actor();
  ISpecialStateRules* rules = ISpecialStateRules::Get();
  const auto row = rules && a ? rules->MonsterRow(a) : std::nullopt;
  if (row && row->max_increased_actions_with_activations > 1) {
    // activationCount goes up only when Activation starts, so this one is not yet in it. With a
    // row maximum of 3, counts of 0, 1 and 2 want 2, 3 and 3 actions.
    const int32_t wanted = std::min(a->activationCount + 2, row->max_increased_actions_with_activations);
    // Never lowered again.
    const int32_t next = std::max(actionRepeatTimes, wanted);
    if (next != actionRepeatTimes) {
      actionRepeatTimes = next;
      if (onChangeRepeatTurnTimes) onChangeRepeatTurnTimes(actionRepeatTimes);
    }
  }
}

void SpecialAction::ReserveDown() {
  downReserve = true;
  onBeginTurnAction_.Add(this, &SpecialAction::ChangeDownState);
}

void SpecialAction::ReserveRecoveryLongDown() {
  recoveryDownReverve = true;
  onBeginTurnAction_.Add(this, &SpecialAction::RecoveryLongDown);
}

bool SpecialAction::IsRecoveryLongDown() const {
  return downRecoveryDamage != 0 && !recoveryDownReverve && downPassageTotalDamage >= downRecoveryDamage;
}

// Drops all three kinds of reserved change, so none of them can run for an actor whose HP is gone.
void SpecialAction::RemovePendingChanges() {
  onBeginTurnAction_.Remove(this, &SpecialAction::ChangeActivationState);
  onBeginTurnAction_.Remove(this, &SpecialAction::ChangeDownState);
  onBeginTurnAction_.Remove(this, &SpecialAction::RecoveryLongDown);
}

// Applies a state at once, without looking at the reserve flags. With HP below 1 the result is
// None whatever was asked for, and no action is queued here. Otherwise the status is written
// first, so the queue and the long-down listeners meet the new state.
void SpecialAction::ChangeSpecialState(SpecialState changeState) {
  ActorStatus* s = status();
  Actor* a = actor();
  if (!s || !a) return;
  if (s->hp() < 1) {
    s->SetSpecialState(SpecialState::None);
    RemovePendingChanges();
    return;
  }
  s->SetSpecialState(changeState);
  switch (changeState) {
    case SpecialState::LongDown:
      Queue(SpecialTurnActionKind::LongDown, a, SpecialTurnActionOrder::Current, GetActionPriority(), false);
      // Both counters start over with each long down; damage left from an earlier one would
      // otherwise end this one early.
      longDownPassageTurn = 0;
      downPassageTotalDamage = 0;
      if (ActorEvents* e = events()) e->onLongDownEvent().Invoke();
      break;
    case SpecialState::Activation:
      Queue(SpecialTurnActionKind::Activation, a, SpecialTurnActionOrder::EnemyBeforeAction, 1000, true);
      activationPassageTurn = 0;
      ++a->activationCount;
      break;
    case SpecialState::None:
      break;
  }
}

// Also called directly for allies by OnActivationMotionEnds, so it clears the flag and removes the
// listener itself; a reservation still pending would otherwise activate the enemy a second time.
void SpecialAction::ChangeActivationState() {
  ChangeSpecialState(SpecialState::Activation);
  activationReserve = false;
  specialActionsAfterActivationProcessed = false;
  onBeginTurnAction_.Remove(this, &SpecialAction::ChangeActivationState);
}

void SpecialAction::ChangeDownState() {
  ChangeSpecialState(SpecialState::LongDown);
  downReserve = false;
  onBeginTurnAction_.Remove(this, &SpecialAction::ChangeDownState);
}

void SpecialAction::RecoveryLongDown() { RecoveryLongDownAt(false); }
void SpecialAction::RecoveryLongDownInstant() { RecoveryLongDownAt(true); }

// Entering None queues nothing in ChangeSpecialState, so the recovery action is queued here. The
// instant form places it in the current order, the reserved form at the beginning of the enemy
// action.
void SpecialAction::RecoveryLongDownAt(bool instant) {
  ChangeSpecialState(SpecialState::None);
  recoveryDownReverve = false;
  onBeginTurnAction_.Remove(this, &SpecialAction::RecoveryLongDown);
  Queue(SpecialTurnActionKind::LongDownRecovery, actor(),
        instant ? SpecialTurnActionOrder::Current : SpecialTurnActionOrder::BeginEnemyAction, -10, false);
}

// Empties the gauge as well as leaving the state, since a gauge still full would reserve a new
// activation at the next hit.
void SpecialAction::ChangeCancelActivationState() {
  if (Burst::BurstGauge* g = gauge()) g->Reset(false);
  Queue(SpecialTurnActionKind::ActivationEnd, actor(), SpecialTurnActionOrder::Current, 0, false);
  ChangeSpecialState(SpecialState::None);
}

// Compares before counting, so the state ends one turn end after the count reaches activationTurn.
// With activationTurn 2, the first two turn ends count 1 and 2 and the third ends it. Instant turn
// ends and forced activation do not count.
void SpecialAction::CheckActivationStateEnd(int32_t /*turn*/, bool instant) {
  if (instant || state() != SpecialState::Activation || IsForceActivationEnabled()) return;
  if (activationPassageTurn >= activationTurn) ChangeCancelActivationState();
  else ++activationPassageTurn;
}

void SpecialAction::CheckDownStateEnd(int32_t /*turn*/, bool instant) {
  if (instant || state() != SpecialState::LongDown || recoveryDownReverve) return;
  // Counts in the same way as activation, but only reserves the recovery, so LongDown lasts until
  // onBeginTurnAction_ is next raised.
  if (longDownPassageTurn >= downTurn) ReserveRecoveryLongDown();
  else ++longDownPassageTurn;
}

// Changes state at once instead of reserving, and brings the gauge into line first: up to the next
// level for Activation, reset for LongDown. A request for None takes the exit that fits the
// current state and does nothing when there is none to leave.
void SpecialAction::ForceChangeSpecialState(SpecialState changeState) {
  Burst::BurstGauge* g = gauge();
  switch (changeState) {
    case SpecialState::Activation:
      if (g && !g->IsReadyNextLevel()) g->AddNextLevelValue();
      ChangeSpecialState(SpecialState::Activation);
      break;
    case SpecialState::LongDown:
      if (g) g->Reset(false);
      ChangeSpecialState(SpecialState::LongDown);
      break;
    case SpecialState::None:
      if (state() == SpecialState::Activation) ChangeCancelActivationState();
      else if (state() == SpecialState::LongDown) RecoveryLongDown();
      break;
  }
}

// The actor's place among the enemies ordered by falling x: at x 3, 1 and -2 the priorities are 0,
// 1 and 2. The stable sort keeps the manager's order for equal x. An actor not in the list gets
// the list's size, one past the last place.
int32_t SpecialAction::GetActionPriority() {
  ActorManager* manager = ActorManager::Instance();
  Actor* self = actor();
  if (!manager || !self) return 0;
  std::vector<Actor*> enemies;
  for (Actor* enemy : manager->Enemies()) enemies.push_back(enemy);
  std::stable_sort(enemies.begin(), enemies.end(),
                   [](Actor* a, Actor* b) { return a->localPosition().x > b->localPosition().x; });
  auto it = std::find(enemies.begin(), enemies.end(), self);
  return static_cast<int32_t>(it == enemies.end() ? enemies.size() : it - enemies.begin());
}

void SpecialAction::OnActivationMotionEnds() {
  Actor* self = actor();
  if (!self) return;
  ISpecialStateRules* rules = ISpecialStateRules::Get();
  const auto row = rules ? rules->MonsterRow(self) : std::nullopt;
  if (row && row->make_all_activate) {
    if (ActorManager* manager = ActorManager::Instance()) {
      // Copied first, so that activating an ally in the loop below cannot disturb the list being
      // walked.
      std::vector<Actor*> allies;
      for (Actor* ally : manager->GetAllies(*self, true)) allies.push_back(ally);
      for (Actor* ally : allies) {
        if (!ally || ally == self || !ally->IsAlive()) continue;
        ActorStatus* s = ally->status();
        auto* other = ally->GetComponent<SpecialAction>();
        if (!s || s->hp() <= 0 || !other || !other->Enabled()) continue;
        // Allies already in Activation or LongDown keep their state, their gauge and their turn
        // counts.
        if (s->specialState() != SpecialState::None) continue;
        auto* g = Burst::BurstGauge::Of(ally->BurstGauge());
        // The ally activates only when its gauge accepts the step to the next level; the change is
        // immediate, with no reservation.
        if (g && g->SetToNextLevel()) other->ChangeActivationState();
      }
    }
  }
  const auto& skills = self->Skills();
  for (size_t i = 0; i < skills.size(); ++i) {
    const auto& action = skills[i].action;
    // The queued number is the position in Skills(), so entries that are skipped still count
    // toward it.
    if (action && action->condition == SkillActionData::ConditionType::AfterActivationInstant)
      Queue(SpecialTurnActionKind::Skill, self, SpecialTurnActionOrder::Current, -1, false, static_cast<int32_t>(i));
  }
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::SpecialAction> specialActionType;
}  // namespace
