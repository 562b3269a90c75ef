/*
 * Tests how an actor's status keeps its hit points and other parameters, from set-up through
 * damage, healing and resonance effects to death and rebirth. A test prepares an ActorData, has
 * the fixture's Make build an actor from it, acts through the actor's events or the status's
 * setters, and reads the result back from the status or its parameter set. Many expected numbers
 * rest on the 1000 hit points that the fixture's data gives a Zako. The tests of publishing also
 * depend on frames, since a fall in hit points is told at the next Step and not by the write. The
 * last two tests cover the special state components, which the actor initialises at set-up and
 * again at a death finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "battle/actors/ForceActivation.h"
#include "battle/actors/ISpecialStates.h"
#include "battle/actors/FloatActorParameter.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ParameterMath.h"
#include "engine/Templates.h"
#include "engine/UpdateHooks.h"
#include "net/models/EntityUserBuddy.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

class ActorStatusTest : public ActorFixture {
 protected:
  // Sets the damage alone, so the reason and the other fields keep the defaults of AttackInfo. A
  // test that needs a certain reason writes it into the result afterwards.
  static AttackInfo Attack(int32_t damage) {
    AttackInfo attack;
    attack.damage = damage;
    return attack;
  }
  static HealInfo HealOf(int32_t heal) {
    HealInfo info;
    info.heal = heal;
    return info;
  }
};

// The start is written directly and the amounts go in through the events, so the clamping seen is
// that of the status's listeners. 300 less 500 stops at 0 and not at -200, and 300 plus 900 stops
// at 1000 and not at 1200. A damage of -900 raises the hit points and meets the same ceiling. 300
// - 100 + 50 touches neither limit and gives 250.
TEST_F(ActorStatusTest, DamageAndHealStayWithinZeroAndMaximum) {
  struct Case {
    int32_t start;
    int32_t damage;
    int32_t heal;
    int32_t expected;
  };
  for (const Case& c :
       {Case{300, 500, 0, 0}, Case{300, 0, 900, 1000}, Case{300, -900, 0, 1000}, Case{300, 100, 50, 250}}) {
    Actor* actor = Make(Data(ActorType::Zako));
    actor->status()->SetHp(c.start);
    // An amount of zero raises no event, so the first three cases raise one event each. The last
    // raises both, damage before healing.
    if (c.damage) actor->events()->onDamage().Invoke(Attack(c.damage));
    if (c.heal) actor->events()->onHeal().Invoke(HealOf(c.heal));
    EXPECT_EQ(actor->status()->hp(), c.expected) << c.start << " " << c.damage << " " << c.heal;
  }
}

// Ignoring damage must happen inside the status's own listener and must not end the event. The
// counting listener is added after Make, so it stands behind the status's and is reached only if
// the event goes on. It hears four calls, one for each reason, while the hit points stay at 1000.
TEST_F(ActorStatusTest, IgnoredDamageLeavesHitPointsWhileLaterListenersStillRun) {
  Actor* actor = Make(Data(ActorType::Zako));
  actor->status()->SetIgnoreDamage(true);
  int heard = 0;
  actor->events()->onDamage().Add([&](const AttackInfo&) { ++heard; });
  for (DamageType reason :
       {DamageType::Attack, DamageType::Reflection, DamageType::Spread, DamageType::StatusAilment}) {
    AttackInfo attack = Attack(400);
    attack.reason = reason;
    actor->events()->onDamage().Invoke(attack);
  }
  EXPECT_EQ(actor->status()->hp(), 1000);
  EXPECT_EQ(heard, 4);
}

// Make has already initialised the status, so the call here is the second. A listener registered
// twice would take the 100 off twice and leave 800, where one registration leaves 900.
TEST_F(ActorStatusTest, ASecondInitialisationLeavesOneRegistrationOfEachListener) {
  Actor* actor = Make(Data(ActorType::Zako));
  actor->status()->Initialize(Data(ActorType::Zako));
  ActorEvents* events = actor->events();
  EXPECT_EQ(events->onDamage().Count(), 1u);
  EXPECT_EQ(events->onHeal().Count(), 1u);
  events->onDamage().Invoke(Attack(100));
  EXPECT_EQ(actor->status()->hp(), 900);
}

// A status alone on its object, so that the events hold its own registrations only.
TEST_F(ActorStatusTest, EachInitialisationLeavesTheStatusRegisteredOnceWithEveryEvent) {
  // What the status went through before the initialisation under test: nothing, the same kind of
  // data, or the overload that takes a buddy record. Whichever overload registered the listeners
  // earlier, the later call must not add a second set.
  enum class Before { Nothing, SameData, BuddyRecord };
  for (Before before : {Before::Nothing, Before::SameData, Before::BuddyRecord}) {
    // Each round builds a new object with its own events, so no registration is carried over from
    // the round before. The status registers with the events beside it, which are therefore added
    // before it is initialised.
    auto* object = engine::SceneObject::Create("status");
    ActorEvents* events = object->AddComponent<ActorEvents>();
    auto* status = object->AddComponent<ActorStatus>();
    if (before == Before::SameData) status->Initialize(Data(ActorType::Zako));
    if (before == Before::BuddyRecord) status->Initialize(Ostrel::Network::Models::EntityUserBuddy{});
    status->Initialize(Data(ActorType::Zako));
    // A scoped enum has no stream output, so the failure messages carry its number instead.
    const int at = static_cast<int>(before);
    EXPECT_EQ(events->onDamage().Count(), 1u) << at;
    EXPECT_EQ(events->onHeal().Count(), 1u) << at;
    EXPECT_EQ(events->onDeadFinish().Count(), 1u) << at;
    EXPECT_EQ(events->onAddStatusAilment().Count(), 1u) << at;
    EXPECT_EQ(events->onRemoveStatusAilment().Count(), 1u) << at;
    events->onDamage().Invoke(Attack(100));
    EXPECT_EQ(status->hp(), 900) << at;
  }
}

// Each reader reads the parameter of its own kind: with every parameter of the set holding a
// value of its own, a reader that took another kind's would show. A status not yet set up reads
// as empty.
TEST_F(ActorStatusTest, EachParameterReaderReadsItsOwnKind) {
  using P = ActorParameterType;
  // Without an initialisation there is no parameter to read, and the readers fall back to zero.
  // The burst gauge correction still gives 1, because that reader adds one to what it finds.
  ActorStatus* bare = engine::SceneObject::Create("bare")->AddComponent<ActorStatus>();
  EXPECT_EQ(bare->hp(), 0);
  EXPECT_EQ(bare->attack(), 0);
  EXPECT_EQ(bare->hate(), 0);
  EXPECT_EQ(bare->burstGaugeCorrection(), 1.0f);
  ActorStatus* status = Make(Data(ActorType::Zako))->status();
  ActorParameterSet& set = *status->parameters();
  for (const auto& [kind, p] : set.parameters()) {
    // Adding one keeps a kind numbered 0 from being given the value 0, which an empty read would
    // give too.
    const int k = static_cast<int>(kind) + 1;
    // Values differ from kind to kind: with k at 4, an integer parameter is given 40 and a float
    // one 40.25. The quarter is exact in binary and is lost by a read that goes through an
    // integer, so such a detour would show as well.
    if (dynamic_cast<IntActorParameter*>(p)) p->SetIntValue(10 * k);
    else p->SetFloatValue(10.0f * static_cast<float>(k) + 0.25f);
  }
  // Both helpers read back what the parameter now holds, not what was written to it, so a
  // parameter that limits its value on writing does not upset the comparison. A double holds each
  // int32_t and float exactly, which lets one table serve both types and be compared for equality.
  const auto in = [&](P kind) { return static_cast<double>(set[kind]->intValue()); };
  const auto fl = [&](P kind) { return static_cast<double>(set[kind]->floatValue()); };
  // Three rows are not a plain read of the current value. The maximum hit points come from the
  // base value of the hit points, hate is a float whose fraction is cut off (40.25 reads as 40),
  // and the burst gauge correction is the stored value plus one.
  const struct {
    const char* reader;
    double read, expected;
  } cases[] = {
      {"hp", static_cast<double>(status->hp()), in(P::Hp)},
      {"maxHp", static_cast<double>(status->maxHp()), static_cast<double>(set[P::Hp]->intBaseValue())},
      {"attack", static_cast<double>(status->attack()), in(P::Attack)},
      {"defense", static_cast<double>(status->defense()), in(P::Defense)},
      {"criticalPower", status->criticalPower(), fl(P::CriticalPower)},
      {"criticalRate", status->criticalRate(), fl(P::CriticalProbability)},
      {"hate", static_cast<double>(status->hate()),
       static_cast<double>(ParameterMath::Trunc(set[P::Hate]->floatValue()))},
      {"resistFire", static_cast<double>(status->resistFire()), in(P::ResistFire)},
      {"resistIce", static_cast<double>(status->resistIce()), in(P::ResistIce)},
      {"resistThunder", static_cast<double>(status->resistThunder()), in(P::ResistThunder)},
      {"resistGod", static_cast<double>(status->resistGod()), in(P::ResistGod)},
      {"resistDebuff", status->resistDebuff(), fl(P::ResistDebuff)},
      {"resistDebuffAndStatusAilments", status->resistDebuffAndStatusAilments(),
       fl(P::ResistDebuffAndBadStatusAilments)},
      {"resistSpecialChargeBalk", status->resistSpecialChargeBalk(), fl(P::ResistSpecialChargeBalk)},
      {"hitRateCorrection", status->hitRateCorrection(), fl(P::HitRate)},
      {"burstGaugeCorrection", status->burstGaugeCorrection(), fl(P::BurstGauge) + 1.0},
      {"activationGaugeUpRateCorrection", status->activationGaugeUpRateCorrection(), fl(P::ActivationGaugeUpRate)},
      {"abilityFailOdds", status->abilityFailOdds(), fl(P::AbilityFailOdds)},
      {"debuffSuccessOdds", status->debuffSuccessOdds(), fl(P::DebuffSuccessOdds)},
      {"statusAilmentsSuccessOdds", status->statusAilmentsSuccessOdds(), fl(P::BadStatusAilmentsSuccessOdds)},
      {"debuffsAndstatusAilmentsSuccessOdds", status->debuffsAndstatusAilmentsSuccessOdds(),
       fl(P::DebuffsAndBadStatusAilmentsSuccessOdds)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.read, c.expected) << c.reader;
}

// The effect makes the factor 1 + 0.25, and 1002 * 1.25 is 1252.5, exactly between two integers.
// Rounding halves to even gives 1252, where rounding them up would give 1253. The current hit
// points follow the raised maximum, so a new actor starts full.
TEST_F(ActorStatusTest, ResonanceOnHitPointsRoundsHalvesToEven) {
  ActorData data = Data(ActorType::Player, "hero", 1002);
  ResonanceEffectData effect;
  effect.targetParameter = ResonanceEffectTargetParameter::HP;
  effect.effectValue = 0.25f;
  data.resonanceEffects.push_back(effect);
  Actor* actor = Make(data);
  EXPECT_EQ(actor->status()->maxHp(), 1252);
  EXPECT_EQ(actor->status()->hp(), 1252);
}

// Each resonance target sets the factor of its own parameters and of no other; the all-element
// targets reach the five elements, the increments are added.
TEST_F(ActorStatusTest, EachResonanceTargetSetsTheFactorOfItsOwnParametersOnly) {
  using R = ResonanceEffectTargetParameter;
  using P = ActorParameterType;
  // Lists in kinds the parameters that a target is expected to reach. A parameter that is not
  // listed must keep the factor it has on an actor without effects.
  struct Case {
    R target;
    std::vector<P> kinds;
    float factor;
  };
  const std::vector<P> elements = {P::ResistFire, P::ResistIce, P::ResistThunder, P::ResistGod, P::ResistNone};
  const std::vector<P> downElements = {P::ResistDownResistFire, P::ResistDownResistIce, P::ResistDownResistThunder,
                                       P::ResistDownResistGod, P::ResistDownResistNone};
  // An increment of 0.25 gives most targets the factor 1 + 0.25. The heal rate's factor is the
  // bare sum of the increments, so its row expects 0.25.
  const std::vector<Case> cases = {
      {R::CriticalPower, {P::CriticalPower}, 1.25f},
      {R::CriticalProbability, {P::CriticalProbability}, 1.25f},
      {R::Attack, {P::Attack}, 1.25f},
      {R::Defense, {P::Defense}, 1.25f},
      {R::ResistAllElements, elements, 1.25f},
      {R::ResistFire, {P::ResistFire}, 1.25f},
      {R::ResistIce, {P::ResistIce}, 1.25f},
      {R::ResistThunder, {P::ResistThunder}, 1.25f},
      {R::ResistGod, {P::ResistGod}, 1.25f},
      {R::ResistNone, {P::ResistNone}, 1.25f},
      {R::ResistPoision, {P::ResistPoison}, 1.25f},
      {R::ResistStun, {P::ResistStun}, 1.25f},
      {R::ResistConfusion, {P::ResistConfusion}, 1.25f},
      {R::ResistBlindness, {P::ResistBlindness}, 1.25f},
      {R::ResistSeal, {P::ResistSeal}, 1.25f},
      {R::ResistInterefenrece, {P::ResistInterference}, 1.25f},
      {R::ResistSleep, {P::ResistSleep}, 1.25f},
      {R::ResistBrake, {P::ResistBrake}, 1.25f},
      {R::ResistSealBurst, {P::ResistBurstSeal}, 1.25f},
      {R::ResistAllStatus, {P::ResistBadStatusAilments}, 1.25f},
      {R::ResistDebuffAttack, {P::ResistDownAttack}, 1.25f},
      {R::ResistDebuffDefense, {P::ResistDownDefence}, 1.25f},
      {R::ResistDebuffCriticalPower, {P::ResistDownCriticalPower}, 1.25f},
      {R::ResistDebuffCriticalRate, {P::ResistDownCriticalRate}, 1.25f},
      {R::ResistDebuffAll, {P::ResistDebuff}, 1.25f},
      {R::ResisitDownAllElements, downElements, 1.25f},
      {R::ResistDownFire, {P::ResistDownResistFire}, 1.25f},
      {R::ResistDownIce, {P::ResistDownResistIce}, 1.25f},
      {R::ResistDownThunder, {P::ResistDownResistThunder}, 1.25f},
      {R::ResistDownGod, {P::ResistDownResistGod}, 1.25f},
      {R::ResistDownNoneElement, {P::ResistDownResistNone}, 1.25f},
      {R::HealUpRate, {P::HealRate}, 0.25f},
  };
  // Integer and float parameters each have a Resonance of their own, so the type has to be found
  // first. The cast to a reference throws when it does not fit, so a parameter of some third type
  // would fail the test and not pass unseen.
  const auto factorOf = [](const ActorParameter* p) {
    if (const auto* i = dynamic_cast<const IntActorParameter*>(p)) return i->Resonance();
    return dynamic_cast<const FloatActorParameter&>(*p).Resonance();
  };
  // An actor without effects supplies the factors that untargeted parameters must show. That
  // spares the test from assuming one neutral value, since the heal rate's differs from the
  // others'.
  const ActorParameterSet& plain = *Make(Data(ActorType::Player))->status()->parameters();
  for (const Case& c : cases) {
    ActorData data = Data(ActorType::Player);
    ResonanceEffectData effect;
    effect.targetParameter = c.target;
    effect.effectValue = 0.25f;
    data.resonanceEffects.push_back(effect);
    const ActorParameterSet& set = *Make(data)->status()->parameters();
    // The loop reads both sets by the same index, so a difference in size has to end the test
    // before it reads past the end of the shorter one.
    ASSERT_EQ(set.parameters().size(), plain.parameters().size());
    for (std::size_t i = 0; i < set.parameters().size(); ++i) {
      const auto [kind, p] = set.parameters()[i];
      // Every parameter is checked for every target. An effect that reached one kind too many
      // fails just as one that missed its own kind.
      const bool targeted = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
      EXPECT_FLOAT_EQ(factorOf(p), targeted ? c.factor : factorOf(plain.parameters()[i].second))
          << "target " << static_cast<int>(c.target) << ", parameter " << static_cast<int>(kind);
    }
  }
}

// An actor's parameters, made and given their resonance factors, hold exactly what a set made
// alone holds once each factor is set on it and its value recomputed: a table of data and
// limits, with values that the recomputation does change (an integer past 2^24 through the float
// factor, -0 plus a zero increment, limits that cross) and an effect that sets a factor.
TEST_F(ActorStatusTest, AnActorsParametersAreThoseOfASetGivenEveryFactorAndRecomputed) {
  using P = ActorParameterType;
  // Changes the data and the limits for one case. It runs before either of the two sets is built,
  // so both are built from the same input.
  struct Case {
    std::string name;
    std::function<void(ActorData&, FakeSystemParameterLimits&)> prepare;
  };
  const std::vector<Case> cases = {
      {"plain", [](ActorData&, FakeSystemParameterLimits&) {}},
      {"odd values",
       [](ActorData& d, FakeSystemParameterLimits&) {
         // 16777217 is 2^24 + 1, which a float cannot hold and turns into 16777216. 33554435 lies
         // where floats are 4 apart and becomes 33554436. An integer that skips the trip through
         // float on one side only would therefore show as a difference.
         d.parameter.attack = 16777217;
         d.parameter.defense = 33554435;
         d.parameter.resistFire = -5;
         d.parameter.healRate = -0.0f;
         d.parameter.criticalRate = -0.0f;
         // This value is below the smallest normal float, so it is stored as a subnormal.
         d.parameter.resistPoison = 1e-40f;
       }},
      {"crossing limits",
       [](ActorData& d, FakeSystemParameterLimits& limits) {
         d.parameter.criticalPower = 1.0f;
         // The first three pairs put the first limit above the second, as with 200 and 50, one
         // pair for each of three calculation modes. With such a pair the result depends on which
         // limit is applied last, so both sets must apply them in the same order. The fourth pair
         // makes the two limits equal.
         limits.SetLimit(P::CriticalPower, LimitCalculationMode::Fixed, 200.0f, 50.0f);
         limits.SetLimit(P::Attack, LimitCalculationMode::Rate, 150.0f, 120.0f);
         limits.SetLimit(P::HealRate, LimitCalculationMode::HealRate, 150.0f, 120.0f);
         limits.SetLimit(P::ResistStun, LimitCalculationMode::Rate, 100.0f, 100.0f);
       }},
      // The hit points' base is set again from the data's: limits that clamp it move it twice.
      {"hit point limits that cross",
       [](ActorData& d, FakeSystemParameterLimits& limits) {
         d.parameter.hp = 5000;
         limits.SetLimit(P::Hp, LimitCalculationMode::Hate, 150.0f, 120.0f);
       }},
      {"hit point rate limits below the base",
       [](ActorData& d, FakeSystemParameterLimits& limits) {
         d.parameter.hp = 777;
         limits.SetLimit(P::Hp, LimitCalculationMode::Rate, 90.0f, 95.0f);
       }},
      {"an effect",
       [](ActorData& d, FakeSystemParameterLimits&) {
         ResonanceEffectData effect;
         effect.targetParameter = ResonanceEffectTargetParameter::Attack;
         effect.effectValue = 0.25f;
         d.resonanceEffects.push_back(effect);
       }},
  };
  // The kinds that take a factor; hit points take theirs as a new base.
  const std::vector<P> factored = {
      P::CriticalPower, P::CriticalProbability, P::Attack, P::Defense, P::ResistFire, P::ResistIce,
      P::ResistThunder, P::ResistGod, P::ResistNone, P::ResistPoison, P::ResistStun, P::ResistConfusion,
      P::ResistBlindness, P::ResistSeal, P::ResistInterference, P::ResistSleep, P::ResistBrake, P::ResistBurstSeal,
      P::ResistBadStatusAilments, P::ResistDownAttack, P::ResistDownDefence, P::ResistDownCriticalPower,
      P::ResistDownCriticalRate, P::ResistDebuff, P::ResistDownResistFire, P::ResistDownResistIce,
      P::ResistDownResistThunder, P::ResistDownResistGod, P::ResistDownResistNone, P::HealRate};
  // Floats are compared by their bits, because == takes -0 and 0 for equal and would hide a lost
  // sign. It would also call two equal NaNs different.
  const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limits are installed anew for each case, ahead of both sets, so that a case does not
    // work under the limits of the one before.
    auto& limits = FakeSystemParameterLimits::Install();
    ActorData data = Data(ActorType::Zako);
    c.prepare(data, limits);
    const ActorParameterSet& made = *Make(data)->status()->parameters();
    // The reference is built from the data alone, without an actor or a status. What follows
    // applies by hand the steps that the status's set-up must be equal to.
    ActorParameterSet reference(data);
    auto* hp = dynamic_cast<IntActorParameter*>(reference[P::Hp]);
    // No case targets the hit points, so their factor is 1. The base still goes through float, is
    // rounded and is set anew, and that second setting is what shows when the limits move the
    // base.
    hp->ResetValue(ParameterMath::Nearest(1.0f * static_cast<float>(hp->baseValue())));
    // The factors are copied from the actor's set and not worked out again, so this test checks
    // the recomputed values. Which effect sets which factor is covered by the test before it.
    for (P kind : factored) {
      if (auto* i = dynamic_cast<IntActorParameter*>(reference[kind]))
        i->SetResonance(dynamic_cast<const IntActorParameter&>(*made[kind]).Resonance());
      else
        dynamic_cast<FloatActorParameter&>(*reference[kind])
            .SetResonance(dynamic_cast<const FloatActorParameter&>(*made[kind]).Resonance());
    }
    ASSERT_EQ(made.parameters().size(), reference.parameters().size());
    for (const auto& [kind, p] : made.parameters()) {
      SCOPED_TRACE(static_cast<int>(kind));
      if (const auto* i = dynamic_cast<const IntActorParameter*>(p)) {
        const auto& r = dynamic_cast<const IntActorParameter&>(*reference[kind]);
        // Base and limits are compared along with the value. Two sets could agree on the value now
        // and still part at the next change if one of these differed.
        EXPECT_EQ(i->value(), r.value());
        EXPECT_EQ(i->baseValue(), r.baseValue());
        EXPECT_EQ(i->min(), r.min());
        EXPECT_EQ(i->max(), r.max());
        EXPECT_EQ(bits(i->Resonance()), bits(r.Resonance()));
      } else {
        const auto& f = dynamic_cast<const FloatActorParameter&>(*p);
        const auto& r = dynamic_cast<const FloatActorParameter&>(*reference[kind]);
        EXPECT_EQ(bits(f.value()), bits(r.value()));
        EXPECT_EQ(bits(f.baseValue()), bits(r.baseValue()));
        EXPECT_EQ(bits(f.min()), bits(r.min()));
        EXPECT_EQ(bits(f.max()), bits(r.max()));
        EXPECT_EQ(bits(f.Resonance()), bits(r.Resonance()));
      }
    }
  }
}

// The rate is cut to its whole part before it multiplies the data's 150 percent. 1.9 counts as 1
// and gives 1.5, 2.0 gives 3.0, and 0.5 counts as 0 and gives 0. The effect targets the attack
// rate alone, so the defence rate stays at 1.5.
TEST_F(ActorStatusTest, OnlyTheWholePartOfTheBurstResonanceRatesCounts) {
  struct Case {
    float rate;
    float expected;
  };
  for (const Case& c : {Case{1.9f, 1.5f}, Case{2.0f, 3.0f}, Case{0.5f, 0.0f}}) {
    ActorData data = Data(ActorType::Player);
    data.burstAttackRate = 150;
    data.burstDefenceRate = 150;
    ResonanceEffectData effect;
    effect.targetParameter = ResonanceEffectTargetParameter::BurstAttackRate;
    // Effects hold the increment over 1, so a rate of 1.9 is passed as 0.9 and one of 0.5 as -0.5.
    effect.effectValue = c.rate - 1.0f;
    data.resonanceEffects.push_back(effect);
    Actor* actor = Make(data);
    EXPECT_FLOAT_EQ(actor->status()->burstAttackRate(), c.expected) << c.rate;
    EXPECT_FLOAT_EQ(actor->status()->burstDefenceRate(), 1.5f);
  }
}

// The record's values are divided by 100 and the fraction is dropped: 12345 gives 123, and 999
// gives 9 where rounding would give 10. A status set up this way has no skills.
TEST_F(ActorStatusTest, ABuddysDividerTakesItsParametersFromTheBuddyRecord) {
  auto* object = engine::SceneObject::Create("divider");
  object->AddComponent<ActorEvents>();
  auto* status = object->AddComponent<ActorStatus>();
  Ostrel::Network::Models::EntityUserBuddy buddy;
  buddy.vitality = 12345;
  buddy.attack = 999;
  buddy.defense = 100;
  status->Initialize(buddy);
  EXPECT_EQ(status->hp(), 123);
  EXPECT_EQ(status->attack(), 9);
  EXPECT_EQ(status->defense(), 1);
  EXPECT_EQ(status->skillCount(), 0);
}

// Subscribing tells the current value at once, hence the 1000 before any frame has run. The two
// writes fall within one frame, so 700 is never told and the first of the two steps tells 600. The
// second step finds nothing changed and adds nothing.
TEST_F(ActorStatusTest, HitPointsArePublishedAtTheFrameUpdateAndOnlyWhenChanged) {
  Actor* actor = Make(Data(ActorType::Zako));
  std::vector<int32_t> published;
  actor->status()->observableHp().Subscribe([&](int32_t hp) { published.push_back(hp); });
  actor->status()->SetHp(700);
  actor->status()->SetHp(600);
  EXPECT_EQ(published, std::vector<int32_t>{1000});
  Step(2);
  EXPECT_EQ(published, (std::vector<int32_t>{1000, 600}));
}

// Runs a write of the hit points after the frame's updates, and keeps which notices it caused
// (a rise is told by the write itself).
class LateWriter : public engine::Behaviour {
 public:
  std::function<void()> write;
  // Points at the test's own list, which has to outlive the frames in which a write is pending.
  const std::vector<int32_t>* published = nullptr;
  // The notices told during the late write are those from toldFrom up to, but not including,
  // toldTo.
  size_t toldFrom = 0;
  size_t toldTo = 0;

 protected:
  void LateUpdate() override {
    if (!write) return;
    toldFrom = published->size();
    // The exchange empties the member before the call, so one write runs in one frame and is not
    // repeated in the next.
    std::exchange(write, nullptr)();
    toldTo = published->size();
  }
};

// The update rests while the hit points are unwritten. Whatever writes them, and whenever, the
// frame update must tell what one comparing every frame would: the value before the frame, when
// it differs from the last one told.
TEST_F(ActorStatusTest, HitPointsWrittenAnyWayArePublishedAsIfComparedEveryFrame) {
  Actor* actor = Make(Data(ActorType::Zako));
  ActorStatus* status = actor->status();
  // The parameter itself is needed because some of the writes below go past the status and act on
  // it directly, which the status must notice all the same.
  IntActorParameter* hp = status->parameters()->fundamentals.hp;
  ASSERT_NE(hp, nullptr);
  std::vector<int32_t> published;
  auto* writer = engine::SceneObject::Create("writer")->AddComponent<LateWriter>();
  writer->published = &published;
  status->observableHp().Subscribe([&](int32_t value) {
    published.push_back(value);
    // A listener that writes again while the notice runs: an odd value falls by one more.
    if (value % 2 == 1 && value > 200 && value < status->maxHp()) status->SetHp(value - 1);
  });
  // These two serve as keys only: operators are placed and removed by address. Two separate
  // objects keep the added operator and the set one apart, and their values are not read.
  const int effect = 0;
  const int setter = 0;
  using Write = std::function<void(int32_t)>;
  // Each entry changes the hit points by a different route. Damage takes them down to v, or takes
  // 1 off when they are already at or below it, so the event never carries zero. With v from 300
  // to 999, healing adds 0 to 149 and the placed operator -150 to 149. The last entry writes what
  // is already there, which must not lead to a notice.
  const std::vector<std::pair<const char*, Write>> writes = {
      {"raw", [&](int32_t v) { status->SetHp(v); }},
      {"damage", [&](int32_t v) { actor->events()->onDamage().Invoke(Attack(std::max(status->hp() - v, 1))); }},
      {"heal", [&](int32_t v) { actor->events()->onHeal().Invoke(HealOf(v % 150)); }},
      {"operator placed", [&](int32_t v) { hp->Add(&effect, v % 300 - 150); }},
      {"operator removed", [&](int32_t) { hp->Remove(&effect, nullptr); }},
      {"set operator", [&](int32_t v) { hp->Set(&setter, v); }},
      {"set operator removed", [&](int32_t) { hp->Remove(&setter, nullptr); }},
      {"parameters reset", [&](int32_t) { status->ResetAllParameters(); }},
      {"generic int", [&](int32_t v) { static_cast<ActorParameter*>(hp)->SetIntValue(v); }},
      {"generic float",
       [&](int32_t v) { static_cast<ActorParameter*>(hp)->SetFloatValue(static_cast<float>(v) + 0.5f); }},
      {"same value", [&](int32_t) { status->SetHp(status->hp()); }},
  };
  // The fixed seed repeats the same course on each run with the same standard library. The
  // distributions may give other numbers under another library, which is why the counts at the end
  // are lower bounds.
  std::mt19937 random(11);
  std::uniform_int_distribution<int32_t> value(300, 999);
  std::uniform_int_distribution<size_t> pick(0, writes.size() - 1);
  int rested = 0;
  int told = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    // Rolls 0 to 2 write between frames, 3 and 4 leave the write to LateUpdate, and 5 to 9 write
    // nothing. About half of the frames thus bring no new write, which gives the update its chance
    // to rest.
    const int roll = static_cast<int>(random() % 10);
    const auto& [name, write] = writes[pick(random)];
    const int32_t v = value(random);
    if (roll < 3) write(v);
    if (roll >= 3 && roll < 5) writer->write = [&write, v] { write(v); };
    // Both are read after the write between frames and before the step, so they are what an update
    // comparing every frame would compare. A rise told by that write is already in last and is not
    // expected again.
    const int32_t seen = status->hp();
    const int32_t last = published.back();
    const size_t before = published.size();
    // With both marks at the current size, a frame without a late write leaves an empty range to
    // cut out. Marks kept from an earlier frame would cut out the wrong notices.
    writer->toldFrom = writer->toldTo = published.size();
    Step();
    // Takes the notices of this step except those told by the late write. With 5 notices before
    // the step, one from the update and one from the late write, the marks are 6 and 7, and the
    // notice at index 5 is what remains.
    std::vector<int32_t> byUpdate(published.begin() + static_cast<std::ptrdiff_t>(before),
                                  published.begin() + static_cast<std::ptrdiff_t>(writer->toldFrom));
    byUpdate.insert(byUpdate.end(), published.begin() + static_cast<std::ptrdiff_t>(writer->toldTo), published.end());
    // At most one notice is due in a frame. When the listener lowers 501 to 500 during the notice,
    // this frame still expects 501 alone, and the 500 is due in the next.
    const std::vector<int32_t> expected = seen != last ? std::vector<int32_t>{seen} : std::vector<int32_t>{};
    ASSERT_EQ(byUpdate, expected) << "frame " << frame << " after " << name << (roll < 3 ? " between frames" : "");
    told += seen != last ? 1 : 0;
    // Counts the frames after which the update is switched off. Without this count, a status that
    // compared in every frame and never rested would pass the test too.
    if (engine::IsUpdateHookSuspended(*status, engine::UpdateHook::Update)) ++rested;
  }
  // The course must exercise both: frames that told and frames that rested.
  EXPECT_GT(told, 200);
  EXPECT_GT(rested, 500);
}

// Both the status and the actor act on a death finish, and their order matters: whatever the
// gauge's reset looks at must already find the special state gone. The hook on the gauge reads the
// state at the moment of the reset.
TEST_F(ActorStatusTest, DeathFinishClearsTheSpecialStateBeforeTheActorResetsItsGauge) {
  Actor* actor = Make(Data(ActorType::Boss));
  actor->status()->SetSpecialState(SpecialState::Activation);
  ASSERT_EQ(battle->gauges.size(), 1u);
  // Starts as Activation, so the check below also fails if the gauge is never reset.
  SpecialState seenAtReset = SpecialState::Activation;
  battle->gauges[0]->onReset = [&] { seenAtReset = actor->status()->specialState(); };
  actor->events()->onDeadFinish().Invoke();
  EXPECT_EQ(seenAtReset, SpecialState::None);
  EXPECT_EQ(battle->gauges[0]->resets, std::vector<bool>{true});
}

// Reborn with a value resets the status: the ailments go, attacking is allowed again and damage
// counts again. The cp of slot 0 stays at 2, and the hit points become the 10 that was passed. The
// actor is also shown again, exactly once.
TEST_F(ActorStatusTest, ResetClearsAilmentsAndSwitchesButKeepsSlots) {
  ActorData data = Data(ActorType::Player);
  // Gives the actor a skill in slot 0, so that SetCp and skill(0) below have a slot to work on.
  data.activeSkills = {Skill(3, 0)};
  Actor* actor = Make(data);
  ActorStatus* status = actor->status();
  status->SetStatusAilments(StatusAilments::Sleep);
  status->SetAttackEnabled(false);
  status->SetIgnoreDamage(true);
  status->SetCp(0, 2);
  actor->Reborn(10);
  EXPECT_EQ(status->statusAilments(), StatusAilments::None);
  EXPECT_TRUE(status->attackEnabled());
  EXPECT_FALSE(status->ignoreDamage());
  EXPECT_EQ(status->skill(0)->cp(), 2);
  EXPECT_EQ(status->hp(), 10);
  EXPECT_EQ(presentation->shownOne, (std::vector<std::pair<Actor*, bool>>{{actor, true}}));
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

// Plays both special state roles in one component and writes both to one log, so the log shows
// their order as well as their calls.
class RecordingSpecialStates : public engine::Behaviour, public ISpecialCharger, public ISpecialAction {
 public:
  void Initialize(Actor* actor, bool useEndTurnHook) override {
    // The suffix makes the hook flag part of the compared text, so a call with the wrong flag
    // fails the comparison.
    log.push_back(std::string("charger ") + (actor ? actor->Name() : "none") + (useEndTurnHook ? " with hook" : ""));
  }
  void Initialize(const ActorData& data) override { log.push_back("action " + data.name); }
  std::vector<std::string> log;
};

class SpecialStatesSetUpTest : public ActorFixture {};

// At set-up the charger is initialised with the turn hook and then the action. Each death finish
// repeats both in the same order but without the hook. Two deaths are run to show that the repeat
// is not spent after the first.
TEST_F(SpecialStatesSetUpTest, TheActorSetsThemUpAndEveryDeathFinishSetsThemUpAgainWithoutTheTurnHook) {
  auto* object = engine::SceneObject::Create("Actor (boss)");
  object->AddComponent<ActorEvents>();
  auto* status = object->AddComponent<ActorStatus>();
  auto* actor = object->AddComponent<Actor>();
  // Added before the actor is initialised, so that the set-up itself finds it.
  auto* special = object->AddComponent<RecordingSpecialStates>();
  const ActorData data = Data(ActorType::Boss, "boss");
  status->Initialize(data);
  actor->Initialize(data, nullptr);
  EXPECT_EQ(special->log, (std::vector<std::string>{"charger boss with hook", "action boss"}));
  special->log.clear();
  for (int death = 0; death < 2; ++death) actor->events()->onDeadFinish().Invoke();
  EXPECT_EQ(special->log, (std::vector<std::string>{"charger boss", "action boss", "charger boss", "action boss"}));
}

// An actor set up while none is in being skips the search, but one added later still hears
// every death finish; once the last is gone, none is counted in being.
TEST_F(SpecialStatesSetUpTest, OnesAddedAfterTheSetUpAreSetUpAtADeathFinishAndTheLastGoneLeavesNoneInBeing) {
  // AnyInBeing is asked of the type and not of an object, so a component left alive by an earlier
  // test would count here. The actor would then not take the path that skips the search, and the
  // test would prove nothing.
  ASSERT_FALSE(ISpecialCharger::AnyInBeing() || ISpecialAction::AnyInBeing() || ForceActivation::AnyInBeing());
  auto* object = engine::SceneObject::Create("Actor (boss)");
  object->AddComponent<ActorEvents>();
  auto* status = object->AddComponent<ActorStatus>();
  auto* actor = object->AddComponent<Actor>();
  const ActorData data = Data(ActorType::Boss, "boss");
  status->Initialize(data);
  actor->Initialize(data, nullptr);

  auto* special = object->AddComponent<RecordingSpecialStates>();
  auto* force = object->AddComponent<ForceActivation>();
  EXPECT_TRUE(ISpecialCharger::AnyInBeing() && ISpecialAction::AnyInBeing() && ForceActivation::AnyInBeing());
  actor->events()->onDeadFinish().Invoke();
  EXPECT_EQ(special->log, (std::vector<std::string>{"charger boss", "action boss"}));

  // Both have to go, as the check below covers all three types and the recording component stands
  // for two of them.
  engine::DestroyImmediate(special);
  engine::DestroyImmediate(force);
  Step(1);
  EXPECT_FALSE(ISpecialCharger::AnyInBeing() || ISpecialAction::AnyInBeing() || ForceActivation::AnyInBeing());
}

}  // namespace
}  // namespace Battle::testing
