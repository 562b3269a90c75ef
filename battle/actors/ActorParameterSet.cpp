/*
 * Builds an actor's parameters from its data inside the set's own storage and tracks which effects
 * sit on them. The constructor passes each kind through Make, which places the parameter in the
 * integer or float room, records it by order and by kind, and hooks its effect notices to
 * OnEffect. Those notices update two indexes, effect to kinds and kind to effects, which the query
 * methods read. Freed sets go to a small per-thread store that the next allocation draws on.
 * Because the notices carry the set's address, a set must stay where it was built.
 */
#include "battle/actors/ActorParameterSet.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "battle/actors/ISystemParameterLimits.h"
#include "engine/AddressSanitizer.h"

namespace Battle {

namespace {
constexpr auto Correct = ParameterOperateMode::Correct;
// Just Hate and HealRate are made with this mode; the other 59 parameters use Correct.
constexpr auto AddMode = ParameterOperateMode::Add;
// The general resistances start neutral; the data's own values for them are not read.
constexpr float kNeutralResistance = 100.0f;

// Under the address sanitizer every set takes the heap, so that a use after free is still caught.
#ifndef GAME_ADDRESS_SANITIZER
// Set when this thread's spare blocks are gone: sets freed later (by objects that outlive them
// at exit) go back to the heap. A plain flag, so that it can be read after they are gone.
thread_local bool spareClosed = false;
// This thread's freed set blocks; a battle keeps about a dozen sets alive.
struct SpareBlocks {
  static constexpr std::size_t kKept = 16;
  std::array<void*, kKept> blocks{};
  std::size_t count = 0;
  ~SpareBlocks() {
    for (std::size_t i = 0; i < count; ++i) ::operator delete(blocks[i]);
    count = 0;
    spareClosed = true;
  }
};
// A block joins the store of the thread that frees it, whichever thread allocated it, so no lock
// is needed.
thread_local SpareBlocks spare;
#endif
}  // namespace

void* ActorParameterSet::operator new(std::size_t size) {
#ifndef GAME_ADDRESS_SANITIZER
  // The size test keeps out a larger derived object, which would not fit a kept block. The last
  // block freed goes out first: with count at 3, blocks[2] is returned and count becomes 2.
  // spareClosed is tested before spare is touched, because the store may already be destroyed at
  // thread exit.
  if (size == sizeof(ActorParameterSet) && !spareClosed && spare.count > 0) return spare.blocks[--spare.count];
#endif
  return ::operator new(size);
}

void ActorParameterSet::operator delete(void* block, std::size_t size) noexcept {
#ifndef GAME_ADDRESS_SANITIZER
  // The size must match here too, since operator new hands out any kept block as room for a full
  // set. With 16 blocks kept, the next one freed goes back to the heap.
  if (size == sizeof(ActorParameterSet) && !spareClosed && spare.count < SpareBlocks::kKept) {
    spare.blocks[spare.count++] = block;
    return;
  }
#else
  (void)size;
#endif
  ::operator delete(block);
}

// In line at each of its 61 calls: a parameter takes some 75 instructions to make, and a call
// of its own about 10 more. The counts stay the constructor's own until it ends, so that each
// call's place in the rooms and the room checks fold to constants.
template <class P, class V>
[[gnu::always_inline]] inline P* ActorParameterSet::Make(Making& made, ActorParameterType type, V base,
                                                         ParameterOperateMode mode, bool positive) {
  // Each counter is the next free slot of its room. CriticalPower, made fourth, takes float slot 0
  // and entry slot 3; ResistFire, made sixth, takes integer slot 3 and entry slot 5.
  P* p = nullptr;
  const ParamterVariationLimitData& limit = made.limits[static_cast<std::size_t>(type)];
  if constexpr (std::is_same_v<P, IntActorParameter>) {
    // Tested before the slot is used, as placement new would otherwise write past the room. A new
    // parameter in the constructor needs kIntCount or kFloatCount raised with it; entries_ is
    // sized by their sum and follows by itself.
    if (made.ints == kIntCount) throw std::logic_error("ActorParameterSet: more integer parameters than room");
    p = ::new (ints_.bytes[made.ints++]) P(base, type, mode, positive, limit);
  } else {
    if (made.floats == kFloatCount) throw std::logic_error("ActorParameterSet: more float parameters than room");
    p = ::new (floats_.bytes[made.floats++]) P(base, type, mode, positive, limit);
  }
  // The set goes along as an untyped pointer, which OnEffect casts back to this same type. A moved
  // set would leave it dangling; the deleted copy operations rule that out.
  p->WatchEffects(&ActorParameterSet::OnEffect, this);
  ::new (entries_.bytes[made.all++]) Entry(type, p);
  // A second Make of the same kind would replace the first here while both stayed in the entries,
  // so each kind is made once.
  byKind_[static_cast<std::size_t>(type)] = p;
  return p;
}

// The order of the Make calls is the order in which parameters() and the iterator yield them, so
// moving a line changes what enumerating callers see. The bases come from data.parameter, except
// for the two general resistances.
ActorParameterSet::ActorParameterSet(const ActorData& data) {
  using T = ActorParameterType;
  // Looked up once for the whole set, every kind's entry in one call.
  const VariationLimitTable table = ParameterVariationLimits(InstalledParameterLimits());
  Making m{table.data()};
  // Copied, because the table ends with the constructor while hpLimit() goes on returning a
  // reference.
  hpLimit_ = table[static_cast<std::size_t>(T::Hp)];
  const auto& d = data.parameter;

  fundamentals.hp = Make<IntActorParameter>(m, T::Hp, d.hp, Correct, true);
  fundamentals.attack = Make<IntActorParameter>(m, T::Attack, d.attack, Correct, true);
  fundamentals.defense = Make<IntActorParameter>(m, T::Defense, d.defense, Correct, true);
  fundamentals.criticalPower = Make<FloatActorParameter>(m, T::CriticalPower, d.criticalPower, Correct, true);
  fundamentals.criticalRate = Make<FloatActorParameter>(m, T::CriticalProbability, d.criticalRate, Correct, true);

  resistElements.fire = Make<IntActorParameter>(m, T::ResistFire, d.resistFire, Correct, true);
  resistElements.ice = Make<IntActorParameter>(m, T::ResistIce, d.resistIce, Correct, true);
  resistElements.thunder = Make<IntActorParameter>(m, T::ResistThunder, d.resistThunder, Correct, true);
  resistElements.god = Make<IntActorParameter>(m, T::ResistGod, d.resistGod, Correct, true);
  resistElements.none = Make<IntActorParameter>(m, T::ResistNone, d.resistNone, Correct, true);

  auto& sa = resistBadStatusAilments;
  sa.all = Make<FloatActorParameter>(m, T::ResistBadStatusAilments, kNeutralResistance, Correct, true);
  sa.poison = Make<FloatActorParameter>(m, T::ResistPoison, d.resistPoison, Correct, true);
  sa.stun = Make<FloatActorParameter>(m, T::ResistStun, d.resistStun, Correct, true);
  sa.confusion = Make<FloatActorParameter>(m, T::ResistConfusion, d.resistConfusion, Correct, true);
  sa.blindness = Make<FloatActorParameter>(m, T::ResistBlindness, d.resistBlindness, Correct, true);
  sa.seal = Make<FloatActorParameter>(m, T::ResistSeal, d.resistSeal, Correct, true);
  sa.interference = Make<FloatActorParameter>(m, T::ResistInterference, d.resistInterference, Correct, true);
  sa.sleep = Make<FloatActorParameter>(m, T::ResistSleep, d.resistSleep, Correct, true);
  sa.brake = Make<FloatActorParameter>(m, T::ResistBrake, d.resistBrake, Correct, true);
  sa.burstSeal = Make<FloatActorParameter>(m, T::ResistBurstSeal, d.resistBurstSeal, Correct, true);
  sa.specialChargeBalk =
      Make<FloatActorParameter>(m, T::ResistSpecialChargeBalk, d.resistSpecialChargeBalk, Correct, true);

  auto& rd = resistDebuffParameters;
  rd.all = Make<FloatActorParameter>(m, T::ResistDebuff, kNeutralResistance, Correct, true);
  rd.attack = Make<FloatActorParameter>(m, T::ResistDownAttack, d.resistDownAttack, Correct, true);
  rd.defence = Make<FloatActorParameter>(m, T::ResistDownDefence, d.resistDownDefense, Correct, true);
  rd.criticalPower = Make<FloatActorParameter>(
      m, T::ResistDownCriticalPower, d.resistDownCriticalPower, Correct, true);
  rd.criticalRate = Make<FloatActorParameter>(
      m, T::ResistDownCriticalRate, d.resistDownCriticalRate, Correct, true);
  rd.resistFire = Make<FloatActorParameter>(m, T::ResistDownResistFire, d.resistDownResistFire, Correct, true);
  rd.resistIce = Make<FloatActorParameter>(m, T::ResistDownResistIce, d.resistDownResistIce, Correct, true);
  rd.resistThunder = Make<FloatActorParameter>(
      m, T::ResistDownResistThunder, d.resistDownResistThunder, Correct, true);
  rd.resistGod = Make<FloatActorParameter>(m, T::ResistDownResistGod, d.resistDownResistGod, Correct, true);
  rd.resistNone = Make<FloatActorParameter>(m, T::ResistDownResistNone, d.resistDownResistNone, Correct, true);

  auto& c = corrections;
  c.hitRate = Make<FloatActorParameter>(m, T::HitRate, d.hitRate, Correct, true);
  c.damageTaken = Make<FloatActorParameter>(m, T::DamageTaken, d.damageTaken, Correct, false);
  c.hate = Make<FloatActorParameter>(m, T::Hate, d.hate, AddMode, true);
  c.skillCharge = Make<FloatActorParameter>(m, T::SkillCharge, d.skillCharge, Correct, true);
  c.burstGauge = Make<FloatActorParameter>(m, T::BurstGauge, d.burstGauge, Correct, true);
  c.activationGaugeUpRate =
      Make<FloatActorParameter>(m, T::ActivationGaugeUpRate, d.activationGaugeUpRate, Correct, false);
  c.abilityFailOdds = Make<FloatActorParameter>(m, T::AbilityFailOdds, d.abilityFailOdds, Correct, false);
  c.debuffSuccessOdds = Make<FloatActorParameter>(m, T::DebuffSuccessOdds, d.debuffSuccessOdds, Correct, false);
  c.statusAilmentsSuccessOdds =
      Make<FloatActorParameter>(m, T::BadStatusAilmentsSuccessOdds, d.statusAilmentsSuccessOdds, Correct, false);
  c.healRate = Make<FloatActorParameter>(m, T::HealRate, d.healRate, AddMode, false);
  c.debuffsAndStatusAilmentsSuccessOdds = Make<FloatActorParameter>(
      m, T::DebuffsAndBadStatusAilmentsSuccessOdds, d.debuffsAndStatusAilmentsSuccessOdds, Correct, false);
  c.healUpperLimitRate = Make<FloatActorParameter>(m, T::HealUpperLimitRate, d.healUpperLimitRate, Correct, false);
  c.skillPower = Make<FloatActorParameter>(m, T::SkillPower, d.skillPower, Correct, true);
  c.shortSkillPower = Make<FloatActorParameter>(m, T::ShortSkillPower, d.shortSkillPower, Correct, true);
  c.longSkillPower = Make<FloatActorParameter>(m, T::LongSkillPower, d.longSkillPower, Correct, true);
  c.down = Make<FloatActorParameter>(m, T::Down, d.down, Correct, true);
  c.burstTime = Make<FloatActorParameter>(m, T::BurstTime, d.burstTime, Correct, true);
  c.burstGaugeUpRate = Make<FloatActorParameter>(m, T::BurstGaugeUpRate, d.burstGaugeUpRate, Correct, true);
  c.statusAilmentsRate = Make<FloatActorParameter>(m, T::StatusAilmentsRate, d.statusAilmentsRate, Correct, true);
  c.statusAilmentsDuration =
      Make<FloatActorParameter>(m, T::StatusAilmentsDuration, d.statusAilmentsDuration, Correct, true);
  c.damage = Make<FloatActorParameter>(m, T::Damage, d.damage, Correct, true);
  c.attackDamage = Make<FloatActorParameter>(m, T::AttackDamage, d.attackDamage, Correct, true);
  c.shortAttackDamage = Make<FloatActorParameter>(m, T::ShortAttackDamage, d.shortAttackDamage, Correct, true);
  c.longAttackDamage = Make<FloatActorParameter>(m, T::LongAttackDamage, d.longAttackDamage, Correct, true);
  c.skillDamage = Make<FloatActorParameter>(m, T::SkillDamage, d.skillDamage, Correct, true);
  c.shortSkillDamage = Make<FloatActorParameter>(m, T::ShortSkillDamage, d.shortSkillDamage, Correct, true);
  c.longSkillDamage = Make<FloatActorParameter>(m, T::LongSkillDamage, d.longSkillDamage, Correct, true);
  c.criticalPowerTaken = Make<FloatActorParameter>(m, T::CriticalPowerTaken, d.criticalPowerTaken, Correct, true);
  c.criticalRateTaken = Make<FloatActorParameter>(m, T::CriticalRateTaken, d.criticalRateTaken, Correct, true);

  extras.resistDebuffAndStatusAilments =
      Make<FloatActorParameter>(m, T::ResistDebuffAndBadStatusAilments, d.resistDebuffAndStatusAilments,
                                Correct, true);
  // Stored once, at the end. Until then the members are 0, so parameters() is empty while the
  // constructor runs; afterwards they are 8, 53 and 61.
  intsMade_ = m.ints;
  floatsMade_ = m.floats;
  made_ = m.all;
}

// The rooms are raw bytes, so the parameters end here or not at all. The two indexes are members
// and are destroyed after this body, so they still exist while the parameters go.
ActorParameterSet::~ActorParameterSet() {
  // Last made, first ended. Most parameters never held anything, and for them the destructor
  // would only check that.
  for (std::size_t i = floatsMade_; i-- > 0;)
    if (FloatActorParameter* p = floats_.At(i); !p->OwnsNothing()) p->~FloatActorParameter();
  for (std::size_t i = intsMade_; i-- > 0;)
    if (IntActorParameter* p = ints_.At(i); !p->OwnsNothing()) p->~IntActorParameter();
}

void ActorParameterSet::OnEffect(void* set, ActorParameter* parameter, EffectId id, bool added) {
  auto* self = static_cast<ActorParameterSet*>(set);
  if (added) self->OnAddParameter(parameter, id);
  else self->OnRemoveParameter(parameter, id);
}

ActorParameter* ActorParameterSet::operator[](ActorParameterType type) const {
  const int i = static_cast<int>(type);
  // Compared as signed, so a negative kind is refused too. A kind in range that was never made
  // also gives null, as byKind_ starts zeroed.
  if (i < 0 || i >= static_cast<int>(byKind_.size())) return nullptr;
  return byKind_[static_cast<std::size_t>(i)];
}

// Covers the 61 parameters made by the constructor; passiveSkillUpParameters is not reset here.
void ActorParameterSet::ResetAll() {
  // By typed form, so that each reset calls its form's recomputation directly. A reset touches
  // only its own parameter, so the order does not matter.
  for (std::size_t i = 0; i < intsMade_; ++i) ints_.At(i)->Reset();
  for (std::size_t i = 0; i < floatsMade_; ++i) floats_.At(i)->Reset();
}

// The reference leads into the index itself, so it shows later changes, and adding an effect to
// the kind may move the elements under a running loop. A kind with no list gets one shared empty
// vector.
const std::vector<EffectId>& ActorParameterSet::GetParameterEffects(ActorParameterType type) const {
  static const std::vector<EffectId> kEmpty;
  const auto* list = parameterEffects_.Find(type);
  return list ? *list : kEmpty;
}

// Returns copies, which later changes do not touch. Kinds whose effects have all been removed are
// still listed, with empty vectors.
std::vector<std::pair<ActorParameterType, std::vector<EffectId>>> ActorParameterSet::GetAllParameterEffects() const {
  std::vector<std::pair<ActorParameterType, std::vector<EffectId>>> all;
  parameterEffects_.ForEach(
      [&](ActorParameterType kind, const std::vector<EffectId>& ids) { all.emplace_back(kind, ids); });
  return all;
}

// True means the id has been recorded at some time, not that it still sits on a parameter. An
// effect added to Attack and then Defense reports Attack; with Attack removed it reports Defense;
// with both removed it reports Hp and still returns true. An id never recorded gives Hp and false.
bool ActorParameterSet::TryGetEffectTarget(EffectId id, ActorParameterType& type) const {
  const auto* kinds = effectTargets_.Find(id);
  if (!kinds) {
    type = ActorParameterType::Hp;
    return false;
  }
  type = kinds->empty() ? ActorParameterType::Hp : kinds->front();
  return true;
}

// Neither index looks for duplicates: an effect added twice to Attack is listed twice on each side
// and takes two removals to disappear.
void ActorParameterSet::OnAddParameter(ActorParameter* parameter, EffectId id) {
  const ActorParameterType kind = parameter->parameterType();
  if (auto* kinds = effectTargets_.Find(id)) {
    kinds->push_back(kind);
  } else {
    effectTargets_.Add(id, {kind});
  }
  if (auto* ids = parameterEffects_.Find(kind)) {
    ids->push_back(id);
  } else {
    parameterEffects_.Add(kind, {id});
  }
}

void ActorParameterSet::OnRemoveParameter(ActorParameter* parameter, EffectId id) {
  const ActorParameterType kind = parameter->parameterType();
  // Lists that become empty stay in both indexes.
  if (auto* kinds = effectTargets_.Find(id)) {
    // Takes out one match, the oldest, and keeps the order of the rest, so that TryGetEffectTarget
    // reports the earliest target left.
    if (auto it = std::find(kinds->begin(), kinds->end(), kind); it != kinds->end()) kinds->erase(it);
  }
  if (auto* ids = parameterEffects_.Find(kind)) {
    if (auto it = std::find(ids->begin(), ids->end(), id); it != ids->end()) ids->erase(it);
  }
}

}  // namespace Battle
