/*
 * Holds an actor's battle numbers, its ailments, skills and shields, and the effects that change
 * them. Initialize builds the parameters from a copy of the data, applies the resonance factors
 * and listens to the actor's events. Damage and heals arrive through those events and end in
 * SetHp, which tells a rise at once and leaves a fall to Update. Effects change parameters, flags
 * or other actors' events, and their undoing hangs on a schedule or on the effect's removal. The
 * parameter set and the effect container may both be absent before initialisation, so the methods
 * test for them first.
 */
#include "battle/actors/ActorStatus.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "app/GameDefine.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/FloatActorParameter.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/ISpecialStates.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ParameterMath.h"
#include "battle/actors/StatusAilment.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "battle/skill/effects/Parameter.h"
#include "battle/skill/effects/Passive.h"
#include "battle/skill/triggers/OnTurnCount.h"
#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"
#include "net/models/EntityUserBuddy.h"

namespace Battle {

using R = ResonanceEffectTargetParameter;

// Used as a plain membership list. Its order does not decide which ailment
// GetActionImpossibilityStatus reports; the value of the bits does.
const std::vector<StatusAilments> ActorStatus::ActionImpossibilityStatus = {StatusAilments::Sleep,
                                                                           StatusAilments::Brake, StatusAilments::Stun};

ActorStatus::ActorStatus() = default;
ActorStatus::~ActorStatus() = default;

// Builds a T in a block taken from the pool. If the constructor throws, no Pooled owns the block
// yet, so the catch gives it back before the exception goes on to the caller.
template <class T, class... A>
ActorStatus::Pooled<T> ActorStatus::MakePooled(A&&... args) {
  platform::PooledAllocator<T> pool;
  T* block = pool.allocate(1);
  try {
    return Pooled<T>(::new (static_cast<void*>(block)) T(std::forward<A>(args)...));
  } catch (...) {
    pool.deallocate(block, 1);
    throw;
  }
}

namespace {

// The readers below take their parameters from the set's typed groups, which hold the same ones
// as its lookup by kind, so that neither finding nor reading one calls out: a target choice reads
// the hate of every candidate, and every hit the attack and defence.
int32_t IntOf(const IntActorParameter* p) { return p ? p->value() : 0; }
float FloatOf(const FloatActorParameter* p) { return p ? p->value() : 0.0f; }
// The frame update compares the hit points with the told value; it rests while they are
// unwritten, and any write of them wakes it.
void WakeHpWatch(void* status) {
  // The untyped pointer is the ActorStatus that WatchHp handed over together with this function.
  // The two must stay a pair, as the cast cannot check the type.
  engine::ResumeUpdateHook(*static_cast<ActorStatus*>(status), engine::UpdateHook::Update);
}
// The watch sits on the hit point parameter itself, so it has to be set again for every new
// parameter set. Without it, Update would stay at rest after a fall in hit points.
void WatchHp(ActorStatus& status, const ActorParameterSet& set) {
  if (IntActorParameter* hp = set.fundamentals.hp) hp->WatchWrites(&WakeHpWatch, &status);
}

template <class V>
bool SameBits(V a, V b) {
  // Floats are compared by their bits: 0.0 and -0.0 count as different, and a NaN equals itself
  // when the bits agree. A plain == would answer the other way in both cases.
  if constexpr (std::is_floating_point_v<V>) return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
  else return a == b;
}

// Whether setting the factor would recompute exactly the value the parameter holds: it holds a
// recomputed value already (a parameter of a set just made mostly does), under the same factor.
template <class Parameter>
bool FactorKeepsValue(const Parameter& p, float factor) {
  // Both halves are needed. The same factor on a value that was not recomputed could still change
  // it, and so could a new factor on one that was.
  return p.HoldsRecomputedValue() && SameBits(factor, p.Resonance());
}

// Reached through the set's typed groups, which hold the same parameters as its lookup by kind.
// Only for a set just made: most actors have no resonance effect, so every factor is the one
// the parameter was made with.
template <class Parameter>
void SetFactor(Parameter* p, float factor) {
  if (p && !FactorKeepsValue(*p, factor)) p->SetResonance(factor);
}

// The resonance factors of a set just made, with the rates and increments given for each target.
template <class Rate, class Increment>
void ApplyFactors(const ActorParameterSet& set, int32_t maxHp, int32_t& burstAttackRate, int32_t& burstDefenceRate,
                  Rate rate, Increment increment) {
  // Hit points take the scaled number itself rather than a factor: a maximum of 1000 at a rate of
  // 1.2 is reset to 1200.
  if (IntActorParameter* hpParameter = set.fundamentals.hp)
    hpParameter->ResetValue(ParameterMath::Nearest(rate(R::HP) * static_cast<float>(maxHp)), set.hpLimit());
  SetFactor(set.fundamentals.criticalPower, rate(R::CriticalPower));
  SetFactor(set.fundamentals.criticalRate, rate(R::CriticalProbability));
  SetFactor(set.fundamentals.attack, rate(R::Attack));
  SetFactor(set.fundamentals.defense, rate(R::Defense));
  // The rate for all elements multiplies the rate of each element. With 1.2 for all and 1.5 for
  // fire, fire gets a factor of 1.8.
  const float all = rate(R::ResistAllElements);
  SetFactor(set.resistElements.fire, all * rate(R::ResistFire));
  SetFactor(set.resistElements.ice, all * rate(R::ResistIce));
  SetFactor(set.resistElements.thunder, all * rate(R::ResistThunder));
  SetFactor(set.resistElements.god, all * rate(R::ResistGod));
  SetFactor(set.resistElements.none, all * rate(R::ResistNone));
  SetFactor(set.resistBadStatusAilments.poison, rate(R::ResistPoision));
  SetFactor(set.resistBadStatusAilments.stun, rate(R::ResistStun));
  SetFactor(set.resistBadStatusAilments.confusion, rate(R::ResistConfusion));
  SetFactor(set.resistBadStatusAilments.blindness, rate(R::ResistBlindness));
  SetFactor(set.resistBadStatusAilments.seal, rate(R::ResistSeal));
  SetFactor(set.resistBadStatusAilments.interference, rate(R::ResistInterefenrece));
  SetFactor(set.resistBadStatusAilments.sleep, rate(R::ResistSleep));
  SetFactor(set.resistBadStatusAilments.brake, rate(R::ResistBrake));
  SetFactor(set.resistBadStatusAilments.burstSeal, rate(R::ResistSealBurst));
  SetFactor(set.resistBadStatusAilments.all, rate(R::ResistAllStatus));
  SetFactor(set.resistDebuffParameters.attack, rate(R::ResistDebuffAttack));
  SetFactor(set.resistDebuffParameters.defence, rate(R::ResistDebuffDefense));
  SetFactor(set.resistDebuffParameters.criticalPower, rate(R::ResistDebuffCriticalPower));
  SetFactor(set.resistDebuffParameters.criticalRate, rate(R::ResistDebuffCriticalRate));
  SetFactor(set.resistDebuffParameters.all, rate(R::ResistDebuffAll));
  // Here the part shared by all elements is added, not multiplied. An increment of 0.2 with a fire
  // rate of 1 gives 1.2, and without effects 0 + 1 leaves the factor at 1.
  const float down = increment(R::ResisitDownAllElements);
  SetFactor(set.resistDebuffParameters.resistFire, down + rate(R::ResistDownFire));
  SetFactor(set.resistDebuffParameters.resistIce, down + rate(R::ResistDownIce));
  SetFactor(set.resistDebuffParameters.resistThunder, down + rate(R::ResistDownThunder));
  SetFactor(set.resistDebuffParameters.resistGod, down + rate(R::ResistDownGod));
  SetFactor(set.resistDebuffParameters.resistNone, down + rate(R::ResistDownNoneElement));
  // Only the whole-number part of these rates counts.
  burstAttackRate *= ParameterMath::Trunc(rate(R::BurstAttackRate));
  // The product goes straight into the status's own field through the reference. A field of 100
  // with a rate of 2.5 becomes 200, as the rate is cut to 2 first.
  burstDefenceRate *= ParameterMath::Trunc(rate(R::BurstDefenseRate));
  // An increment and not a rate, so without resonance effects this factor is 0 where the ones
  // above are 1.
  SetFactor(set.corrections.healRate, increment(R::HealUpRate));
}

}  // namespace

// Sets the status up from the data and may run again on the same status. The order of the steps
// counts: the parameters and the plain rates must be in place before the resonance effects scale
// them, and the container must be new before effects are added to it.
void ActorStatus::Initialize(const ActorData& data) {
  // Only a status initialised before (it holds parameters then) can hold registrations of its
  // own to remove: a first initialisation makes them without searching for old ones.
  const bool again = parameters_ != nullptr;
  // The status works from its own copy, so the caller's data may change or go once this returns.
  auto kept = MakePooled<ActorData>(data);
  // From here on parameters_ is set, so `again` had to be read before this line. Pointers into an
  // earlier set end here too.
  parameters_ = std::make_unique<ActorParameterSet>(*kept);
  WatchHp(*this, *parameters_);
  skills_.clear();
  skills_.reserve(kept->activeSkills.size());
  // Every skill lives in a block of its own. Pointers given out by skill(), skills() and
  // observableSkills() therefore lead to the same objects until the next Initialize clears the
  // list.
  for (const SkillData& skill : kept->activeSkills) skills_.push_back(MakePooled<SkillStatus>(skill));
  statusAilments_.emplace(StatusAilments::None);
  _attackEnabled = true;
  _attackSelf = false;
  _ignoreDamage = false;
  ignoringReflections_ = 0;
  // Tells the hit points before resonance. ApplyResonanceEffects tells them again once they are
  // scaled, so a subscriber may see both numbers.
  observableHp_.SetValue(hp());
  container_.emplace(actor(), this);
  ActorEvents* e = events();
  if (e) {
    if (again) {
      e->onDamage().Remove(this, &ActorStatus::OnDamage);
      e->onHeal().Remove(this, &ActorStatus::OnHeal);
    }
    e->onDamage().Add(this, &ActorStatus::OnDamage);
    e->onHeal().Add(this, &ActorStatus::OnHeal);
  }
  // Written afresh from the data each time, because the resonance step multiplies the two burst
  // rates in place. Without this a second initialisation would scale the scaled numbers again.
  _burstAttackRate = kept->burstAttackRate;
  _burstDefenceRate = kept->burstDefenceRate;
  _activationAttackRate = kept->activationAttackRate;
  _activationDefenceRate = kept->activationDefenceRate;
  _downDefenceRate = kept->downDefenceRate;
  // The resonance conditions read the data at every query, so the kept copy must be in place.
  actorData_ = std::move(kept);
  // Reads actorData_, so it has to come after the move above. It also expects the new parameter
  // set and the plain burst rates.
  ApplyResonanceEffects();
  if (e) {
    // Removed first as well, so a second initialisation leaves one registration.
    if (again) {
      e->onDeadFinish().Remove(this, &ActorStatus::OnDeadFinish);
      e->onAddStatusAilment().Remove(this, &ActorStatus::OnAddStatusAilment);
      e->onRemoveStatusAilment().Remove(this, &ActorStatus::OnRemoveStatusAilment);
    }
    // AddStatusAilment, Remove and OnReset raise the ailment events that are listened to here. The
    // order list is kept through these listeners and not by direct calls, so it follows the events
    // alone.
    e->onDeadFinish().Add(this, &ActorStatus::OnDeadFinish);
    e->onAddStatusAilment().Add(this, &ActorStatus::OnAddStatusAilment);
    e->onRemoveStatusAilment().Add(this, &ActorStatus::OnRemoveStatusAilment);
  }
}

// Sets up just the numbers: hit points, attack and defence from the entity and the same 100 for
// all five rates. It makes no skills or effect container and listens to no events.
void ActorStatus::Initialize(const Ostrel::Network::Models::EntityUserBuddy& entityBuddy) {
  auto data = MakePooled<ActorData>();
  // Divides as a double and rounds down before the cut to an integer. Were the coefficient 100, a
  // stored 12399 would become 123.
  const auto toGame = [](int32_t v) {
    return ParameterMath::Trunc(std::floor(static_cast<double>(v) / GameDefine::SYSTEM::ParameterCoefficient));
  };
  data->parameter.hp = toGame(entityBuddy.vitality);
  data->parameter.attack = toGame(entityBuddy.attack);
  data->parameter.defense = toGame(entityBuddy.defense);
  parameters_ = std::make_unique<ActorParameterSet>(*data);
  WatchHp(*this, *parameters_);
  _burstAttackRate = _burstDefenceRate = _activationAttackRate = _activationDefenceRate = _downDefenceRate = 100;
  // Built with an empty effect list, so no resonance applies. It must come before the move below,
  // which leaves `data` empty.
  resonanceEffects_ = ResonanceEffectContainer(*data, {});
  actorData_ = std::move(data);
  observableHp_.SetValue(hp());
}

// Scales a set that was just made. It must run once for each set of burst rates, since
// ApplyFactors multiplies them where they stand and a second run would do so again.
void ActorStatus::ApplyResonanceEffects() {
  resonanceEffects_ = ResonanceEffectContainer(*actorData_, actorData_->resonanceEffects);
  // Without effects every rate is 1 and every increment 0, as the container would answer; given
  // as constants, the factors' tests fold.
  if (resonanceEffects_.effects().empty())
    ApplyFactors(*parameters_, maxHp(), _burstAttackRate, _burstDefenceRate, [](R) { return 1.0f; },
                 [](R) { return 0.0f; });
  else
    ApplyFactors(*parameters_, maxHp(), _burstAttackRate, _burstDefenceRate,
                 [this](R t) { return resonanceEffects_.GetRateForParameter(t); },
                 [this](R t) { return resonanceEffects_.GetIncrementForParameter(t); });
  // Scaling may have changed the hit points, so the result is told now rather than at the next
  // Update.
  observableHp_.SetValue(hp());
}

// Brings back the parameters, the ailment flags and the three attack and damage switches. Skills,
// shields and the effect container are not touched here.
void ActorStatus::Reset() {
  if (parameters_) parameters_->ResetAll();
  statusAilments_.emplace(StatusAilments::None);
  _attackEnabled = true;
  _attackSelf = false;
  _ignoreDamage = false;
}

void ActorStatus::ResetAllParameters() {
  if (parameters_) parameters_->ResetAll();
}

// A status without hit points (not initialised) reads as empty rather than dividing by zero.
float ActorStatus::hpPercent() const {
  // A share from 0 to 1 rather than a number out of 100: 50 of 200 hit points give 0.25.
  return maxHp() > 0 ? static_cast<float>(hp()) / static_cast<float>(maxHp()) : 0.0f;
}

void ActorStatus::SetHp(int32_t value) {
  // The code below reads hp() back instead of using `value`, so what gets told is what the
  // parameter really holds after the write.
  if (parameters_ && parameters_->fundamentals.hp) parameters_->fundamentals.hp->SetValue(value);
  // A rise is told at once, so a revival runs inside the code that raised the hit points and
  // is over before that code goes on; a fall waits for the frame update.
  if (hp() > observableHp_.Value()) observableHp_.SetValue(hp());
}

void ActorStatus::ChangeHp(int32_t value) {
  // Adds in 64 bits, so a large heal cannot overflow before the clamp. With 300 of 1000 hit
  // points, -500 ends at 0 and +900 ends at 1000.
  const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(hp()) + value, 0, maxHp());
  SetHp(static_cast<int32_t>(next));
}

void ActorStatus::OnDamage(const AttackInfo& info) {
  // This skips the loss of hit points alone. Other listeners of the damage event, such as the one
  // that ReflectDamageForward adds, still get the hit.
  if (_ignoreDamage) return;
  // Turns damage into a negative change: 120 becomes -120. WrapSub is used because plainly
  // negating the lowest int32 would overflow.
  ChangeHp(ParameterMath::WrapSub(0, info.damage));
}

void ActorStatus::OnHeal(const HealInfo& info) { ChangeHp(info.heal); }

// Clears what the actor carried into its death: the container's effects are disabled, the special
// state ends, and the special charger and special action are initialised again where the actor has
// them.
void ActorStatus::OnDeadFinish() {
  if (container_) container_->DisabledAll();
  SetSpecialState(SpecialState::None);
  // AnyInBeing is asked first, so the component search is skipped while no charger exists at all.
  // The special action below is handled the same way.
  if (ISpecialCharger::AnyInBeing())
    if (auto* charger = GetComponent<ISpecialCharger>()) charger->Initialize(actor(), false);
  if (ISpecialAction::AnyInBeing())
    if (auto* action = GetComponent<ISpecialAction>(); action && actorData_) action->Initialize(*actorData_);
}

// Compared here, so that only a change pays for the property's notification path. Unchanged
// hit points let the update rest until they are written; it rests only when nothing ran after
// the comparison, since a listener of the notice may write them again and must find it awake.
void ActorStatus::Update() {
  // Rests before telling: every later write wakes it again, a subscriber's write during the
  // notice included, so a frame after a change need not run only to find nothing new.
  engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  // SetHp and this line compare with the same told value, so a rise that SetHp has already told is
  // not told a second time here.
  if (const int32_t now = hp(); now != observableHp_.Value()) observableHp_.SetValue(now);
}

int32_t ActorStatus::attack() const { return parameters_ ? IntOf(parameters_->fundamentals.attack) : 0; }
int32_t ActorStatus::defense() const { return parameters_ ? IntOf(parameters_->fundamentals.defense) : 0; }
float ActorStatus::criticalPower() const {
  return parameters_ ? FloatOf(parameters_->fundamentals.criticalPower) : 0.0f;
}
float ActorStatus::criticalRate() const {
  return parameters_ ? FloatOf(parameters_->fundamentals.criticalRate) : 0.0f;
}
// The fraction is cut off, so a hate of 12.9 reads as 12.
int32_t ActorStatus::hate() const {
  return ParameterMath::Trunc(parameters_ ? FloatOf(parameters_->corrections.hate) : 0.0f);
}
int32_t ActorStatus::resistFire() const { return parameters_ ? IntOf(parameters_->resistElements.fire) : 0; }
int32_t ActorStatus::resistIce() const { return parameters_ ? IntOf(parameters_->resistElements.ice) : 0; }
int32_t ActorStatus::resistThunder() const { return parameters_ ? IntOf(parameters_->resistElements.thunder) : 0; }
int32_t ActorStatus::resistGod() const { return parameters_ ? IntOf(parameters_->resistElements.god) : 0; }
float ActorStatus::resistDebuff() const {
  return parameters_ ? FloatOf(parameters_->resistDebuffParameters.all) : 0.0f;
}
float ActorStatus::resistDebuffAndStatusAilments() const {
  return parameters_ ? FloatOf(parameters_->extras.resistDebuffAndStatusAilments) : 0.0f;
}
float ActorStatus::resistSpecialChargeBalk() const {
  return parameters_ ? FloatOf(parameters_->resistBadStatusAilments.specialChargeBalk) : 0.0f;
}
float ActorStatus::hitRateCorrection() const {
  return parameters_ ? FloatOf(parameters_->corrections.hitRate) : 0.0f;
}
float ActorStatus::burstGaugeCorrection() const {
  // The correction is an addition to 1: a stored 0.25 gives 1.25. Without parameters the answer is
  // 1, where the neighbouring corrections give 0.
  return (parameters_ ? FloatOf(parameters_->corrections.burstGauge) : 0.0f) + 1.0f;
}
float ActorStatus::activationGaugeUpRateCorrection() const {
  return parameters_ ? FloatOf(parameters_->corrections.activationGaugeUpRate) : 0.0f;
}
float ActorStatus::abilityFailOdds() const {
  return parameters_ ? FloatOf(parameters_->corrections.abilityFailOdds) : 0.0f;
}
float ActorStatus::debuffSuccessOdds() const {
  return parameters_ ? FloatOf(parameters_->corrections.debuffSuccessOdds) : 0.0f;
}
float ActorStatus::statusAilmentsSuccessOdds() const {
  return parameters_ ? FloatOf(parameters_->corrections.statusAilmentsSuccessOdds) : 0.0f;
}
float ActorStatus::debuffsAndstatusAilmentsSuccessOdds() const {
  return parameters_ ? FloatOf(parameters_->corrections.debuffsAndStatusAilmentsSuccessOdds) : 0.0f;
}

platform::reactive::Observable<StatusAilments> ActorStatus::observableStatusAilments() const {
  // Available once Initialize has made the property. Whoever subscribes earlier gets the shared
  // None below and is not moved over to the actor's own property later.
  if (statusAilments_) return statusAilments_->AsObservable();
  static const platform::reactive::ReactiveProperty<StatusAilments> none{StatusAilments::None};
  return none.AsObservable();
}

StatusAilments ActorStatus::GetActionImpossibilityStatus() const {
  // Lowest bit first, visiting only the bits held: most actors hold none.
  for (uint32_t held = static_cast<uint32_t>(statusAilments()); held != 0; held &= held - 1) {
    // The expression keeps the lowest set bit: 1100 gives 0100, and held & (held - 1) then leaves
    // 1000 for the next round. When several of the listed ailments are held, the one with the
    // lowest bit is reported, whichever came first.
    const auto single = static_cast<StatusAilments>(held & (~held + 1));
    if (std::find(ActionImpossibilityStatus.begin(), ActionImpossibilityStatus.end(), single) !=
        ActionImpossibilityStatus.end())
      return single;
  }
  return StatusAilments::None;
}

// Meant for a single flag. Each round compares one held bit with the whole of `type`, so a `type`
// of two bits does not match even when both are held.
bool ActorStatus::HasStatusAilment(StatusAilments type) const {
  const auto wanted = static_cast<uint32_t>(type);
  for (uint32_t held = static_cast<uint32_t>(statusAilments()); held != 0; held &= held - 1)
    if (((held & (~held + 1)) & wanted) == wanted) return true;
  return false;
}

StatusAilments ActorStatus::GetOlderStatusAilments(StatusAilments a, StatusAilments b) const {
  // New ailments are appended to this list, so the first match is the one that came earlier. When
  // neither is listed the answer falls back to `a`.
  for (StatusAilments listed : statusAilmentsOrderList)
    if (listed == a || listed == b) return listed;
  return a;
}

// Returns false when the ailment is None, is blocked by a protection or is not found among the
// ailments, and true once its bit is set. The bit, the container's registration, the events, the
// count and the sound follow in that order.
bool ActorStatus::AddStatusAilment(Actor* invoker, StatusAilments type, float weight, Skill::ISkillEffect* effect) {
  if (type == StatusAilments::None) return false;
  // A protection is spent by blocking: one bad ailment uses up one protection. If both kinds are
  // held, the older goes and the other stays for the next ailment.
  if (!IsGoodStatusAilement(type) && (badStatusAilmentsDisable() || debuffAndBadStatusAilmentsDisable())) {
    Remove(GetOlderStatusAilments(StatusAilments::BadStatusAilmentsDisable,
                                  StatusAilments::DebuffAndBadStatusAilmentsDisable));
    return false;
  }
  const bool hate = type == StatusAilments::HateUp || type == StatusAilments::HateDown;
  // Checked before any bit is set, so a held bit always has a registration behind it.
  if (!hate) {
    // Loaded with the adding effect's limits, as the ailment's skill is built from it next.
    const bool found = effect ? StatusAilment::GetStatusAilment(type, effect->valueLowerLimit(),
                                                                effect->valueUpperLimit()) != nullptr
                              : StatusAilment::HasStatusAilmentAsset(type);
    if (!found) return false;
  }
  SetStatusAilments(statusAilments() | type);
  // The two hate ailments consist of their bit alone. They are not registered in the container,
  // raise no event, are not counted and play no sound.
  if (hate) return true;

  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  // Looked up in the container, so an effect has to be added there with its schedule before its
  // ailment is, if listeners are to receive that schedule.
  if (container_ && effect) container_->TryGetSkillEffectScheduleLast(effect, schedule);
  const bool registered = container_ && effect && container_->AddStatusAilment(actor(), type, weight, effect);
  const StatusAilmentEffectInfo info{engine::Ref<Actor>(invoker), type, effect, schedule};
  if (ActorEvents* e = events()) {
    // Raised for a registered ailment alone, and it is what puts the type into the order list. The
    // action event below goes out either way.
    if (registered) e->onAddStatusAilment().Invoke(info);
    e->onAddStatusAilmentAction().Invoke(info);
  }
  // Counts additions. Remove and OnReset do not lower it, so it can exceed the number of ailments
  // now held.
  ++statusAilmentsCount[type];
  if (IActorPresentation* presentation = IActorPresentation::Get()) {
    // The debuff sound is the default, so a new favourable ailment has to be named in the switch
    // to sound like a buff.
    SEIndex se = SEIndex::SE_BTL_DEBUFF;
    switch (type) {
      case StatusAilments::Shield:
      case StatusAilments::Drain:
      case StatusAilments::DebuffDisable:
      case StatusAilments::BadStatusAilmentsDisable:
      case StatusAilments::DebuffAndBadStatusAilmentsDisable:
      case StatusAilments::DamageTaken:
        se = SEIndex::SE_BTL_BUFF;
        break;
      case StatusAilments::Regenerate:
        se = SEIndex::SE_KESTRA_HIT_E1;
        break;
      default:
        break;
    }
    presentation->PlaySE(se, true);
  }
  return true;
}

void ActorStatus::Remove(StatusAilments type) {
  if (type == StatusAilments::None) return;
  // The bit goes before the event is raised, so a listener that reads statusAilments() already
  // finds the ailment gone.
  SetStatusAilments(statusAilments() & ~type);
  Skill::ISkillEffect* effect = container_ ? container_->GetSkillEffect(type) : nullptr;
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  // `effect` can be set just when container_ exists, so the container needs no second test here.
  if (effect) container_->TryGetSkillEffectSchedule(effect, schedule);
  if (ActorEvents* e = events()) e->onRemoveStatusAilment().Invoke({engine::Ref<Actor>(), type, effect, schedule});
}

bool ActorStatus::RemoveBadStatusAilment(StatusAilments type) {
  return container_ && container_->RemoveStatusAilment(type, true);
}

std::vector<const IReadOnlySkillStatus*> ActorStatus::skills() const {
  std::vector<const IReadOnlySkillStatus*> out;
  out.reserve(skills_.size());
  for (const auto& s : skills_) out.push_back(s.get());
  return out;
}

std::vector<const IObservableSkillStatus*> ActorStatus::observableSkills() const {
  std::vector<const IObservableSkillStatus*> out;
  out.reserve(skills_.size());
  for (const auto& s : skills_) out.push_back(s.get());
  return out;
}

SkillStatus* ActorStatus::skill(int index) const {
  // Null for an index outside the list. The charge and enable methods below rely on this: for them
  // a wrong index does nothing.
  return index >= 0 && index < skillCount() ? skills_[static_cast<size_t>(index)].get() : nullptr;
}

bool ActorStatus::IsAvailableSkill(int index) {
  Actor* a = actor();
  // Retiring or being frozen blocks every skill, whatever its charge. Without an actor this test
  // is passed over and the skill alone decides.
  if (a && (a->IsGoingRetire() || a->IsFreeze())) return false;
  SkillStatus* s = skill(index);
  return s && s->isAvailable();
}

void ActorStatus::SetCp(int index, int32_t value) {
  // The charge stays between -1 and the skill's maximum: with a maximum of 5, 9 becomes 5 and -4
  // becomes -1. The inner max keeps the upper bound from falling below -1, since std::clamp is
  // undefined when its bounds are crossed.
  if (SkillStatus* s = skill(index)) s->SetCp(std::clamp(value, -1, std::max(-1, s->maxCp())));
}

void ActorStatus::ChangeCp(int index, int32_t value) {
  // A sum beyond int32 wraps instead of being undefined, and SetCp clamps what comes out. With 3
  // held, 4 added and a maximum of 5, the result is 5.
  if (SkillStatus* s = skill(index)) SetCp(index, ParameterMath::WrapAdd(s->cp(), value));
}

void ActorStatus::FullChargeCp(int index) {
  if (SkillStatus* s = skill(index)) s->SetCp(s->maxCp());
}

void ActorStatus::FullChargeCpAll() {
  for (int i = 0; i < skillCount(); ++i) FullChargeCp(i);
}

void ActorStatus::SetCpAll(int32_t value) {
  for (int i = 0; i < skillCount(); ++i) SetCp(i, value);
}

void ActorStatus::ChangeCpAll(int32_t value) {
  for (int i = 0; i < skillCount(); ++i) ChangeCp(i, value);
}

void ActorStatus::SetSkillEnabled(int index, bool enabled) {
  if (SkillStatus* s = skill(index)) s->SetEnabled(enabled);
}

// Runs `restore` when the effect's schedule is disabled. It returns false when there is no effect,
// container or schedule; `restore` is then dropped and the change lasts until something else
// undoes it.
bool ActorStatus::HookScheduleEnd(Skill::ISkillEffect* effect, std::function<void()> restore) {
  if (!effect || !container_) return false;
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (!container_->TryGetSkillEffectSchedule(effect, schedule) || !schedule) return false;
  schedule->onDisable.Add(std::move(restore));
  return true;
}

void ActorStatus::SetAttackEnabled(bool value, Skill::ISkillEffect* effect) {
  // A call that changes nothing hooks nothing, so the restore belongs to the effect that actually
  // switched attacks off.
  if (value == _attackEnabled) return;
  if (!value) {
    // The schedule keeps the lambda and may end after this status is gone. The Ref then tests
    // false and nothing is written.
    engine::Ref<ActorStatus> self(this);
    HookScheduleEnd(effect, [self] {
      if (self) self->_attackEnabled = true;
    });
  }
  _attackEnabled = value;
}

void ActorStatus::SetSkillEnabled(int index, bool value, Skill::ISkillEffect* effect) {
  SkillStatus* s = skill(index);
  if (!s || value == s->enabled()) return;
  if (!value) {
    engine::Ref<ActorStatus> self(this);
    // Keeps the index and not `s`, because Initialize may have rebuilt the skills by the time the
    // schedule ends and `s` would point to a dead one. The call inside picks the overload without
    // an effect, which hooks nothing more.
    HookScheduleEnd(effect, [self, index] {
      if (self) self->SetSkillEnabled(index, true);
    });
  }
  s->SetEnabled(value);
}

void ActorStatus::SetActionEnabled(bool value, Skill::ISkillEffect* effect) {
  SetAttackEnabled(value, effect);
  IActorPresentation* presentation = IActorPresentation::Get();
  // The presentation's count may differ from the number of skills held here. Indices past the end
  // are harmless, as skill() answers null for them.
  const int count = presentation ? presentation->ActiveSkillCount(actor()) : skillCount();
  for (int i = 0; i < count; ++i) SetSkillEnabled(i, value, effect);
  // Stopped last, when attacks and skills are already off, so the actor cannot start another
  // action from what it holds here.
  if (!value && presentation) presentation->StopAction(actor());
}

void ActorStatus::OnReset(Skill::ISkillEffect* effect, StatusAilments type, bool removeStatusAilment) {
  // With removeStatusAilment false the bit stays. The event below still goes out, and through it
  // one entry of this type leaves the order list.
  if (removeStatusAilment) SetStatusAilments(statusAilments() & ~type);
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (container_ && effect) container_->TryGetSkillEffectSchedule(effect, schedule);
  if (ActorEvents* e = events()) e->onRemoveStatusAilment().Invoke({engine::Ref<Actor>(), type, effect, schedule});
}

void ActorStatus::OnAddStatusAilment(const StatusAilmentEffectInfo& info) {
  statusAilmentsOrderList.push_back(info.status);
}

void ActorStatus::OnRemoveStatusAilment(const StatusAilmentEffectInfo& info) {
  // Takes off one entry, the oldest of its type. A type that was added twice is still listed once
  // after the first removal.
  auto it = std::find(statusAilmentsOrderList.begin(), statusAilmentsOrderList.end(), info.status);
  if (it != statusAilmentsOrderList.end()) statusAilmentsOrderList.erase(it);
}

// --- shields and damage redirection ---------------------------------------------------------

namespace {

using AttackKey = ActorEvents::AttackEvent::Key;
using HealKey = ActorEvents::HealEvent::Key;

// Limits both reflections to attacks and skills. Damage with another reason, such as the share
// that SpreadDamage deals, is not reflected.
bool IsDirectHit(DamageType reason) { return reason == DamageType::Attack || reason == DamageType::Skill; }

// The events of every opponent of `actor` now: a redirection watches this set until it ends.
std::vector<engine::Ref<ActorEvents>> OpponentEvents(Actor* actor) {
  std::vector<engine::Ref<ActorEvents>> out;
  ActorManager* manager = ActorManager::Instance();
  // Without an actor or a manager the set is empty. The removal callbacks below rely on this when
  // their actor has gone by the time the effect ends.
  if (!actor || !manager) return out;
  for (Actor* opponent : manager->GetOpponents(*actor))
    if (ActorEvents* e = opponent->events()) out.emplace_back(e);
  return out;
}

// Clamp in the order the limits are written: below the lower gives the lower, else above the
// upper gives the upper.
float ClampOrdered(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Turns an id back into the pointer it was made from. This holds just for ids that came from an
// ISkillEffect pointer; an address of another type must not be passed.
Skill::ISkillEffect* AsEffect(EffectId id) { return static_cast<Skill::ISkillEffect*>(const_cast<void*>(id)); }

}  // namespace

void ActorStatus::OnEffectRemoved(Skill::ISkillEffect* effect, std::function<void()> onRemove) {
  // Without a container nothing is subscribed, and `onRemove` is dropped without running.
  if (container_) container_->SubscribeSkillEffectRemoved(effect, std::move(onRemove));
}

void ActorStatus::AddShieldEffects(Skill::ISkillEffect* effect, int32_t value) {
  if (value < 1) return;
  // The serial tells apart two shields given by the same effect. RemoveShieldEffects needs it to
  // take off exactly the entry it used up.
  shieldEffects_.push_back({effect, value, ++nextShieldSerial_});
  engine::Ref<ActorStatus> self(this);
  HookScheduleEnd(effect, [self, effect] {
    if (self) self->RemoveShiledEffect(effect);
  });
}

int32_t ActorStatus::shield() const {
  // Summed in 64 bits and then capped: two shields of 2000000000 give 2147483647 instead of a
  // wrapped negative number.
  int64_t total = 0;
  for (const ShiledEffect& entry : shieldEffects_) total += entry.value;
  return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

// Uses shields up from the oldest on. With entries of 30, 50 and 40 and a value of 100, the first
// two are used up, 20 remain to be taken, and the third is left with 20.
void ActorStatus::RemoveShieldEffects(int32_t value) {
  int64_t remaining = value;
  // Gathered first and removed after the loop, because ending the ailment may erase entries from
  // shieldEffects_ through the schedule hook, which would break the walk over it.
  std::vector<std::pair<Skill::ISkillEffect*, uint64_t>> usedUp;
  for (ShiledEffect& entry : shieldEffects_) {
    if (entry.value <= remaining) {
      usedUp.emplace_back(entry.effect, entry.serial);
      remaining -= entry.value;
    } else {
      // `remaining` is smaller than this entry's int32 value here, so narrowing it loses nothing.
      entry.value -= static_cast<int32_t>(remaining);
      break;
    }
  }
  for (const auto& [effect, serial] : usedUp) {
    if (container_) {
      if (Skill::ISkillEffect* adder = container_->GetStatusAilmentsEffect(StatusAilments::Shield, effect))
        container_->RemoveStatusAilment(StatusAilments::Shield, adder);
    }
    // The ailment's end may already have taken the entry off through its schedule.
    const uint64_t id = serial;
    // Erasing by serial does nothing if the entry is already gone and spares another shield from
    // the same effect.
    std::erase_if(shieldEffects_, [id](const ShiledEffect& e) { return e.serial == id; });
  }
}

void ActorStatus::RemoveShiledEffect(Skill::ISkillEffect* effect) {
  // Goes by the effect and not by a serial, so of several shields from one effect the oldest is
  // taken.
  auto it = std::find_if(shieldEffects_.begin(), shieldEffects_.end(),
                         [effect](const ShiledEffect& e) { return e.effect == effect; });
  if (it != shieldEffects_.end()) shieldEffects_.erase(it);
}

bool ActorStatus::AddDamageTakenEffects(Skill::ISkillEffect* effect, int32_t value, bool useAgainstSpecial) {
  if (value < 1 || !parameters_) return false;
  FloatActorParameter* p = parameters_->corrections.damageTaken;
  if (!p) return false;
  const EffectId id = effect;
  std::shared_ptr<ActorParameterOperator> op;
  if (p->operateMode() == ParameterOperateMode::Correct) {
    // A correct operator adds its rate times the base (1 for a base of 0): scaled so that it
    // adds `value` points to the percentage whatever the base.
    const float base = p->floatBaseValue();
    // With a value of 10 and a base of 50 the rate is 0.2, and 0.2 * 50 adds 10. With a base of 0
    // the rate is 10 itself, applied to 1.
    const float rate = base == 0.0f ? static_cast<float>(value) : static_cast<float>(value) / base;
    op = ActorParameterOperator::Correct(rate, useAgainstSpecial);
  } else {
    op = ActorParameterOperator::Add(static_cast<float>(value), useAgainstSpecial);
  }
  // Asked before anything changes, so a false answer leaves the parameter without a new operator
  // or schedule.
  if (!p->IsAddedOperator(*op)) return false;
  p->AddOperator(id, op);
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (container_) container_->TryGetSkillEffectScheduleLast(effect, schedule);
  p->AddSchedule(id, schedule.get());
  return true;
}

float ActorStatus::damageTakenCorrection() {
  FloatActorParameter* p = parameters_ ? parameters_->corrections.damageTaken : nullptr;
  if (!p) return 1.0f;
  p->Refresh();
  // The parameter counts points taken off the damage: 30 gives a factor of 0.7, and -20 gives 1.2.
  // Refresh comes first so that the value read is up to date.
  return (100.0f - p->value()) / 100.0f;
}

float ActorStatus::damageTakenCorrectionSpecial() {
  FloatActorParameter* p = parameters_ ? parameters_->corrections.damageTaken : nullptr;
  if (!p) return 1.0f;
  return (100.0f - p->GetSpecialValue()) / 100.0f;
}

void ActorStatus::removeSpecialProtection() {
  FloatActorParameter* p = parameters_ ? parameters_->corrections.damageTaken : nullptr;
  if (!p) return;
  // A list of its own, since RemoveOperators below changes the parameter whose effects are being
  // walked.
  const std::vector<EffectId> buffs = p->GetEffects(ParameterEffectType::Buff);
  if (buffs.empty()) return;
  for (EffectId id : buffs) {
    // Parameter effects say so themselves; a damage-taken effect flagged its operators. An id is
    // a skill effect only when the container holds that very effect.
    Skill::ISkillEffect* effect = container_ ? container_->FindRegistered(id) : nullptr;
    const Skill::Effects::Parameter* parameterEffect = effect ? effect->AsParameter() : nullptr;
    bool special = parameterEffect && parameterEffect->useAgainstSpecial();
    if (const auto* ops = p->volatileOperators().Find(id))
      special = special || std::any_of(ops->begin(), ops->end(), [](const auto& op) { return op->useAgainstSpecial(); });
    // Protections without the flag stay in force. This test is what limits the removal to those
    // that count against specials.
    if (!special) continue;
    Skill::ActorSkillEffectContainer::SchedulePtr schedule;
    if (container_) container_->TryGetSkillEffectSchedule(effect, schedule);
    if (!p->RemoveOperators(id, true, schedule.get())) continue;
    ParameterEffectInfo info;
    info.parameter = ActorParameterType::DamageTaken;
    info.effectType = ParameterEffectType::Buff;
    info.effect = id;
    // A plain pointer that the local `schedule` keeps valid while the event runs. A listener must
    // not hold on to it longer.
    info.schedule = schedule.get();
    if (ActorEvents* e = events()) e->onRemoveParameterEffect().Invoke(info);
  }
}

// Listens to this actor's own damage and sends a share back to the attacker through the attacker's
// damage event. If asked to, it also spares this actor the loss of hit points until the effect is
// removed.
void ActorStatus::ReflectDamageForward(float rate, bool ignoreDamage, Skill::ISkillEffect* effect) {
  ActorEvents* e = events();
  if (!e) return;
  if (ignoreDamage) {
    // Counted because several reflections may ask for it at once. With two active, the end of the
    // first brings the count from 2 to 1 and the flag stays on.
    ++ignoringReflections_;
    _ignoreDamage = true;
  }
  engine::Ref<Actor> self(actor());
  const AttackKey key = e->onDamage().Add([self, rate](const AttackInfo& info) {
    Actor* attacker = info.attacker.Get();
    if (!self || !attacker || !self->IsOpponent(*attacker) || !IsDirectHit(info.reason)) return;
    if (ActorEvents* attackerEvents = attacker->events()) attackerEvents->onDamage().Invoke(info.Reflect(rate));
  });
  engine::Ref<ActorEvents> own(e);
  engine::Ref<ActorStatus> status(this);
  OnEffectRemoved(effect, [own, key, status, ignoreDamage] {
    if (own) own->onDamage().Remove(key);
    // The flag stays while another reflection that asked for it is still active.
    if (ignoreDamage && status && --status->ignoringReflections_ <= 0) {
      // Initialize may have set the count to 0 in the meantime, and the decrement would then leave
      // -1. Putting it back to 0 lets the next reflection count correctly.
      status->ignoringReflections_ = 0;
      status->_ignoreDamage = false;
    }
  });
}

// Turns this actor's own direct hits against it: it listens to the damage of each opponent, picks
// the hits this actor dealt, and raises the reflected damage on this actor.
void ActorStatus::ReflectDamageBackward(float rate, bool /*ignoreDamage*/, Skill::ISkillEffect* effect) {
  // The address of this byte makes the key, which is shared by the listeners on all opponents. The
  // removal callback holds the byte too, so no other redirection can get the same address while
  // these listeners may still be in place.
  auto tag = std::make_shared<char>();
  const AttackKey key = ActorEvents::AttackEvent::KeyOf(tag.get(), 0);
  engine::Ref<Actor> self(actor());
  for (const auto& opponent : OpponentEvents(actor())) {
    opponent->onDamage().Add(key, [self, rate](const AttackInfo& info) {
      if (!self || info.attacker.Get() != self.Get() || !IsDirectHit(info.reason)) return;
      if (ActorEvents* own = self->events()) own->onDamage().Invoke(info.Reflect(rate));
    });
  }
  OnEffectRemoved(effect, [self, key, tag] {
    // Asks for the opponents again instead of keeping the first list, so the key is removed from
    // those who are opponents when the effect ends.
    for (const auto& opponent : OpponentEvents(self.Get())) opponent->onDamage().Remove(key);
  });
}

// Passes a share of the damage this actor deals to an opponent on to that opponent's allies, again
// by listening to the opponents' damage events.
void ActorStatus::SpreadDamage(float rate, Skill::ISkillEffect* effect) {
  auto tag = std::make_shared<char>();
  const AttackKey key = ActorEvents::AttackEvent::KeyOf(tag.get(), 0);
  engine::Ref<Actor> self(actor());
  for (const auto& opponent : OpponentEvents(actor())) {
    opponent->onDamage().Add(key, [self, rate](const AttackInfo& info) {
      Actor* target = info.target.Get();
      // The last condition stops a loop: spread damage is raised on the same kind of event with
      // this actor as attacker, and without the test each share would be spread again.
      if (!self || info.attacker.Get() != self.Get() || !target || !self->IsOpponent(*target) ||
          info.reason == DamageType::Spread)
        return;
      ActorManager* manager = ActorManager::Instance();
      if (!manager) return;
      // Collected as Refs before any damage is dealt, since the listeners run below may remove an
      // actor. One that is gone when its turn comes is skipped.
      std::vector<engine::Ref<Actor>> others;
      for (Actor* other : manager->GetAllies(*target, true)) others.emplace_back(other);
      // Rounded down: a rate of 0.5 on 101 damage gives each ally 50.
      const int32_t portion = ParameterMath::Trunc(std::floor(rate * static_cast<float>(info.damage)));
      for (const auto& other : others) {
        if (!other) continue;
        AttackInfo spread;
        spread.attacker = self;
        spread.target = other;
        spread.damage = portion;
        spread.reason = DamageType::Spread;
        if (ActorEvents* otherEvents = other->events()) otherEvents->onDamage().Invoke(spread);
      }
    });
  }
  OnEffectRemoved(effect, [self, key, tag] {
    for (const auto& opponent : OpponentEvents(self.Get())) opponent->onDamage().Remove(key);
  });
}

void ActorStatus::AbsorbDamage(float rate, float healRate, float healLowerLimit, float healUpperLimit,
                               Skill::ISkillEffect* effect) {
  auto tag = std::make_shared<char>();
  const AttackKey key = ActorEvents::AttackEvent::KeyOf(tag.get(), 0);
  engine::Ref<Actor> self(actor());
  for (const auto& opponent : OpponentEvents(actor())) {
    opponent->onDamage().Add(key, [self, rate, healRate, healLowerLimit, healUpperLimit](const AttackInfo& info) {
      // The reason of the damage is not looked at, unlike in the reflections, so spread damage
      // dealt by this actor heals it as well.
      if (!self || info.attacker.Get() != self.Get()) return;
      float amount = healRate * (rate * static_cast<float>(info.damage));
      // An upper limit of 0 switches both limits off. With a rate of 0.5, a heal rate of 1.5 and
      // 100 damage the amount is 75, and limits of 10 and 60 bring it to 60.
      if (healUpperLimit != 0.0f) amount = ClampOrdered(amount, healLowerLimit, healUpperLimit);
      HealInfo heal;
      heal.healer = self;
      heal.heal = ParameterMath::Trunc(std::floor(amount));
      heal.reason = HealType::Drain;
      self->Heal(heal, false);
    });
  }
  OnEffectRemoved(effect, [self, key, tag] {
    for (const auto& opponent : OpponentEvents(self.Get())) opponent->onDamage().Remove(key);
  });
}

// Passes a share of each heal that healTarget receives on to shareTarget. Neither has to be this
// status's own actor, but the sharing ends with the effect in this status's container.
void ActorStatus::ShareHeal(Actor* healTarget, Actor* shareTarget, float rate, float healRate, float healLowerLimit,
                            float healUpperLimit, Skill::ISkillEffect* effect) {
  ActorEvents* watched = healTarget ? healTarget->events() : nullptr;
  if (!watched || !shareTarget) return;
  engine::Ref<Actor> from(healTarget);
  engine::Ref<Actor> to(shareTarget);
  const HealKey key =
      watched->onHeal().Add([from, to, rate, healRate, healLowerLimit, healUpperLimit](const HealInfo& info) {
        // A shared heal is not shared again. Otherwise two actors sharing with each other would
        // pass one heal back and forth without end.
        if (!from || !to || info.reason == HealType::Share) return;
        float amount = healRate * (rate * static_cast<float>(info.heal));
        if (healUpperLimit != 0.0f) amount = std::min(healUpperLimit, amount);
        // The lower limit holds even when the upper is 0, unlike in AbsorbDamage: an amount of 5
        // with limits of 20 and 0 becomes 20. It is applied last, so it also wins over a smaller
        // upper limit.
        amount = std::max(healLowerLimit, amount);
        HealInfo shared;
        shared.healer = from;
        shared.heal = ParameterMath::Trunc(std::floor(amount));
        shared.reason = HealType::Share;
        to->Heal(shared, false);
      });
  engine::Ref<ActorEvents> events(watched);
  OnEffectRemoved(effect, [events, key] {
    if (events) events->onHeal().Remove(key);
  });
}

// --- applied skill effects and parameter buffs ----------------------------------------------

namespace {

// A null effect counts as not passive and so takes the ordinary path in AddSkillEffect and
// RemoveSkillEffect.
bool IsPassive(const Skill::ISkillEffect* effect) { return effect && effect->AsPassive(); }

int32_t TurnCountOf(const Skill::SkillEffectSchedule& schedule) {
  // The first turn trigger decides. A schedule that ends by other triggers gives 0, the same as
  // one with no turns left.
  for (const auto& trigger : schedule.disableTriggers)
    if (auto* turns = dynamic_cast<const Skill::Triggers::OnTurnCount*>(trigger.get())) return turns->remains();
  return 0;
}

}  // namespace

void ActorStatus::AddSkillEffect(Skill::ISkillEffect* effect, std::shared_ptr<Skill::SkillEffectSchedule> schedule) {
  if (IsPassive(effect)) {
    // Passive effects go to a container of their own and raise no onAddSkillEffect event.
    passiveSkillEffectContainer_.Add(effect, std::move(schedule));
    return;
  }
  if (container_ && container_->Add(effect, std::move(schedule)))
    if (ActorEvents* e = events()) e->onAddSkillEffect().Invoke(effect);
}

void ActorStatus::AddPassiveSkillEffect(Skill::ISkillEffect* effect,
                                        std::shared_ptr<Skill::SkillEffectSchedule> schedule) {
  passiveSkillEffectContainer_.Add(effect, std::move(schedule));
}

void ActorStatus::RemoveSkillEffect(Skill::ISkillEffect* effect, Skill::SkillEffectSchedule* schedule) {
  if (IsPassive(effect)) {
    RemovePassiveSkillEffect(effect, schedule);
    return;
  }
  // The operators come off first, so the parameters no longer count them when onRemoveSkillEffect
  // is raised below.
  RemoveParameterEffect(effect, schedule);
  if (container_ && container_->Remove(effect, schedule))
    if (ActorEvents* e = events()) e->onRemoveSkillEffect().Invoke(effect);
}

void ActorStatus::RemovePassiveSkillEffect(Skill::ISkillEffect* effect, Skill::SkillEffectSchedule* schedule) {
  // If the passive container did not hold the effect under this schedule, the parameters are left
  // alone.
  if (!passiveSkillEffectContainer_.Remove(effect, schedule) || !parameters_) return;
  ActorParameterType type{};
  if (parameters_->passiveSkillUpParameters.TryGetEffectTarget(effect, type))
    RemovePassiveParameter(effect, type, schedule);
}

bool ActorStatus::TryGetSkillEffectSchedule(Skill::ISkillEffect* effect,
                                            std::shared_ptr<Skill::SkillEffectSchedule>& schedule) const {
  // Emptied first, so a caller that reuses its pointer does not mistake an old schedule for the
  // answer when there is no container.
  schedule = nullptr;
  return container_ && container_->TryGetSkillEffectSchedule(effect, schedule);
}

void ActorStatus::ConsumeOlderProtection(StatusAilments a, StatusAilments b) { Remove(GetOlderStatusAilments(a, b)); }

// Applies a buff or debuff to a parameter, ties it to the effect's schedule and, if asked,
// announces it. False means that a protection blocked a debuff; the other ways out return true,
// even when the set has no such parameter.
bool ActorStatus::OperateParameter(Actor* invoker, ParameterOperateMode operateMode, ActorParameterType type,
                                   float value, Skill::ISkillEffect* effect, bool isBuff, bool notify,
                                   bool useAgainstSpecial) {
  if (!isBuff) {
    const StatusAilments held = statusAilments();
    if (HasAll(held, StatusAilments::DebuffDisable) || HasAll(held, StatusAilments::DebuffAndBadStatusAilmentsDisable)) {
      // Blocking costs the protection, as it does for ailments: one debuff uses up the older of
      // the two kinds.
      ConsumeOlderProtection(StatusAilments::DebuffDisable, StatusAilments::DebuffAndBadStatusAilmentsDisable);
      if (IActorCombatPresentation* presentation = IActorCombatPresentation::Get())
        if (Actor* a = actor()) presentation->GenerateResistText(*a);
      return false;
    }
  }
  ActorParameter* p = parameters_ ? (*parameters_)[type] : nullptr;
  const EffectId id = effect;
  bool first = true;
  if (p) {
    if (operateMode == ParameterOperateMode::Correct) {
      first = p->AddOperator(id, ActorParameterOperator::Correct(value, useAgainstSpecial));
    } else if (operateMode == ParameterOperateMode::Add) {
      first = p->Add(id, value, useAgainstSpecial);
    }
  }
  // Without an effect there is no schedule to tie the change to and nothing to announce, though
  // the operator above has been applied.
  if (!effect) return true;
  if (!first && container_) container_->AddParameterEffect(actor(), effect);
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (container_) container_->TryGetSkillEffectScheduleLast(effect, schedule);
  if (p) p->AddSchedule(id, schedule.get());
  if (notify) {
    ParameterEffectInfo info;
    info.invoker = invoker;
    info.parameter = type;
    info.effectType = isBuff ? ParameterEffectType::Buff : ParameterEffectType::Debuff;
    info.effect = id;
    info.schedule = schedule.get();
    NotifyParameterChange(info, true);
  }
  return true;
}

void ActorStatus::SetParameter(ActorParameterType type, float value, Skill::ISkillEffect* effect) {
  if (ActorParameter* p = parameters_ ? (*parameters_)[type] : nullptr) p->Set(static_cast<EffectId>(effect), value);
}

void ActorStatus::AddPassiveParameter(Skill::ISkillEffect* effect, ActorParameterType type,
                                      ParameterOperateMode operateMode, float value) {
  FloatActorParameter* p = parameters_ ? parameters_->passiveSkillUpParameters[type] : nullptr;
  if (!p) return;
  const EffectId id = effect;
  if (operateMode == ParameterOperateMode::Correct) {
    p->Correct(id, value, false);
  } else if (operateMode == ParameterOperateMode::Add) {
    p->Add(id, value, false);
  } else {
    // Other modes leave before a schedule is attached, since they have added no operator that it
    // could end.
    return;
  }
  std::shared_ptr<Skill::SkillEffectSchedule> schedule;
  if (passiveSkillEffectContainer_.TryGetSchedule(effect, schedule)) p->AddSchedule(id, schedule.get());
}

void ActorStatus::RemoveParameterEffect(Skill::ISkillEffect* effect, Skill::SkillEffectSchedule* schedule) {
  if (!parameters_) return;
  const EffectId id = effect;
  ActorParameterType type{};
  if (!parameters_->TryGetEffectTarget(id, type)) return;
  ActorParameter* p = (*parameters_)[type];
  // If nothing was removed no event follows, so listeners are not told of the same removal twice.
  if (!p || !p->RemoveOperators(id, true, schedule)) return;
  // The two combined parameters each stand for a pair of separate ones. The effect's operators are
  // taken off that pair as well, while listeners get one event that names the combined parameter.
  const auto alsoOn = [&](ActorParameterType other) {
    if (ActorParameter* q = (*parameters_)[other]) q->RemoveOperators(id, true, schedule);
  };
  if (type == ActorParameterType::ResistDebuffAndBadStatusAilments) {
    alsoOn(ActorParameterType::ResistDebuff);
    alsoOn(ActorParameterType::ResistBadStatusAilments);
  } else if (type == ActorParameterType::DebuffsAndBadStatusAilmentsSuccessOdds) {
    alsoOn(ActorParameterType::DebuffSuccessOdds);
    alsoOn(ActorParameterType::BadStatusAilmentsSuccessOdds);
  }
  ParameterEffectInfo info;
  info.parameter = type;
  // The call does not tell whether the effect was a buff or a debuff, so the removal is reported
  // as All.
  info.effectType = ParameterEffectType::All;
  info.effect = id;
  info.schedule = schedule;
  NotifyParameterChange(info, false);
}

void ActorStatus::RemovePassiveParameter(Skill::ISkillEffect* effect, ActorParameterType type,
                                         Skill::SkillEffectSchedule* schedule) {
  if (FloatActorParameter* p = parameters_ ? parameters_->passiveSkillUpParameters[type] : nullptr)
    p->RemoveOperators(effect, true, schedule);
}

bool ActorStatus::ResetParameter(ActorParameterType type, ParameterEffectType target) {
  ActorParameter* p = parameters_ ? (*parameters_)[type] : nullptr;
  if (!p || !container_) return false;
  int index = -1;
  // `index` is filled in along with the id and picks the schedule to end when the effect has more
  // than one.
  const EffectId id = p->GetLastEffect(target, index);
  if (!id) return false;
  Skill::ActorSkillEffectContainer::SchedulePtr schedule;
  if (!container_->TryGetSkillEffectSchedule(AsEffect(id), schedule, index) || !schedule) return false;
  // Ends the effect by switching its schedule off. This method takes off no operators and raises
  // no event itself.
  schedule->SetEnabled(false);
  return true;
}

bool ActorStatus::ResetAllParametersFully(ParameterEffectType target) {
  if (!parameters_ || !container_) return false;
  bool any = false;
  // Walks the kinds by number from 0 up to and including Any. Numbers without a parameter in the
  // set are skipped below.
  for (int32_t kind = 0; kind <= static_cast<int32_t>(ActorParameterType::Any); ++kind) {
    ActorParameter* p = (*parameters_)[static_cast<ActorParameterType>(kind)];
    if (!p) continue;
    const std::vector<EffectId> effects = p->GetEffects(target);
    for (EffectId id : effects) {
      Skill::ISkillEffect* effect = AsEffect(id);
      // Counted before any schedule ends. Each round asks for the last one afresh, because
      // switching a schedule off may take it out of the container and change what the last one is.
      const int count = container_->GetSkillEffectScheduleCount(effect);
      for (int i = 0; i < count; ++i) {
        Skill::ActorSkillEffectContainer::SchedulePtr last;
        if (!container_->TryGetSkillEffectScheduleLast(effect, last) || !last) continue;
        last->SetEnabled(false);
        any = true;
      }
    }
  }
  return any;
}

void ActorStatus::NotifyParameterChange(const ParameterEffectInfo& info, bool add) {
  ActorEvents* e = events();
  if (add) {
    if (IActorPresentation* presentation = IActorPresentation::Get()) {
      // A change of hate sounds like a buff in either direction, so a debuff on Hate still plays
      // SE_BTL_BUFF. Removals play no sound here.
      const bool favourable =
          info.parameter == ActorParameterType::Hate || info.effectType == ParameterEffectType::Buff;
      presentation->PlaySE(favourable ? SEIndex::SE_BTL_BUFF : SEIndex::SE_BTL_DEBUFF, true);
    }
    if (e) e->onAddParameterEffect().Invoke(info);
  } else if (e) {
    e->onRemoveParameterEffect().Invoke(info);
  }
}

int32_t ActorStatus::GetTurnCount(ActorParameterType type) const {
  if (!parameters_ || !container_) return 0;
  // The longest remaining time counts: effects with 2 and 5 turns left give 5. Effects without a
  // turn trigger add nothing, so 0 can also mean that no effect is timed by turns.
  int32_t most = 0;
  for (EffectId id : parameters_->GetParameterEffects(type)) {
    Skill::ActorSkillEffectContainer::SchedulePtr schedule;
    if (!container_->TryGetSkillEffectSchedule(AsEffect(id), schedule) || !schedule) continue;
    for (const auto& trigger : schedule->disableTriggers)
      if (auto* turns = dynamic_cast<const Skill::Triggers::OnTurnCount*>(trigger.get()))
        most = std::max(most, turns->remains());
  }
  return most;
}

int32_t ActorStatus::GetTurnCount(Skill::ISkillEffect* /*effect*/, const Skill::SkillEffectSchedule* schedule) const {
  return schedule ? TurnCountOf(*schedule) : 0;
}

std::vector<std::pair<ActorParameterType, int32_t>> ActorStatus::GetAllParameterTurnCounts() const {
  std::vector<std::pair<ActorParameterType, int32_t>> counts;
  if (!parameters_) return counts;
  // The ids are not used, as GetTurnCount looks the effects up again by type. A parameter whose
  // effects have no turn trigger is still listed, with 0.
  for (const auto& [type, ids] : parameters_->GetAllParameterEffects()) counts.emplace_back(type, GetTurnCount(type));
  return counts;
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStatus> statusType;
}  // namespace
