/*
 * Checks the parameters an actor owns: which kinds exist, how data and installed limits shape
 * them, how operators placed by effects are indexed, and what resetting or freeing a set leaves. A
 * set reads its limits from the installed store while it is being made, so tests install the store
 * first and the set after. The strictest tests build the same parameter twice, inside a set and
 * alone, and compare the two bit for bit. The last tests cover the passive skill parameters, which
 * have their own index and are made when asked for.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/FloatActorParameter.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/flow/SystemParameter.h"
#include "battle/flow/SystemParameterDefineData.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using Skill::SkillEffectSchedule;
using T = ActorParameterType;

class ActorParameterSetTest : public engine::testing::EngineTest {
 protected:
  // Only the addresses matter: they serve as the ids of two effects, and the numbers are not read.
  int effectA = 0, effectB = 0;
  // Two schedules to tell operators of the same effect apart; Remove takes effect and schedule
  // together.
  SkillEffectSchedule s1, s2;
};

TEST_F(ActorParameterSetTest, HoldsEveryKindButReflectSpreadAndAny) {
  ActorData data;
  ActorParameterSet set(data);
  // The 64 kinds less the three that have no parameter.
  EXPECT_EQ(set.parameters().size(), 61u);
  // Kinds held as whole numbers; the loop expects the others to be float parameters.
  const std::set<T> intKinds = {T::Hp, T::Attack, T::Defense, T::ResistFire, T::ResistIce,
                                T::ResistThunder, T::ResistGod, T::ResistNone};
  for (int i = 0; i <= static_cast<int>(T::Any); ++i) {
    const auto kind = static_cast<T>(i);
    ActorParameter* p = set[kind];
    if (kind == T::ReflectDamage || kind == T::SpreadDamge || kind == T::Any) {
      EXPECT_EQ(p, nullptr) << i;
      continue;
    }
    ASSERT_NE(p, nullptr) << i;
    EXPECT_EQ(p->parameterType(), kind);
    EXPECT_EQ(dynamic_cast<IntActorParameter*>(p) != nullptr, intKinds.contains(kind)) << i;
  }
  // One past the last kind and a negative kind both answer null instead of reading outside the
  // table.
  EXPECT_EQ(set[static_cast<T>(64)], nullptr);
  EXPECT_EQ(set[static_cast<T>(-1)], nullptr);
}

TEST_F(ActorParameterSetTest, BuildsFromTheDataInTableOrderWithModesAndDirections) {
  ActorData data;
  data.parameter.hp = 1234;
  data.parameter.resistNone = 90;
  data.parameter.resistStatusAilments = 55.0f;  // the general resistances start at 100 regardless
  data.parameter.resistDebuff = 66.0f;
  data.parameter.resistDownDefense = 12.0f;
  data.parameter.healRate = 0.5f;
  data.parameter.hate = 150.0f;
  ActorParameterSet set(data);

  EXPECT_EQ(set.fundamentals.hp->value(), 1234);
  EXPECT_EQ(set.resistElements.none->value(), 90);
  EXPECT_FLOAT_EQ(set.resistBadStatusAilments.all->value(), 100.0f);
  EXPECT_FLOAT_EQ(set.resistDebuffParameters.all->value(), 100.0f);
  // A particular resistance takes its value from the data, unlike the general ones checked before
  // it.
  EXPECT_FLOAT_EQ(set.resistDebuffParameters.defence->value(), 12.0f);
  EXPECT_FLOAT_EQ(set.corrections.hate->value(), 150.0f);
  EXPECT_EQ(set.corrections.hate->operateMode(), ParameterOperateMode::Add);
  EXPECT_EQ(set.corrections.healRate->operateMode(), ParameterOperateMode::Add);
  // These two are marked as not positive, while the rate of criticals taken is.
  EXPECT_FALSE(set.corrections.healRate->positive());
  EXPECT_FALSE(set.corrections.damageTaken->positive());
  EXPECT_TRUE(set.corrections.criticalRateTaken->positive());
  EXPECT_EQ(set.fundamentals.attack->operateMode(), ParameterOperateMode::Correct);

  // The map order of the table: elements list None last, corrections start HitRate, DamageTaken, Hate.
  const auto& order = set.parameters();
  // The five elements fill places 5 to 9 with ResistNone at the end, so the order is the table's
  // and is fixed here place by place.
  EXPECT_EQ(order[5].first, T::ResistFire);
  EXPECT_EQ(order[9].first, T::ResistNone);
  EXPECT_EQ(order[31].first, T::HitRate);
  EXPECT_EQ(order[32].first, T::DamageTaken);
  EXPECT_EQ(order[33].first, T::Hate);
  EXPECT_EQ(order.back().first, T::ResistDebuffAndBadStatusAilments);
  // Walking the set must give the same pointers in the same order as parameters(), since the two
  // are separate ways to the same table.
  std::vector<ActorParameter*> enumerated;
  for (ActorParameter* p : set) enumerated.push_back(p);
  ASSERT_EQ(enumerated.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(enumerated[i], order[i].second);
}

// A store that answers one kind at a time only, as a store without a table of its own would.
class KindByKindLimits : public ISystemParameterLimits {
 public:
  // Kinds without an entry here get a default one.
  std::map<T, ParamterVariationLimitData> variation;
  ParamterVariationLimitData GetParameterVariationLimit(T type) const override {
    // The answer for an unlisted kind is a default entry that still names the kind asked for, so
    // the caller receives a usable entry for each kind.
    if (auto it = variation.find(type); it != variation.end()) return it->second;
    ParamterVariationLimitData d;
    d.parameterType = type;
    return d;
  }
  ResonanceEffectParameterLimitData GetResonanceEffectParameterUpRateLimit(
      ResonanceEffectTargetParameter target) const override {
    ResonanceEffectParameterLimitData d;
    d.effectType = target;
    return d;
  }
};

// The set looks the tables up once for all its parameters: each must still get its own kind's
// entry, the base clamped into it, exactly as a parameter made alone would, whichever store
// answers: the test tables, the battle's system parameters, or one that answers kind by kind.
TEST_F(ActorParameterSetTest, EveryParameterTakesItsOwnKindsInstalledLimits) {
  // Worked through from the data below: Rate takes percent of the base, so 200 with 50 and 150
  // gives 100 to 300. Fixed is in hundredths and ignores the base, so 5000 and 9000 give 50 to 90.
  // Hate moves the base by the distance from 100, so 200 gives 150 to 450. HealRate does the same
  // in hundredths, so 2.0 gives 1.5 to 4.5.
  struct Case {
    T kind;
    LimitCalculationMode mode;
    float down, up;
    float min, max, value;
  } cases[] = {
      {T::Defense, LimitCalculationMode::Rate, 50.0f, 150.0f, 100.0f, 300.0f, 200.0f},
      {T::ResistIce, LimitCalculationMode::Fixed, 5000.0f, 9000.0f, 50.0f, 90.0f, 90.0f},
      {T::HitRate, LimitCalculationMode::Fixed, 5000.0f, 30000.0f, 50.0f, 300.0f, 50.0f},
      {T::Hate, LimitCalculationMode::Hate, 50.0f, 350.0f, 150.0f, 450.0f, 200.0f},
      {T::HealRate, LimitCalculationMode::HealRate, 50.0f, 350.0f, 1.5f, 4.5f, 2.0f},
      {T::Hp, LimitCalculationMode::Rate, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f},
      {T::ResistDebuffAndBadStatusAilments, LimitCalculationMode::Fixed, 0.0f, 5000.0f, 0.0f, 50.0f, 0.0f},
  };
  enum class Store { TestTables, SystemParameters, KindByKind };
  for (const Store store : {Store::TestTables, Store::SystemParameters, Store::KindByKind}) {
    // Names the store in a failure message, as the checks below are shared by all three.
    SCOPED_TRACE(static_cast<int>(store));
    switch (store) {
      case Store::TestTables: {
        // Installed anew, so the entries set here start from the fake's own defaults.
        auto& limits = testing::FakeSystemParameterLimits::Install();
        for (const auto& c : cases) limits.SetLimit(c.kind, c.mode, c.down, c.up);
        break;
      }
      case Store::SystemParameters: {
        SystemParameterDefineData define;
        for (const auto& c : cases) {
          SystemParameterDefineData::ParamterVariationLimitData entry;
          entry.parameterType = c.kind;
          entry.limitCalculationMode = c.mode;
          entry.parameterDownRateLimit = c.down;
          entry.parameterUpRateLimit = c.up;
          define.paramterVariationLimitDataList.push_back(entry);
        }
        // A later entry for a kind does not replace the first.
        auto again = define.paramterVariationLimitDataList.front();
        // A copy of the Defense entry. Were it to win, the upper limit would be 999 percent of 200
        // instead of the expected 300.
        again.parameterUpRateLimit = 999.0f;
        define.paramterVariationLimitDataList.push_back(again);
        // From here on the battle's own system parameters answer in place of the fake tables.
        SystemParameter::Initialize(define);
        break;
      }
      case Store::KindByKind: {
        auto limits = std::make_shared<KindByKindLimits>();
        // This entry takes the upper limit before the lower one, the reverse of the order in Case.
        for (const auto& c : cases) limits->variation[c.kind] = ParamterVariationLimitData{c.kind, c.mode, c.up, c.down};
        app::ServiceSlot<ISystemParameterLimits>::Set(limits);
        break;
      }
    }
    // The data lies partly outside the limits on purpose: resistance 120 is over 90, hit rate 3 is
    // under 50 and -4 is under 0.
    ActorData data;
    data.parameter.defense = 200;
    data.parameter.resistIce = 120;
    data.parameter.hitRate = 3.0f;
    data.parameter.hate = 200.0f;
    data.parameter.healRate = 2.0f;
    data.parameter.hp = 100;
    data.parameter.resistDebuffAndStatusAilments = -4.0f;
    // Made only after the store is in place, because limits are taken while the set is built.
    ActorParameterSet set(data);

    for (const auto& c : cases) {
      const ActorParameter* p = set[c.kind];
      ASSERT_NE(p, nullptr);
      if (const auto* i = dynamic_cast<const IntActorParameter*>(p)) {
        // The expected numbers are kept as floats for both sorts of parameter; the ones for
        // whole-number kinds have no fraction to lose.
        EXPECT_EQ(i->min(), static_cast<int32_t>(c.min)) << static_cast<int>(c.kind);
        EXPECT_EQ(i->max(), static_cast<int32_t>(c.max)) << static_cast<int>(c.kind);
      } else {
        const auto* f = dynamic_cast<const FloatActorParameter*>(p);
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(f->min(), c.min) << static_cast<int>(c.kind);
        EXPECT_FLOAT_EQ(f->max(), c.max) << static_cast<int>(c.kind);
      }
      EXPECT_FLOAT_EQ(p->floatValue(), c.value) << static_cast<int>(c.kind);
      // The base is clamped as well as the value: resistance 120 leaves 90 in both, so a reset
      // cannot bring 120 back.
      EXPECT_FLOAT_EQ(p->floatBaseValue(), c.value) << static_cast<int>(c.kind);
    }
    // Every kind, listed or not, matches a parameter made alone from the same base.
    for (const auto& [kind, p] : set.parameters()) {
      if (const auto* i = dynamic_cast<const IntActorParameter*>(p)) {
        // Starts from the base as the set holds it, already clamped, so only the limits are
        // compared here.
        const IntActorParameter alone(i->intBaseValue(), kind, i->operateMode(), i->positive());
        EXPECT_EQ(i->min(), alone.min()) << static_cast<int>(kind);
        EXPECT_EQ(i->max(), alone.max()) << static_cast<int>(kind);
      } else {
        const auto* f = dynamic_cast<const FloatActorParameter*>(p);
        ASSERT_NE(f, nullptr);
        const FloatActorParameter alone(f->floatBaseValue(), kind, f->operateMode(), f->positive());
        EXPECT_EQ(f->min(), alone.min()) << static_cast<int>(kind);
        EXPECT_EQ(f->max(), alone.max()) << static_cast<int>(kind);
      }
    }
  }
}

// Compares floats by their bits: 0 and -0 are equal under == but differ here, and a NaN matches
// one with the same bits. The cast needs a type of 32 bits, so a double would not compile.
template <class V>
bool SameBits(V a, V b) {
  if constexpr (std::is_floating_point_v<V>) return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
  else return a == b;
}

// Every parameter of a set, made from its kind's entry of the whole table at once, holds what a
// parameter made alone from the same base holds, bit for bit: at once, after a reset of the whole
// set, and after a new factor. The limits go through every calculation mode, crossed ones
// included, and the data through values where a slip in rounding or clamping would show.
TEST_F(ActorParameterSetTest, EveryParameterIsMadeResetAndFactoredBitForBitAsOneMadeAlone) {
  // In the crossed rows the lower limit lies above the upper one: Fixed 500 and 100 become a
  // minimum of 5 over a maximum of 1. Clamping then depends on which bound is applied last, and
  // both ways of making a parameter must agree on it.
  struct Limits {
    const char* name;
    LimitCalculationMode mode;
    float down, up;
  } limitCases[] = {
      {"unbounded", LimitCalculationMode::Fixed, 0.0f, std::numeric_limits<float>::max()},
      {"fixed", LimitCalculationMode::Fixed, 5000.0f, 30000.0f},
      {"rate", LimitCalculationMode::Rate, 50.0f, 150.0f},
      {"heal rate", LimitCalculationMode::HealRate, 50.0f, 350.0f},
      {"hate", LimitCalculationMode::Hate, 50.0f, 350.0f},
      {"fixed crossed", LimitCalculationMode::Fixed, 500.0f, 100.0f},
      {"rate crossed", LimitCalculationMode::Rate, 150.0f, 50.0f},
  };
  ActorData plain;
  ActorData odd;
  // With a base of 0 a limit in percent of the base collapses to 0 on both ends.
  odd.parameter.hp = 0;
  odd.parameter.attack = 16777217;  // past 2^24: a float on the way would round it
  odd.parameter.defense = 19999999;  // also past 2^24, and odd
  odd.parameter.resistIce = 3;
  // Negative zero is lost by adding 0 to it, and only a comparison of bits would notice.
  odd.parameter.criticalRate = -0.0f;
  // The smallest positive float, which a needless multiplication or division could turn into 0.
  odd.parameter.criticalPower = std::numeric_limits<float>::denorm_min();
  odd.parameter.hitRate = 1e30f;
  odd.parameter.hate = 0.1f;
  odd.parameter.healRate = 2.5f;
  odd.parameter.resistPoison = 33.3f;
  odd.parameter.damageTaken = 0.0f;
  const std::pair<const char*, const ActorData*> dataCases[] = {{"plain", &plain}, {"odd", &odd}};

  for (const auto& [dataName, data] : dataCases) {
    // Unbounded, every base is the data's own value: these are the bases the others start from.
    testing::FakeSystemParameterLimits::Install();
    const ActorParameterSet unbounded(*data);
    // Both forms are kept, because the float form of 16777217 is already rounded to 16777216;
    // whole-number kinds use the first and the others the second.
    std::map<T, std::pair<int32_t, float>> bases;
    for (const auto& [kind, p] : unbounded.parameters()) bases[kind] = {p->intBaseValue(), p->floatBaseValue()};

    for (const Limits& l : limitCases) {
      SCOPED_TRACE(::testing::Message() << dataName << ", " << l.name);
      // Replaces the limits the bases were read under, so the sets below are clamped again from
      // the data.
      auto& limits = testing::FakeSystemParameterLimits::Install();
      // Each kind's entry its own, so that one kind taking another's shows.
      for (const auto& [kind, base] : bases) {
        const float k = static_cast<float>(kind);
        // Kind 3 under "rate" gets 53 and 153, for example. For "unbounded" the added number is
        // lost in the largest float, so there only the lower limits differ.
        limits.SetLimit(kind, l.mode, l.down + k, l.up + k);
      }
      ActorParameterSet set(*data);
      ASSERT_EQ(set.parameters().size(), bases.size());
      // Each parameter of the set is paired with one made alone. The raw pointers belong to the
      // set, which lives until the end of the pass.
      std::vector<std::pair<IntActorParameter*, std::unique_ptr<IntActorParameter>>> ints;
      std::vector<std::pair<FloatActorParameter*, std::unique_ptr<FloatActorParameter>>> floats;
      for (const auto& [kind, p] : set.parameters()) {
        if (auto* i = dynamic_cast<IntActorParameter*>(p)) {
          // Takes the unclamped base, not the one now in the set, so the lone parameter has to do
          // the clamping by itself. It is made while the same limits are installed, or the two
          // could not match.
          ints.emplace_back(i, std::make_unique<IntActorParameter>(bases[kind].first, kind, i->operateMode(), i->positive()));
        } else {
          auto* f = dynamic_cast<FloatActorParameter*>(p);
          ASSERT_NE(f, nullptr);
          floats.emplace_back(
              f, std::make_unique<FloatActorParameter>(bases[kind].second, kind, f->operateMode(), f->positive()));
        }
      }
      // Generic over the pair type, so whole numbers and floats go through the same five
      // comparisons.
      const auto same = [](const char* when, const auto& pairs) {
        for (const auto& [inSet, alone] : pairs) {
          const int kind = static_cast<int>(inSet->parameterType());
          EXPECT_TRUE(SameBits(inSet->value(), alone->value())) << when << " kind " << kind << ": " << inSet->value()
                                                                << " against " << alone->value();
          EXPECT_TRUE(SameBits(inSet->baseValue(), alone->baseValue())) << when << " kind " << kind;
          EXPECT_TRUE(SameBits(inSet->min(), alone->min())) << when << " kind " << kind;
          EXPECT_TRUE(SameBits(inSet->max(), alone->max())) << when << " kind " << kind;
          EXPECT_TRUE(SameBits(inSet->Resonance(), alone->Resonance())) << when << " kind " << kind;
        }
      };
      same("made", ints);
      same("made", floats);
      // The set resets everything in one call, while the lone ones go one at a time; a shortcut in
      // the former must not show in the result.
      set.ResetAll();
      for (auto& [inSet, alone] : ints) alone->Reset();
      for (auto& [inSet, alone] : floats) alone->Reset();
      same("reset", ints);
      same("reset", floats);
      const auto factor = [](const auto& pairs) {
        for (const auto& [inSet, alone] : pairs) {
          // The factor depends on the mode, so that both the correcting and the adding way of
          // applying it are run with a value that changes something.
          const float f = inSet->operateMode() == ParameterOperateMode::Correct ? 1.5f : 2.0f;
          inSet->SetResonance(f);
          alone->SetResonance(f);
        }
      };
      factor(ints);
      factor(floats);
      same("factored", ints);
      same("factored", floats);
    }
  }
}

// A set's first reset, with nothing written since it was made, leaves every parameter holding bit
// for bit what one made alone from the same base holds once it is reset, at the values where the
// recomputation moves what the making gave: -0 plus an added 0, integers past 2^24 through the
// float factor, limits that cross. Each case moves at least one value, so the reset is seen to run.
TEST_F(ActorParameterSetTest, AFirstResetHoldsWhatARecomputationGivesWhereItMovesTheValue) {
  // The prepare functions capture nothing, which lets them be kept as plain function pointers. The
  // kinds in crossed get their limits swapped after the bases have been read.
  struct Case {
    const char* name;
    void (*prepare)(ActorData::ParameterData&);
    std::vector<T> crossed;
  };
  const Case cases[] = {
      {"-0 added to", [](ActorData::ParameterData& d) { d.hate = -0.0f; d.healRate = -0.0f; d.hitRate = -0.0f; }, {}},
      {"integers about 2^24",
       [](ActorData::ParameterData& d) {
         d.hp = 1 << 24;
         // One past 2^24, where floats step by 2: the way through a float rounds it to 16777216.
         // The values 2^24 and 2^24 + 2 fit exactly and stay, and the negative one checks the
         // rounding on the other side of zero.
         d.attack = (1 << 24) + 1;
         d.defense = -(1 << 24) - 1;
         d.resistFire = (1 << 24) + 2;
       },
       {}},
      {"limits that cross", [](ActorData::ParameterData& d) { d.criticalPower = 1.0f; d.attack = 1; d.hate = 1.0f; },
       {T::CriticalPower, T::Attack, T::Hate, T::HealRate}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActorData data;
    c.prepare(data.parameter);
    // Wide limits keep every base as the data gives it.
    auto& limits = testing::FakeSystemParameterLimits::Install();
    for (int i = 0; i < static_cast<int>(T::Any); ++i)
      limits.SetLimit(static_cast<T>(i), LimitCalculationMode::Fixed, -1e12f, 1e12f);
    // Exists only to read the bases, so it has to be made before any limits are crossed.
    const ActorParameterSet wide(data);
    std::map<T, std::pair<int32_t, float>> bases;
    for (const auto& [kind, p] : wide.parameters()) bases[kind] = {p->intBaseValue(), p->floatBaseValue()};
    // As Fixed limits these are a minimum of 2 over a maximum of 0.5.
    for (T kind : c.crossed) limits.SetLimit(kind, LimitCalculationMode::Fixed, 200.0f, 50.0f);

    ActorParameterSet set(data);
    std::map<T, uint32_t> made;
    // Gives both sorts of parameter one comparable form: a whole number as its own 32 bits, a
    // float as its bit pattern, so that -0 and 0 count as different.
    const auto bits = [](const ActorParameter* p) {
      if (auto* i = dynamic_cast<const IntActorParameter*>(p)) return static_cast<uint32_t>(i->value());
      return std::bit_cast<uint32_t>(dynamic_cast<const FloatActorParameter*>(p)->value());
    };
    // Taken before the reset, since the comparison below needs what the making alone produced.
    for (const auto& [kind, p] : set.parameters()) made[kind] = bits(p);
    set.ResetAll();
    int moved = 0;
    for (const auto& [kind, p] : set.parameters()) {
      SCOPED_TRACE(static_cast<int>(kind));
      std::unique_ptr<ActorParameter> alone;
      if (dynamic_cast<IntActorParameter*>(p))
        alone = std::make_unique<IntActorParameter>(bases[kind].first, kind, p->operateMode(), p->positive());
      else
        alone = std::make_unique<FloatActorParameter>(bases[kind].second, kind, p->operateMode(), p->positive());
      // A lone parameter is reset as well, because the set is compared with a recomputed value and
      // not with a freshly made one.
      alone->Reset();
      EXPECT_EQ(bits(p), bits(alone.get()));
      // For hate made from -0, the making keeps the sign bit and the reset, adding 0, clears it;
      // that counts as a move.
      if (bits(p) != made[kind]) ++moved;
    }
    EXPECT_GT(moved, 0);
  }
}

TEST_F(ActorParameterSetTest, ElementIndexerAnswersNeutralOutsideTheElements) {
  ActorData data;
  data.parameter.resistNone = 70;
  data.parameter.resistGod = 130;
  ActorParameterSet set(data);
  using GameDefine::ElementType;
  EXPECT_EQ(set.resistElements[ElementType::None], 70);
  EXPECT_EQ(set.resistElements[ElementType::God], 130);
  // The data sets no fire resistance, so this is the parameter's own default, equal to the neutral
  // answer given below for values that are no element.
  EXPECT_EQ(set.resistElements[ElementType::Fire], 100);
  EXPECT_EQ(set.resistElements[ElementType::Invalid], 100);
  EXPECT_EQ(set.resistElements[static_cast<ElementType>(9)], 100);
}

TEST_F(ActorParameterSetTest, AilmentAndDebuffIndexersAddTheGeneralResistanceAboveNeutral) {
  ActorData data;
  data.parameter.resistPoison = 30.0f;
  data.parameter.resistBurstSeal = 5.0f;
  data.parameter.resistSpecialChargeBalk = 40.0f;
  data.parameter.resistDownAttack = 25.0f;
  ActorParameterSet set(data);
  auto& sa = set.resistBadStatusAilments;
  // Only what the general resistance has above or below 100 is added. It stands at 100 here, so a
  // single ailment answers with its own value.
  EXPECT_FLOAT_EQ(sa[StatusAilments::None], 0.0f);
  EXPECT_FLOAT_EQ(sa[StatusAilments::Poison], 30.0f);
  // A combination of ailments has no resistance of its own and counts as 0 before the general part
  // is added.
  EXPECT_FLOAT_EQ(sa[StatusAilments::Poison | StatusAilments::Stun], 0.0f);
  EXPECT_FLOAT_EQ(set.resistDebuffParameters[T::ResistDebuff], 0.0f);

  // Correct works in fractions of the value: 100 times 1.2 gives 120, which adds 20 to the answers
  // below.
  sa.all->Correct(&effectA, 0.2f, false);  // the general resistance to 120
  set.resistDebuffParameters.all->Correct(&effectA, -0.1f, false);  // to 90
  // The ailment's own 30 plus 20; BurstSeal in the same way is 5 plus 20.
  EXPECT_FLOAT_EQ(sa[StatusAilments::Poison], 50.0f);
  EXPECT_FLOAT_EQ(sa[StatusAilments::BurstSeal], 25.0f);
  // Nothing of its own, so the general 20 is all that remains.
  EXPECT_FLOAT_EQ(sa[StatusAilments::Poison | StatusAilments::Stun], 20.0f);
  EXPECT_FLOAT_EQ(sa[StatusAilments::Shield], 20.0f);
  EXPECT_FLOAT_EQ(sa[StatusAilments::All], 20.0f);
  // No ailment at all stays at 0, with the general part left out.
  EXPECT_FLOAT_EQ(sa[StatusAilments::None], 0.0f);
  // The index is the kind a debuff would lower, so Attack reads the resistance of 25, less the
  // general 10.
  EXPECT_FLOAT_EQ(set.resistDebuffParameters[T::Attack], 15.0f);
  EXPECT_FLOAT_EQ(set.resistDebuffParameters[T::ResistDebuff], -10.0f);
  // A kind without a resistance of its own still gets the general part, which may make the answer
  // negative.
  EXPECT_FLOAT_EQ(set.resistDebuffParameters[T::Hp], -10.0f);
}

TEST_F(ActorParameterSetTest, IndexesRecordOneEntryPerPlacedOperator) {
  ActorData data;
  ActorParameterSet set(data);
  auto* attack = set[T::Attack];
  // Placing the operator is what adds an index entry; AddSchedule then ties it to s1 so that it
  // can be taken off by that schedule.
  attack->Correct(&effectA, 0.1f, false);
  attack->AddSchedule(&effectA, &s1);
  attack->Correct(&effectA, 0.1f, false);
  attack->AddSchedule(&effectA, &s2);
  set[T::Defense]->Correct(&effectA, 0.1f, false);
  // The effect placed two operators on Attack and is listed twice. A list without repeats would
  // lose the effect when the first of the two is removed.
  EXPECT_EQ(set.GetParameterEffects(T::Attack), (std::vector<EffectId>{&effectA, &effectA}));
  // The other index goes from effect to kinds, in the order the operators were placed.
  EXPECT_EQ(*set.effectTargets().Find(&effectA), (std::vector<T>{T::Attack, T::Attack, T::Defense}));

  // Takes off one operator, and exactly one entry leaves each index.
  attack->Remove(&effectA, &s1);
  EXPECT_EQ(set.GetParameterEffects(T::Attack), (std::vector<EffectId>{&effectA}));
  EXPECT_EQ(*set.effectTargets().Find(&effectA), (std::vector<T>{T::Attack, T::Defense}));

  // Starts at a value that neither answer below gives, so the check sees that the call wrote to
  // it.
  T kind = T::Any;
  EXPECT_TRUE(set.TryGetEffectTarget(&effectA, kind));
  // Of the kinds on record the first one is given.
  EXPECT_EQ(kind, T::Attack);
  EXPECT_FALSE(set.TryGetEffectTarget(&effectB, kind));
  // A failed search also writes to the output, setting it to Hp, so a caller must look at the
  // result before using the kind.
  EXPECT_EQ(kind, T::Hp);
  // A kind that was not touched answers with an empty list.
  EXPECT_TRUE(set.GetParameterEffects(T::Hate).empty());
}

TEST_F(ActorParameterSetTest, RemovingOneEffectLeavesTheOtherAndEmptyListsStay) {
  ActorData data;
  ActorParameterSet set(data);
  auto* defense = set[T::Defense];
  defense->Correct(&effectA, 0.1f, false);
  defense->AddSchedule(&effectA, &s1);
  defense->Correct(&effectB, 0.1f, false);
  defense->AddSchedule(&effectB, &s2);
  // Both effects sit on the same parameter; only the one named may go.
  defense->Remove(&effectB, &s2);
  EXPECT_EQ(set.GetParameterEffects(T::Defense), (std::vector<EffectId>{&effectA}));

  defense->Remove(&effectA, &s1);
  EXPECT_TRUE(set.GetParameterEffects(T::Defense).empty());
  // Defense is still listed here with its now empty list, so an entry does not mean that an effect
  // is active.
  const auto all = set.GetAllParameterEffects();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].first, T::Defense);
  T kind = T::Any;
  // A true result with Hp here means an effect once recorded and since removed. It cannot be told
  // from an effect on Hp by this call alone.
  EXPECT_TRUE(set.TryGetEffectTarget(&effectB, kind));  // recorded, list now empty
  EXPECT_EQ(kind, T::Hp);
}

TEST_F(ActorParameterSetTest, ResetAllDropsOperatorsButLeavesTheIndexes) {
  ActorData data;
  ActorParameterSet set(data);
  set[T::Attack]->Correct(&effectA, 0.5f, false);
  set.passiveSkillUpParameters[T::Attack]->Add(&effectA, 0.5f, false);
  set.ResetAll();
  // The correction by half had raised the default of 100; the reset brings it back to the base.
  EXPECT_EQ(set.fundamentals.attack->value(), 100);
  // The passive skill parameters are outside the reach of ResetAll and keep their 1 plus 0.5.
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters[T::Attack]->value(), 1.5f);
  // The index still names the effect although its operator is gone, so after a reset the index
  // alone does not tell what is in force.
  EXPECT_EQ(set.GetParameterEffects(T::Attack), (std::vector<EffectId>{&effectA}));
  EXPECT_TRUE(set.effectTargets().Contains(&effectA));
}

// Sets are made and freed with actors, many alive at once and freed in any order; a set made
// where another lived starts as a fresh one, with nothing of what was placed on that one.
TEST_F(ActorParameterSetTest, ASetMadeAfterOthersWereFreedStartsFresh) {
  ActorData used;
  used.parameter.hp = 777;
  used.parameter.hate = 42.0f;
  ActorData data;
  data.parameter.hp = 1234;
  // Made before the first set is freed, so it cannot have taken over the place of a used one.
  const ActorParameterSet reference(data);
  // From the second round on, sets are also made where those of the round before have lived.
  for (int round = 0; round < 3; ++round) {
    std::vector<std::unique_ptr<ActorParameterSet>> alive;
    for (int i = 0; i < 24; ++i) {
      alive.push_back(std::make_unique<ActorParameterSet>(used));
      ActorParameterSet& set = *alive.back();
      // Marks the set in its parameters, its passive parameters and its index, the three places
      // where something could be left over.
      set[T::Attack]->Correct(&effectA, 0.5f, false);
      set[T::Hate]->Add(&effectB, 3.0f, false);
      set.passiveSkillUpParameters[T::Defense]->Add(&effectA, 0.25f, false);
    }
    // Freed from both ends and the middle.
    for (size_t i = 0; i < alive.size(); i += 3) alive[i].reset();
    // Goes over all places from the back; resetting a pointer the first loop has already emptied
    // does nothing.
    for (size_t i = alive.size(); i-- > 0;) alive[i].reset();
    for (int i = 0; i < 20; ++i) {
      // Appended behind the emptied pointers, and all 20 are kept alive together until the round
      // ends.
      alive.push_back(std::make_unique<ActorParameterSet>(data));
      const ActorParameterSet& set = *alive.back();
      ASSERT_EQ(set.parameters().size(), reference.parameters().size());
      for (size_t k = 0; k < set.parameters().size(); ++k) {
        const auto& [kind, p] = set.parameters()[k];
        EXPECT_EQ(kind, reference.parameters()[k].first);
        // Compared exactly: the used sets had 777 hit points and a hate of 42 plus 3, and any
        // trace of that would differ from the reference.
        EXPECT_EQ(p->floatValue(), reference.parameters()[k].second->floatValue()) << static_cast<int>(kind);
        EXPECT_TRUE(p->permanentOperators().empty());
        EXPECT_TRUE(p->volatileOperators().Empty());
      }
      // Enumerating it yields what it made, not what a freed set left in the block.
      const std::vector<ActorParameter*> enumerated(set.begin(), set.end());
      ASSERT_EQ(enumerated.size(), set.parameters().size());
      for (size_t k = 0; k < enumerated.size(); ++k) EXPECT_EQ(enumerated[k], set.parameters()[k].second) << k;
      // The earlier sets had raised this one to 1.25.
      EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(T::Defense), 1.0f);
      EXPECT_TRUE(set.GetAllParameterEffects().empty());
      EXPECT_FALSE(set.effectTargets().Contains(&effectA));
    }
  }
}

// A set ends only the parameters that hold something; whatever one was given, in any slot,
// goes with the set: callbacks, permanent and effect operators, the scratch of a special value
// read with no operator at all, with the kinds made first and last.
TEST_F(ActorParameterSetTest, AFreedSetLetsGoOfWhatEachOfItsParametersHeld) {
  enum class Given { AddCallback, RemoveCallback, PermanentOperator, EffectOperator, OperatorRemovedAgain, SpecialRead };
  struct Case {
    T kind;
    Given given;
  };
  const Case cases[] = {
      {T::Hp, Given::AddCallback},           {T::ResistNone, Given::RemoveCallback},
      {T::Attack, Given::PermanentOperator}, {T::CriticalPower, Given::EffectOperator},
      {T::Hate, Given::PermanentOperator},   {T::ResistDebuffAndBadStatusAilments, Given::EffectOperator},
      {T::HealRate, Given::AddCallback},     {T::Defense, Given::OperatorRemovedAgain},
      {T::CriticalRateTaken, Given::OperatorRemovedAgain}, {T::ResistFire, Given::SpecialRead},
      {T::SkillPower, Given::SpecialRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SCOPED_TRACE(static_cast<int>(c.given));
    // Only the callbacks capture the token, so its use count tells whether a callback outlived its
    // set.
    auto token = std::make_shared<int>(0);
    // Declared outside the block so that the count can be read after the set is gone.
    std::shared_ptr<ActorParameterOperator> op;
    {
      ActorData data;
      auto set = std::make_unique<ActorParameterSet>(data);
      ActorParameter* p = (*set)[c.kind];
      ASSERT_NE(p, nullptr);
      const bool isInt = dynamic_cast<IntActorParameter*>(p) != nullptr;
      // The operator's type has to follow the parameter's, as whole-number kinds take an int32_t
      // and the others a float.
      op = isInt ? ActorParameterOperator::Set(int32_t{7}) : ActorParameterOperator::Set(7.0f);
      switch (c.given) {
        case Given::AddCallback:
          p->onAddParameter = [token](ActorParameter*, EffectId) {};
          break;
        case Given::RemoveCallback:
          p->onRemoveParameter = [token](ActorParameter*, EffectId) {};
          break;
        case Given::PermanentOperator:
          // Without an effect id the operator counts as permanent, and no schedule belongs to it.
          p->AddOperator(nullptr, op);
          break;
        case Given::EffectOperator:
          p->AddOperator(&effectA, op);
          p->AddSchedule(&effectA, &s1);
          break;
        case Given::OperatorRemovedAgain:
          // Its effects block and scratch stay after the operator has gone.
          p->AddOperator(&effectA, op);
          p->AddSchedule(&effectA, &s1);
          p->Remove(&effectA, &s1);
          break;
        case Given::SpecialRead:
          // The value itself is not needed; reading it is what makes the parameter hold scratch
          // space.
          p->GetSpecialValue();
          break;
      }
      // Shows that the case did give the parameter something, without which the counts below would
      // prove little.
      EXPECT_FALSE(p->OwnsNothing());
      // Every other parameter still holds nothing.
      for (const ActorParameter* other : *set)
        if (other != p) EXPECT_TRUE(other->OwnsNothing()) << static_cast<int>(other->parameterType());
      // Freed inside the block, so the counts after it see only the test's own references.
      set.reset();
    }
    // Back to the test's own reference. A set that skipped a parameter in its clean-up would leave
    // 2 here or in the operator's count.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(op.use_count(), 1);
  }
}

// Each kind is one parameter for the set's life, whoever asks and however: an operator placed
// through one answer shows in every later one, a const set's included.
TEST_F(ActorParameterSetTest, APassiveSkillUpParameterIsTheSameOneEveryTimeItIsAskedFor) {
  ActorData data;
  ActorParameterSet set(data);
  const ActorParameterSet& reader = set;
  // Even a const set hands out a parameter that can be changed, so being const does not freeze the
  // passive skill parameters.
  FloatActorParameter* first = reader.passiveSkillUpParameters[T::Defense];
  ASSERT_NE(first, nullptr);
  first->Add(&effectA, 0.25f, false);
  EXPECT_EQ(set.passiveSkillUpParameters[T::Defense], first);
  EXPECT_FLOAT_EQ(reader.passiveSkillUpParameters[T::Defense]->value(), 1.25f);
  T kind = T::Any;
  // The index is reached through the const set as well and knows the operator placed through the
  // first pointer.
  EXPECT_TRUE(reader.passiveSkillUpParameters.TryGetEffectTarget(&effectA, kind));
  EXPECT_EQ(kind, T::Defense);
  EXPECT_FLOAT_EQ(reader.passiveSkillUpParameters[T::Attack]->value(), 1.0f);
}

// Reading a kind's value (which makes no parameter) answers what its parameter holds, and the
// initial value for a kind never asked for or outside the kinds.
TEST_F(ActorParameterSetTest, APassiveSkillUpValueIsItsParameterOrElseTheInitialValue) {
  ActorData data;
  const ActorParameterSet set(data);
  // Read before the parameter is asked for, so the answer is the initial value and not something
  // stored.
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(T::Defense), 1.0f);
  set.passiveSkillUpParameters[T::Defense]->Add(&effectA, 0.25f, false);
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(T::Defense), 1.25f);
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(T::Attack), 1.0f);
  // Outside the kinds ValueOf gives the initial value, where the index operator gives null for 64.
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(static_cast<T>(-1)), 1.0f);
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(static_cast<T>(PassiveSkillUpParameters::kKindCount)), 1.0f);
  // A value set directly, with no operator, has to be seen by ValueOf too.
  set.passiveSkillUpParameters[T::Attack]->SetFloatValue(2.0f);
  EXPECT_FLOAT_EQ(set.passiveSkillUpParameters.ValueOf(T::Attack), 2.0f);
}

TEST_F(ActorParameterSetTest, PassiveSkillUpSetHasEveryKindAndRemembersTheFirstKindTouched) {
  PassiveSkillUpParameters passive;
  EXPECT_EQ(passive.Count(), 64);
  // Runs through Any and includes the kinds that ActorParameterSet leaves out; here they have a
  // parameter too.
  for (int i = 0; i <= static_cast<int>(T::Any); ++i) {
    auto* p = passive[static_cast<T>(i)];
    ASSERT_NE(p, nullptr) << i;
    EXPECT_FLOAT_EQ(p->value(), 1.0f);
    EXPECT_EQ(p->operateMode(), ParameterOperateMode::Add);
  }
  EXPECT_EQ(passive[static_cast<T>(64)], nullptr);

  passive[T::HealRate]->Add(&effectA, 0.5f, false);
  passive[T::HealRate]->AddSchedule(&effectA, &s1);
  // The same effect now touches a second kind, and the search below must still answer with the
  // first.
  passive[T::Attack]->Add(&effectA, 0.5f, false);
  passive[T::Attack]->AddSchedule(&effectA, &s1);
  T kind = T::Any;
  EXPECT_TRUE(passive.TryGetEffectTarget(&effectA, kind));
  EXPECT_EQ(kind, T::HealRate);
  // The second placement went to Attack alone, so HealRate holds only its own 1 plus 0.5.
  EXPECT_FLOAT_EQ(passive[T::HealRate]->value(), 1.5f);

  passive[T::Attack]->Remove(&effectA, &s1);
  // Removing the effect from Attack makes this set forget it altogether, even though HealRate was
  // the kind on record. ActorParameterSet differs: there a removed effect stays known with an
  // empty list.
  EXPECT_FALSE(passive.TryGetEffectTarget(&effectA, kind));
  EXPECT_EQ(kind, T::Hp);
}

}  // namespace
}  // namespace Battle
