/*
 * Checks how the integer and float parameters turn a base value, placed operators and a resonance
 * into a current value. An operator placed with a null id is permanent and works in the first
 * layer; one placed with an effect's address works in the second, on the first layer's result.
 * Resonance is folded in after both layers, and the limits hold the result in between and at the
 * end. Removal depends on the schedules registered beside the operators, so the tests that remove
 * effects place the two together. The later tests compare shortcuts in resetting and refreshing
 * with twins that take the longer way, and the last ones check the operators by themselves.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/FloatActorParameter.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/actors/ParameterEffectInfo.h"  // compiled here: a header-only record
#include "battle/skill/SkillEffectSchedule.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using Skill::SkillEffectSchedule;
using T = ActorParameterType;
// The mode sets which kind of effect operator is accepted and how resonance acts: under Correct it
// is a factor with neutral value 1, under Add an addend with neutral value 0.
constexpr auto Correct = ParameterOperateMode::Correct;
constexpr auto AddMode = ParameterOperateMode::Add;

// Parameters are locals of the test bodies, so they are gone before the fixture members whose
// addresses they were given.
class ActorParameterTest : public engine::testing::EngineTest {
 protected:
  // Distinct effect identities; the parameters never look inside them.
  int effectA = 0, effectB = 0, effectC = 0;
  // Schedules are told apart by address in these tests; three are enough for two known ones and a
  // stranger.
  SkillEffectSchedule s1, s2, s3;

  // Places an operator of an effect together with its schedule, as the skill effects do.
  template <class P, class F>
  static bool Place(P& p, const void* id, SkillEffectSchedule& s, F&& place) {
    const bool r = place(p, id);
    // A removal finds the operator by its schedule's position in the effect's list, so operators
    // and schedules have to be added in step. Adding one without the other would shift the
    // pairing.
    p.AddSchedule(id, &s);
    return r;
  }
};

// The change is rounded, not the sum. For 5 and 0.5 the change 2.5 goes to 2 and gives 7, while
// rounding 7.5 would give 8. For 3 and -0.5 the change -1.5 goes to -2 and gives 1.
TEST_F(ActorParameterTest, IntegerCorrectRoundsHalvesToEven) {
  struct Case {
    int32_t base;
    float rate;
    int32_t expected;
  } cases[] = {{3, 0.5f, 5}, {5, 0.5f, 7}, {7, 0.5f, 11}, {100, -0.25f, 75}, {3, -0.5f, 1}};
  for (const auto& c : cases) {
    IntActorParameter p(c.base, T::Attack, Correct, true);
    p.Correct(&effectA, c.rate, false);
    EXPECT_EQ(p.value(), c.expected) << c.base << " x " << c.rate;
  }
}

// 100 rises to 120 in the permanent layer, and the effect adds half of 120, giving 180. If both
// rates shared one layer, the result would be 170.
TEST_F(ActorParameterTest, SecondLayerScalesTheFirstLayersResult) {
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(nullptr, 0.2f, false);
  EXPECT_EQ(p.value(), 120);
  p.Correct(&effectA, 0.5f, false);
  EXPECT_EQ(p.value(), 180);

  FloatActorParameter f(100.0f, T::HitRate, Correct, true);
  f.Correct(nullptr, 0.2f, false);
  f.Correct(&effectA, 0.5f, false);
  EXPECT_FLOAT_EQ(f.value(), 180.0f);
}

// Both rates take half of the layer's input 100, so the sum is 100 + 50 + 50. Chaining them would
// make the result depend on the order of placement.
TEST_F(ActorParameterTest, OperatorsOfOneLayerAllSeeTheSameInput) {
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(&effectA, 0.5f, false);
  p.Correct(&effectB, 0.5f, false);
  EXPECT_EQ(p.value(), 200);  // not 225
}

TEST_F(ActorParameterTest, SetOperatorsSilenceOnlyTheirOwnLayer) {
  IntActorParameter two(100, T::Attack, Correct, true);
  // A set contributes its distance from the layer's input, so several sets add up instead of
  // replacing each other: 100 + (50 - 100) + (70 - 100) = 20.
  two.Set(&effectA, 50);
  two.Set(&effectB, 70);
  EXPECT_EQ(two.value(), 20);

  // Layer 1: the set silences its correct-operator; layer 2 still scales the result.
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(nullptr, 0.2f, false);
  p.Set(nullptr, 50);
  p.Correct(&effectA, 0.5f, false);
  // Layer 1 gives 50, and half of that is added in layer 2. If the silenced 0.2 still counted,
  // layer 1 would give 70 and the result would be 105.
  EXPECT_EQ(p.value(), 75);

  // Layer 2: the set ignores its own layer's correct-operator but starts from layer 1's result.
  IntActorParameter q(100, T::Attack, Correct, true);
  q.Correct(nullptr, 0.2f, false);
  q.Correct(&effectA, 0.5f, false);
  q.Set(&effectB, 90);
  // The distance is taken from layer 1's 120: 120 + (90 - 120) = 90. Measured from the base of 100
  // it would end at 110.
  EXPECT_EQ(q.value(), 90);
}

// A rate of zero would be lost, so a zero input counts as 1 for a float rate: 0 + 1 x 0.3 = 0.3.
TEST_F(ActorParameterTest, FloatCorrectOnZeroBaseContributesTheRate) {
  FloatActorParameter p(0.0f, T::SkillPower, Correct, true);
  p.Correct(&effectA, 0.3f, false);
  EXPECT_FLOAT_EQ(p.value(), 0.3f);

  // Add mode keeps evaluating against 0.
  FloatActorParameter add(0.0f, T::Hate, AddMode, true);
  add.Add(&effectA, 0.25f, false);
  EXPECT_FLOAT_EQ(add.value(), 0.25f);
}

TEST_F(ActorParameterTest, RefusedOperatorReportsSuccessAndChangesNothing) {
  int calls = 0;
  FloatActorParameter hate(100.0f, T::Hate, AddMode, true);
  hate.onAddParameter = [&](ActorParameter*, EffectId) { ++calls; };
  // True here does not mean the operator was stored. A caller that needs to know has to look at
  // the operators or listen for the callback.
  EXPECT_TRUE(hate.Correct(&effectA, 0.5f, false));
  EXPECT_FLOAT_EQ(hate.value(), 100.0f);
  EXPECT_TRUE(hate.volatileOperators().Empty());
  EXPECT_EQ(calls, 0);

  IntActorParameter attack(100, T::Attack, Correct, true);
  EXPECT_TRUE(attack.Add(&effectA, 10));
  EXPECT_EQ(attack.value(), 100);

  // Permanent operators are taken whatever their kind.
  attack.Add(nullptr, 10);
  // Only the permanent 10 is counted; had the refused one been kept as well, the value would be
  // 120.
  EXPECT_EQ(attack.value(), 110);
}

// The result tells whether the effect is new to the parameter, not whether the operator was taken:
// a second one returns false and still joins the effect's list.
TEST_F(ActorParameterTest, SecondOperatorOfAnEffectReturnsFalseAndAnnouncesAgain) {
  std::vector<EffectId> added;
  IntActorParameter p(100, T::Attack, Correct, true);
  p.onAddParameter = [&](ActorParameter* target, EffectId id) {
    EXPECT_EQ(target, &p);
    added.push_back(id);
  };
  EXPECT_TRUE(p.Correct(&effectA, 0.1f, false));
  EXPECT_FALSE(p.Correct(&effectA, 0.1f, false));
  EXPECT_TRUE(p.Correct(nullptr, 0.1f, false));  // permanent: no announcement
  EXPECT_EQ(added, (std::vector<EffectId>{&effectA, &effectA}));
}

TEST_F(ActorParameterTest, TypedFormsConvertTheirOperators) {
  IntActorParameter i(10, T::Attack, Correct, true);
  // The float is cut to 7 before it is stored, so the operator itself holds 7 and nothing of the
  // fraction reaches a later recomputation.
  i.Set(&effectA, 7.9f);
  EXPECT_EQ(i.value(), 7);
  const auto* list = i.volatileOperators().Find(&effectA);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->front()->intValue(), 7);

  IntActorParameter neg(0, T::Hp, AddMode, true);
  // The cut goes towards zero, so -2.7 is kept as -2 and not -3. The last argument is the flag
  // that GetSpecialValue selects by.
  neg.Add(&effectA, -2.7f, true);
  EXPECT_EQ(neg.volatileOperators().Find(&effectA)->front()->intValue(), -2);
  EXPECT_TRUE(neg.volatileOperators().Find(&effectA)->front()->useAgainstSpecial());

  FloatActorParameter f(1.0f, T::Hate, AddMode, true);
  f.Add(&effectA, 2);
  const auto& op = *f.volatileOperators().Find(&effectA)->front();
  // An integer given to a float parameter is stored in the operator's float part alone; the
  // integer part stays 0.
  EXPECT_EQ(op.intValue(), 0);
  EXPECT_FLOAT_EQ(op.floatValue(), 2.0f);
  EXPECT_FLOAT_EQ(f.value(), 3.0f);
}

TEST_F(ActorParameterTest, ResonanceIsAppliedLastAndItsWriteDropsEffects) {
  IntActorParameter p(100, T::Attack, Correct, true);
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
  // Setting the resonance also resets the parameter: the 150 made by the effect is dropped first,
  // and 100 x 1.25 gives 125. Effects therefore have to be placed after the resonance.
  p.SetResonance(1.25f);
  EXPECT_TRUE(p.volatileOperators().Empty());
  EXPECT_TRUE(p.volatileSchedules().Empty());
  EXPECT_EQ(p.value(), 125);
  p.Correct(&effectA, 0.5f, false);
  EXPECT_EQ(p.value(), 188);  // nearest(150 x 1.25 = 187.5) goes to the even 188

  FloatActorParameter heal(0.0f, T::HealRate, AddMode, false);
  // Without a resonance set, add mode starts from the neutral addend 0, so the value is left as it
  // is.
  EXPECT_FLOAT_EQ(heal.Resonance(), 0.0f);
  heal.SetResonance(0.1f);
  EXPECT_FLOAT_EQ(heal.value(), 0.1f);

  IntActorParameter addInt(10, T::Hp, AddMode, true);
  addInt.SetResonance(2.9f);
  // The fraction is dropped and not rounded: 10 and 2.9 end at 12, where rounding the sum would
  // give 13.
  EXPECT_EQ(addInt.value(), 12);
}

TEST_F(ActorParameterTest, WritingTheValueDropsEffectsOnlyWhenItChanges) {
  IntActorParameter p(100, T::Attack, Correct, true);
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
  // The current value is already 150, so this write changes nothing and the effect and its
  // schedule stay.
  p.SetIntValue(150);
  EXPECT_FALSE(p.volatileOperators().Empty());
  EXPECT_EQ(p.value(), 150);

  p.SetIntValue(99999999);  // above the default maximum: stored unclamped
  EXPECT_TRUE(p.volatileOperators().Empty());
  EXPECT_TRUE(p.volatileSchedules().Empty());
  EXPECT_EQ(p.value(), 99999999);

  FloatActorParameter f(1.5f, T::HitRate, Correct, true);
  EXPECT_EQ(f.intValue(), 1);
  f.SetIntValue(3);
  EXPECT_FLOAT_EQ(f.value(), 3.0f);
  IntActorParameter g(1, T::Attack, Correct, true);
  // Conversion cuts towards zero, and the negative result is stored although the default minimum
  // is 0: a direct write is not clamped.
  g.SetFloatValue(-2.9f);
  EXPECT_EQ(g.value(), -2);
}

// The direction comes from comparing the value with the base, and the positive flag decides which
// direction is favourable. An unchanged value is neither, so both questions can be answered with
// false.
TEST_F(ActorParameterTest, HasParameterEffectFollowsTheFavourableDirection) {
  struct Case {
    bool positive;
    float rate;
    bool favourable;
    bool unfavourable;
  } cases[] = {
      {true, 0.5f, true, false},   // rose on a higher-is-better parameter
      {true, -0.5f, false, true},
      {false, 0.5f, false, true},  // rose on a lower-is-better parameter
      {false, -0.5f, true, false},
      {true, 0.0f, false, false},  // unchanged
      {false, 0.0f, false, false},
  };
  for (const auto& c : cases) {
    IntActorParameter i(100, T::Attack, Correct, c.positive);
    i.Correct(&effectA, c.rate, false);
    EXPECT_EQ(i.HasParameterEffect(true), c.favourable) << c.positive << " " << c.rate;
    EXPECT_EQ(i.HasParameterEffect(false), c.unfavourable) << c.positive << " " << c.rate;
    FloatActorParameter f(2.0f, T::DamageTaken, Correct, c.positive);
    f.Correct(&effectA, c.rate, false);
    EXPECT_EQ(f.HasParameterEffect(true), c.favourable) << c.positive << " " << c.rate;
    EXPECT_EQ(f.HasParameterEffect(false), c.unfavourable) << c.positive << " " << c.rate;
  }
  // A float change within the relative tolerance counts as none.
  FloatActorParameter tiny(1000.0f, T::HitRate, Correct, true);
  // Neighbouring floats near 1000 are about 0.00006 apart, so the value really moves away from the
  // base here; it is the tolerance that makes both answers false.
  tiny.Add(nullptr, 0.0001f, false);
  EXPECT_FALSE(tiny.HasParameterEffect(true));
  EXPECT_FALSE(tiny.HasParameterEffect(false));
}

TEST_F(ActorParameterTest, RemovingFindsTheOperatorByItsSchedule) {
  std::vector<EffectId> removed;
  IntActorParameter p(100, T::Attack, Correct, true);
  p.onRemoveParameter = [&](ActorParameter*, EffectId id) { removed.push_back(id); };
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  Place(p, &effectA, s2, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
  // A second operator of the same effect counts too: 100 + 10 + 50 = 160.
  EXPECT_EQ(p.value(), 160);

  EXPECT_FALSE(p.Remove(&effectA, &s3));   // not one of the effect's schedules
  EXPECT_FALSE(p.Remove(&effectB, &s1));   // effect not on the parameter
  EXPECT_EQ(p.value(), 160);
  EXPECT_TRUE(removed.empty());

  // Taking the later schedule first shows that the match is by position: s2 is the second of the
  // list, so the second operator, 0.5, goes and 0.1 stays.
  EXPECT_TRUE(p.Remove(&effectA, &s2));
  EXPECT_EQ(p.value(), 110);  // the 0.5 at the schedule's position went
  // The second argument says whether to recompute. With false the value stays stale until Refresh,
  // which lets a caller take out several operators and recompute once.
  EXPECT_TRUE(p.RemoveOperators(&effectA, false, &s1));
  EXPECT_EQ(p.value(), 110);  // no recomputation asked for
  // When an effect's last operator goes, its key leaves both containers; an empty list is not kept
  // behind.
  EXPECT_FALSE(p.volatileOperators().Contains(&effectA));
  EXPECT_FALSE(p.volatileSchedules().Contains(&effectA));
  p.Refresh();
  EXPECT_EQ(p.value(), 100);
  // The removal without recomputation is announced as well, while the two failed attempts are not.
  EXPECT_EQ(removed, (std::vector<EffectId>{&effectA, &effectA}));
}

// The owner's watcher hears what the callbacks hear, just ahead of them, and sees the value
// already recomputed; a refused or permanent operator and a failed removal reach neither.
TEST_F(ActorParameterTest, EffectWatcherHearsEachPlacedAndRemovedEffectAheadOfTheCallbacks) {
  // The value is read while the watcher runs, so it records what the parameter holds at that
  // moment and not what it holds after the call.
  struct Heard {
    ActorParameter* target;
    EffectId id;
    bool added;
    int32_t value;
    bool operator==(const Heard&) const = default;
  };
  // The log is declared ahead of the parameter, so it outlives the watcher and the callbacks that
  // write to it.
  struct Log {
    std::vector<Heard> heard;
    std::vector<std::string> order;
  } log;
  IntActorParameter p(100, T::Attack, Correct, true);
  p.WatchEffects(
      [](void* context, ActorParameter* target, EffectId id, bool added) {
        // The lambda captures nothing; its state comes back through the context pointer, which has
        // to be the type given at registration.
        auto* l = static_cast<Log*>(context);
        l->heard.push_back({target, id, added, target->intValue()});
        l->order.push_back(added ? "watch add" : "watch remove");
      },
      &log);
  p.onAddParameter = [&](ActorParameter*, EffectId) { log.order.push_back("add"); };
  p.onRemoveParameter = [&](ActorParameter*, EffectId) { log.order.push_back("remove"); };

  p.Correct(nullptr, 0.2f, false);  // permanent
  std::vector<int32_t> after;
  // The permanent rate makes 120 the input of the effects: A gives 120 + 12 = 132, B raises it to
  // 132 + 60 = 192, and without A it is 120 + 60 = 180.
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  after.push_back(p.intValue());
  Place(p, &effectB, s2, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
  after.push_back(p.intValue());
  int refusedHeard = 0;
  FloatActorParameter hate(100.0f, T::Hate, AddMode, true);
  hate.WatchEffects([](void* context, ActorParameter*, EffectId, bool) { ++*static_cast<int*>(context); },
                    &refusedHeard);
  EXPECT_TRUE(hate.Correct(&effectA, 0.5f, false));  // refused by the mode
  EXPECT_EQ(refusedHeard, 0);
  EXPECT_FALSE(p.Remove(&effectA, &s2));  // not the effect's schedule
  EXPECT_TRUE(p.Remove(&effectA, &s1));
  after.push_back(p.intValue());
  EXPECT_EQ(after, (std::vector<int32_t>{132, 192, 180}));

  // The values in after were read once the calls had returned, so equality shows that the watcher
  // already saw the final results.
  const std::vector<Heard> expected{
      {&p, &effectA, true, after[0]}, {&p, &effectB, true, after[1]}, {&p, &effectA, false, after[2]}};
  EXPECT_EQ(log.heard, expected);
  EXPECT_EQ(log.order, (std::vector<std::string>{"watch add", "add", "watch add", "add", "watch remove", "remove"}));

  // Unwatched, only the callbacks are left.
  p.WatchEffects(nullptr, nullptr);
  Place(p, &effectC, s3, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  // Effect C's placement leaves the count at the three entries heard before. The last entry of the
  // order was "remove", so the "add" below can only come from the callback.
  EXPECT_EQ(log.heard.size(), 3u);
  EXPECT_EQ(log.order.back(), "add");
}

// With no schedule there is no position to match, so the removal fails and the operator keeps
// counting.
TEST_F(ActorParameterTest, RemovingAnOperatorWithoutAScheduleFails) {
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(&effectA, 0.1f, false);  // no schedule added
  EXPECT_FALSE(p.Remove(&effectA, &s1));
  EXPECT_EQ(p.value(), 110);
}

TEST_F(ActorParameterTest, EffectsAreClassifiedByTheirLastOperator) {
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(&effectA, 0.2f, false);
  p.Correct(&effectB, -0.2f, false);
  p.Correct(&effectC, 0.1f, false);
  p.Correct(&effectC, -0.1f, false);  // C's last operator lowers
  // A's rate rises and B's falls. C has one of each, and the later -0.1 decides, so C appears
  // under the debuffs alone.
  EXPECT_EQ(p.GetEffects(ParameterEffectType::Buff), (std::vector<EffectId>{&effectA}));
  EXPECT_EQ(p.GetEffects(ParameterEffectType::Debuff), (std::vector<EffectId>{&effectB, &effectC}));
  EXPECT_EQ(p.GetEffects(ParameterEffectType::All), (std::vector<EffectId>{&effectA, &effectB, &effectC}));

  int index = 0;
  EXPECT_EQ(p.GetLastEffect(ParameterEffectType::Debuff, index), &effectC);
  // The index counts within the filtered list: C is second among the debuffs B and C, though it is
  // third among all effects.
  EXPECT_EQ(index, 1);

  IntActorParameter empty(100, T::Attack, Correct, true);
  EXPECT_EQ(empty.GetLastEffect(ParameterEffectType::All, index), nullptr);
  // With nothing found the index is overwritten with -1, so the 1 left by the call before does not
  // survive.
  EXPECT_EQ(index, -1);
}

TEST_F(ActorParameterTest, SetOperatorClassifiesAgainstTheBaseAndZeroAddsCountAsRises) {
  IntActorParameter p(100, T::Attack, Correct, true);
  // The set to 80 lies below the base of 100 and is a debuff. The set to 100 equals it, so that
  // effect is in neither list.
  p.Set(&effectA, 80);
  p.Set(&effectB, 100);
  EXPECT_EQ(p.GetEffects(ParameterEffectType::Debuff), (std::vector<EffectId>{&effectA}));
  EXPECT_TRUE(p.GetEffects(ParameterEffectType::Buff).empty());

  FloatActorParameter hate(100.0f, T::Hate, AddMode, true);
  // An added amount counts as falling only when it is negative, so 0 goes with the buffs although
  // the value does not move.
  hate.Add(&effectA, 0.0f, false);
  EXPECT_EQ(hate.GetEffects(ParameterEffectType::Buff), (std::vector<EffectId>{&effectA}));
  // A float set-operator compares its integer 0 with the truncated base.
  FloatActorParameter rate(0.5f, T::HitRate, Correct, true);
  rate.Set(&effectA, 3.0f);
  EXPECT_TRUE(rate.GetEffects(ParameterEffectType::Buff).empty());
  // This comparison goes by the float parts: 3.0 lies above the base of 0.5, so the answer is 1.
  EXPECT_EQ(rate.Test(*rate.volatileOperators().Find(&effectA)->front()), 1);
}

// Enumeration follows the places, not the order of arrival. C takes the first place, freed by A,
// and comes out ahead of the older B.
TEST_F(ActorParameterTest, AnEffectAddedAfterRemovalsTakesTheFreedPlace) {
  IntActorParameter p(100, T::Attack, Correct, true);
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  Place(p, &effectB, s2, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  p.Remove(&effectA, &s1);
  Place(p, &effectC, s3, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  EXPECT_EQ(p.GetEffects(ParameterEffectType::All), (std::vector<EffectId>{&effectC, &effectB}));
  int index = 0;
  // Last means last in that enumeration, so B is found although C was placed after it.
  EXPECT_EQ(p.GetLastEffect(ParameterEffectType::All, index), &effectB);
}

TEST_F(ActorParameterTest, SpecialValueCountsOnlyFlaggedOperatorsWithoutResonance) {
  IntActorParameter p(100, T::Attack, Correct, true);
  // The resonance has to be set before the effects are placed, because setting it drops them.
  p.SetResonance(2.0f);
  p.Correct(nullptr, 0.5f, true);
  p.Correct(&effectA, 0.5f, false);
  p.Correct(&effectB, 0.1f, true);
  // Layer 1 gives 150, layer 2 adds 75 and 15, and the factor doubles the 240 to 480.
  EXPECT_EQ(p.value(), 2 * 100 + 2 * 50 + 2 * 75 + 2 * 15);
  // The second step takes its tenth from 150, the flagged result of layer 1; the unflagged 75 and
  // the factor of 2 are left out.
  EXPECT_FLOAT_EQ(p.GetSpecialValue(), 165.0f);  // 100 -> 150 -> 165

  // A layer silenced by a set-operator adds nothing.
  IntActorParameter s(100, T::Attack, Correct, true);
  s.Correct(&effectA, 0.5f, true);
  s.Set(&effectB, 10);
  // The flagged rate shares its layer with the set and is silenced, so the base of 100 comes
  // through instead of 150.
  EXPECT_FLOAT_EQ(s.GetSpecialValue(), 100.0f);
}

TEST_F(ActorParameterTest, ResetKeepsPermanentOperators) {
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(nullptr, 0.5f, false);
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
  // Permanent layer 150, then half of it from the effect, 75. The reset takes off that 75 and
  // leaves the permanent rate working.
  EXPECT_EQ(p.value(), 225);
  p.Reset();
  EXPECT_EQ(p.value(), 150);
  EXPECT_TRUE(p.volatileSchedules().Empty());
}

// Removing every effect leaves freed places behind; a reset forgets them, so the effects placed
// next are enumerated (and the last one found) in the order they came.
TEST_F(ActorParameterTest, AResetAfterEveryEffectLeftForgetsTheFreedPlaces) {
  IntActorParameter p(100, T::Attack, Correct, true);
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  Place(p, &effectB, s2, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  p.Remove(&effectA, &s1);
  p.Remove(&effectB, &s2);
  ASSERT_TRUE(p.volatileOperators().Empty());
  // The value and the containers are already as if untouched; what this reset still has to clear
  // is the record of the freed places.
  p.Reset();
  Place(p, &effectC, s3, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.1f, false); });
  EXPECT_EQ(p.GetEffects(ParameterEffectType::All), (std::vector<EffectId>{&effectC, &effectA}));
  int index = 0;
  EXPECT_EQ(p.GetLastEffect(ParameterEffectType::All, index), &effectA);
  EXPECT_EQ(p.value(), 120);
}

TEST_F(ActorParameterTest, DefaultLimitsComeFromTheUnboundedFixedEntry) {
  IntActorParameter i(-5, T::Attack, Correct, true);
  EXPECT_EQ(i.min(), 0);
  // Fixed limits are given in hundredths: the largest 32-bit integer, 2147483647, divided by 100
  // and cut is 21474836.
  EXPECT_EQ(i.max(), 21474836);
  EXPECT_EQ(i.value(), 0);  // clamped at construction
  // The clamp at construction reaches the base as well, so later operators start from 0 and not
  // from -5.
  EXPECT_EQ(i.baseValue(), 0);
  FloatActorParameter f(1.0f, T::HitRate, Correct, true);
  EXPECT_FLOAT_EQ(f.min(), 0.0f);
  EXPECT_FLOAT_EQ(f.max(), std::numeric_limits<float>::max() / 100.0f);

  IntActorParameter big(100, T::Attack, Correct, true);
  // The rate asks for 100 million on top of the base, far above the maximum, and the result is
  // held there.
  big.Correct(&effectA, 1000000.0f, false);
  EXPECT_EQ(big.value(), 21474836);

  IntActorParameter noBase(T::Attack, Correct, true);
  EXPECT_EQ(noBase.value(), 0);
  EXPECT_FLOAT_EQ(noBase.Resonance(), 1.0f);
}

// With a base of 200, Rate takes percentages of it: 50 and 150 give 100 and 300. Hate shifts it by
// the distance from 100: 200 - 50 and 200 + 250. HealRate shifts by the same distance in
// hundredths: 200 - 0.5 and 200 + 2.5, which the integer form rounds to the even 200 and 202. A
// mode outside the known ones works as Rate.
TEST_F(ActorParameterTest, LimitModesComputeMinimumAndMaximumFromTheBase) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  struct Case {
    LimitCalculationMode mode;
    float down, up;
    int32_t intMin, intMax;
    float floatMin, floatMax;
  } cases[] = {
      {LimitCalculationMode::Fixed, 5000.0f, 30000.0f, 50, 300, 50.0f, 300.0f},
      {LimitCalculationMode::Rate, 50.0f, 150.0f, 100, 300, 100.0f, 300.0f},
      {LimitCalculationMode::HealRate, 50.0f, 350.0f, 200, 202, 199.5f, 202.5f},
      {LimitCalculationMode::Hate, 50.0f, 350.0f, 150, 450, 150.0f, 450.0f},
      {static_cast<LimitCalculationMode>(9), 50.0f, 150.0f, 100, 300, 100.0f, 300.0f},
  };
  for (const auto& c : cases) {
    // The limits are read when a parameter is constructed, so they have to be in place before the
    // two below are built.
    limits.SetLimit(T::Defense, c.mode, c.down, c.up);
    limits.SetLimit(T::HitRate, c.mode, c.down, c.up);
    IntActorParameter i(200, T::Defense, Correct, true);
    EXPECT_EQ(i.min(), c.intMin) << static_cast<int>(c.mode);
    EXPECT_EQ(i.max(), c.intMax) << static_cast<int>(c.mode);
    FloatActorParameter f(200.0f, T::HitRate, Correct, true);
    EXPECT_FLOAT_EQ(f.min(), c.floatMin) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(f.max(), c.floatMax) << static_cast<int>(c.mode);
  }
}

TEST_F(ActorParameterTest, LimitsHoldEachLayerAndAreNotRecomputedByOperators) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  limits.SetLimit(T::Attack, LimitCalculationMode::Rate, 50.0f, 200.0f);
  IntActorParameter p(100, T::Attack, Correct, true);
  p.Correct(nullptr, 2.0f, false);  // layer 1: 300, held at 200
  p.Correct(&effectA, -0.5f, false);
  // Without the hold between the layers the 300 would be halved to 150.
  EXPECT_EQ(p.value(), 100);  // layer 2 halves the held 200
  EXPECT_EQ(p.max(), 200);

  // ResetValue computes the limits again; operators wait for the next recomputation.
  p.ResetValue(1000);
  EXPECT_EQ(p.max(), 2000);
  EXPECT_EQ(p.value(), 1000);
  p.Refresh();
  EXPECT_EQ(p.value(), 1000);  // 3000 held at 2000, then halved

  // Below the minimum wins over above the maximum when they cross.
  limits.SetLimit(T::HitRate, LimitCalculationMode::Fixed, 500.0f, 100.0f);
  // The limits are 5 and 1, so 3 breaks both. The minimum is looked at first and gives 5, and the
  // maximum is not applied after it in the same clamp.
  FloatActorParameter crossed(3.0f, T::HitRate, Correct, true);
  EXPECT_FLOAT_EQ(crossed.value(), 5.0f);
}

// A parameter that never held an operator resets and refreshes by a short path; it must give
// what the full recomputation over two empty layers gives, crossed limits included (each layer
// clamps once, and twice is not once there). The twin took an effect and lost it, so it goes the
// full way.
TEST_F(ActorParameterTest, AParameterWithoutOperatorsRecomputesAsTheFullPathDoes) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  struct Case {
    LimitCalculationMode mode;
    float down, up;
    ParameterOperateMode operate;
    float base, resonance;
  } cases[] = {
      {LimitCalculationMode::Fixed, 0.0f, 100000.0f, Correct, 40.0f, 1.25f},
      {LimitCalculationMode::Fixed, 0.0f, 100000.0f, AddMode, 40.0f, 2.5f},
      {LimitCalculationMode::Rate, 50.0f, 110.0f, Correct, 40.0f, 1.5f},
      {LimitCalculationMode::Fixed, 500.0f, 100.0f, Correct, 3.0f, 1.0f},   // crossed
      {LimitCalculationMode::Fixed, 500.0f, 100.0f, AddMode, 30.0f, 0.0f},  // crossed
      {LimitCalculationMode::Rate, 150.0f, 50.0f, Correct, 40.0f, 0.5f},     // crossed
  };
  // The third case shows the limits at work: 50 and 110 percent of 40 are 20 and 44, so 40 x 1.5 =
  // 60 is held at 44.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " " << c.down << ".." << c.up << " mode "
                                    << static_cast<int>(c.operate) << " base " << c.base);
    limits.SetLimit(T::Defense, c.mode, c.down, c.up);
    limits.SetLimit(T::HitRate, c.mode, c.down, c.up);
    IntActorParameter i(static_cast<int32_t>(c.base), T::Defense, c.operate, true);
    IntActorParameter iTwin(static_cast<int32_t>(c.base), T::Defense, c.operate, true);
    FloatActorParameter f(c.base, T::HitRate, c.operate, true);
    FloatActorParameter fTwin(c.base, T::HitRate, c.operate, true);
    // The rate is 0, so this round trip leaves no trace in the value; its one purpose is that the
    // twin has held an effect.
    Place(iTwin, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.0f, false); });
    Place(fTwin, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.0f, false); });
    iTwin.Remove(&effectA, &s1);
    fTwin.Remove(&effectA, &s1);
    i.SetResonance(c.resonance);
    iTwin.SetResonance(c.resonance);
    f.SetResonance(c.resonance);
    fTwin.SetResonance(c.resonance);
    EXPECT_EQ(i.value(), iTwin.value());
    // Floats are compared exactly, without tolerance, since the short path has to give the very
    // result of the full one.
    EXPECT_EQ(f.value(), fTwin.value());
    // Only the first pair is refreshed; the twins keep what they computed, so a refresh that moved
    // the value would show.
    i.Refresh();
    f.Refresh();
    EXPECT_EQ(i.value(), iTwin.value());
    EXPECT_EQ(f.value(), fTwin.value());
  }
  // Fixed 5..1 from a base of 3: built at 5; the layers give 1 then 5, the factor keeps 5 and
  // the last clamp gives 1.
  limits.SetLimit(T::HitRate, LimitCalculationMode::Fixed, 500.0f, 100.0f);
  FloatActorParameter crossed(3.0f, T::HitRate, Correct, true);
  crossed.Reset();
  EXPECT_FLOAT_EQ(crossed.value(), 1.0f);
}

// A reset through the typed form (as a set resets its parameters) and through the shared base
// end alike, bit for bit and write for write, whatever the parameter holds: nothing, a factor,
// a permanent operator, an effect, or only the places an effect left; crossed limits included.
TEST_F(ActorParameterTest, ATypedResetEndsAsTheSharedResetDoes) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  enum class Holds { Nothing, Factor, Permanent, Effect, EffectGone };
  struct Case {
    const char* name;
    Holds holds;
    float down, up;
    ParameterOperateMode operate;
  } cases[] = {
      {"nothing", Holds::Nothing, 0.0f, 100000.0f, Correct},
      {"factor", Holds::Factor, 0.0f, 100000.0f, Correct},
      {"factor, add mode", Holds::Factor, 0.0f, 100000.0f, AddMode},
      {"factor, crossed", Holds::Factor, 500.0f, 100.0f, Correct},
      {"permanent", Holds::Permanent, 0.0f, 100000.0f, Correct},
      {"effect", Holds::Effect, 0.0f, 100000.0f, Correct},
      {"effect, crossed", Holds::Effect, 500.0f, 100.0f, AddMode},
      {"effect gone", Holds::EffectGone, 0.0f, 100000.0f, Correct},
  };
  // Counts the writes a parameter reports; the static function fits the watcher's plain callback
  // and finds the counter through the context.
  struct Writes {
    int count = 0;
    static void Count(void* writes) { ++static_cast<Writes*>(writes)->count; }
  };
  const auto prepare = [&](auto& p, Holds holds) {
    switch (holds) {
      case Holds::Nothing:
        break;
      case Holds::Factor:
        p.SetResonance(1.5f);
        break;
      case Holds::Permanent:
        p.Correct(nullptr, 0.5f, false);
        break;
      case Holds::Effect:
        Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
        break;
      case Holds::EffectGone:
        Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
        p.Remove(&effectA, &s1);
        break;
    }
  };
  const auto check = [&](auto& typed, auto& shared) {
    Writes typedWrites, sharedWrites;
    // The watchers are attached after the preparation, so the counts hold the writes of the reset
    // alone.
    typed.WatchWrites(&Writes::Count, &typedWrites);
    shared.WatchWrites(&Writes::Count, &sharedWrites);
    typed.Reset();
    // The cast makes the call go through the base class, while the line above it uses the concrete
    // type's own form.
    static_cast<ActorParameter&>(shared).Reset();
    // Comparing the bits is stricter than comparing floats: it would also tell 0.0 from -0.0,
    // which == takes as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(typed.value()), std::bit_cast<uint32_t>(shared.value()))
        << typed.value() << " against " << shared.value();
    EXPECT_EQ(typedWrites.count, sharedWrites.count);
    EXPECT_GE(typedWrites.count, 1);
    // Permanent operators survive a reset on either way, so their number has to match as well.
    EXPECT_EQ(typed.permanentOperators().size(), shared.permanentOperators().size());
    EXPECT_TRUE(typed.volatileOperators().Empty());
    EXPECT_TRUE(typed.volatileSchedules().Empty());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    limits.SetLimit(T::Defense, LimitCalculationMode::Fixed, c.down, c.up);
    limits.SetLimit(T::HitRate, LimitCalculationMode::Fixed, c.down, c.up);
    // The two of a pair are built and prepared alike, since a reset changes its parameter and one
    // object could not serve both ways.
    IntActorParameter i(3, T::Defense, c.operate, true), iShared(3, T::Defense, c.operate, true);
    FloatActorParameter f(3.0f, T::HitRate, c.operate, true), fShared(3.0f, T::HitRate, c.operate, true);
    prepare(i, c.holds);
    prepare(iShared, c.holds);
    prepare(f, c.holds);
    prepare(fShared, c.holds);
    check(i, iShared);
    check(f, fShared);
  }
}

// A second reset with nothing written since the first keeps its value and still tells the
// watcher; any write between (of the value, its base, its factor, or by an effect come and
// gone, or by the watcher while a recomputation tells it) makes the next reset recompute, as
// for a twin whose only recomputation follows the write.
TEST_F(ActorParameterTest, AResetAfterAWriteRecomputesAndOneAfterAResetOnlyTells) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  limits.SetLimit(T::Defense, LimitCalculationMode::Rate, 50.0f, 300.0f);
  limits.SetLimit(T::HitRate, LimitCalculationMode::Rate, 50.0f, 300.0f);
  enum class Write { Nothing, Value, TypedValue, Base, Factor, EffectGone, WatcherWrites, WatcherWritesInRecompute };
  struct Case {
    const char* name;
    Write write;
    ParameterOperateMode operate;
  } cases[] = {
      {"nothing", Write::Nothing, Correct},         {"value", Write::Value, Correct},
      {"value, add mode", Write::Value, AddMode},   {"typed value", Write::TypedValue, Correct},
      {"base", Write::Base, Correct},               {"factor", Write::Factor, Correct},
      {"effect gone", Write::EffectGone, AddMode},  {"watcher writes", Write::WatcherWrites, Correct},
      {"watcher writes in a recomputation", Write::WatcherWritesInRecompute, Correct},
  };
  struct Watch {
    int told = 0;
    ActorParameter* writeBack = nullptr;  // written once when told, as a watcher may
    static void Count(void* watch) {
      auto* w = static_cast<Watch*>(watch);
      ++w->told;
      // The pointer is cleared before the write, because that write may call the watcher again;
      // the inner call then finds null and the recursion ends.
      if (ActorParameter* p = std::exchange(w->writeBack, nullptr)) p->SetFloatValue(200.0f);
    }
  };
  const auto write = [&](auto& p, Write what) {
    switch (what) {
      case Write::Nothing:
      case Write::WatcherWrites:
      case Write::WatcherWritesInRecompute:
        break;
      case Write::Value:
        p.SetValue(static_cast<decltype(p.value())>(250));
        break;
      case Write::TypedValue:
        p.SetFloatValue(260.0f);
        break;
      case Write::Base:
        // The limits follow the base, so they change here too: 50 and 300 percent of 80 are 40 and
        // 240 instead of 20 and 120.
        p.ResetValue(static_cast<decltype(p.value())>(80));
        break;
      case Write::Factor:
        p.SetResonance(2.5f);
        break;
      case Write::EffectGone:
        Place(p, &effectA, s1, [](auto& q, auto id) { return q.Correct(id, 0.5f, false); });
        p.Remove(&effectA, &s1);
        break;
    }
  };
  const auto check = [&](auto& p, auto& twin, const Case& c) {
    Watch watch, twinWatch;
    p.WatchWrites(&Watch::Count, &watch);
    twin.WatchWrites(&Watch::Count, &twinWatch);
    // Armed before the resonance is set, so the write falls into the recomputation that call
    // makes.
    if (c.write == Write::WatcherWritesInRecompute) watch.writeBack = &p;
    p.SetResonance(1.5f);  // recomputes; a watcher's write while it tells ends what it made
    p.Reset();
    // Armed between the two resets, so the write falls into the second one, which has nothing to
    // recompute and only tells.
    if (c.write == Write::WatcherWrites) watch.writeBack = &p;
    p.Reset();  // told; a watcher's write there ends what the first reset made
    write(p, c.write);
    write(twin, c.write);
    twin.SetResonance(c.write == Write::Factor ? 2.5f : 1.5f);  // the twin recomputes only after the write
    // Clears what the preparation was told, so that the counts below belong to the final reset.
    watch.told = twinWatch.told = 0;
    p.Reset();
    twin.Reset();
    // The cast to float lets one check serve both types; an integer value would otherwise be
    // compared by its own bits.
    EXPECT_EQ(std::bit_cast<uint32_t>(static_cast<float>(p.value())), std::bit_cast<uint32_t>(static_cast<float>(twin.value())))
        << p.value() << " against " << twin.value();
    EXPECT_EQ(watch.told, twinWatch.told);
    // One report for a reset, whether it recomputed or kept its value, so a watcher can rely on
    // hearing it.
    EXPECT_EQ(watch.told, 1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntActorParameter i(40, T::Defense, c.operate, true), iTwin(40, T::Defense, c.operate, true);
    FloatActorParameter f(40.0f, T::HitRate, c.operate, true), fTwin(40.0f, T::HitRate, c.operate, true);
    check(i, iTwin, c);
    check(f, fTwin, c);
  }
}

TEST_F(ActorParameterTest, ExplicitLimitsSkipTheLookupAndTheClamp) {
  auto& limits = testing::FakeSystemParameterLimits::Install();
  // This entry would give a maximum of 1, so finding 2 below shows that it was not consulted.
  limits.SetLimit(T::Any, LimitCalculationMode::Fixed, 0.0f, 100.0f);
  FloatActorParameter p(5.0f, 0.0f, 2.0f, T::Any, AddMode, true);
  EXPECT_FLOAT_EQ(p.value(), 5.0f);
  EXPECT_FLOAT_EQ(p.max(), 2.0f);
  EXPECT_FLOAT_EQ(p.Resonance(), 0.0f);
  p.Add(&effectA, 0.5f, false);
  // The first operator brings the first clamp: 5 + 0.5 = 5.5 is held at the explicit maximum of 2.
  EXPECT_FLOAT_EQ(p.value(), 2.0f);
}

TEST_F(ActorParameterTest, ValidOperatorsPutAddsBeforeCorrects) {
  auto set = ActorParameterOperator::Set(1);
  auto add = ActorParameterOperator::Add(2);
  auto correct = ActorParameterOperator::Correct(0.5f, false);
  std::vector<const ActorParameterOperator*> valid;
  ActorParameter::GetValidOperators({correct.get(), add.get()}, valid);
  EXPECT_EQ(valid, (std::vector<const ActorParameterOperator*>{add.get(), correct.get()}));
  // The same vector is passed again without being cleared: the call replaces its content, and a
  // set leaves the other kinds out.
  ActorParameter::GetValidOperators({correct.get(), set.get(), add.get()}, valid);
  EXPECT_EQ(valid, (std::vector<const ActorParameterOperator*>{set.get()}));
}

TEST_F(ActorParameterTest, OperatorComparisonsAndEvaluation) {
  struct Case {
    std::shared_ptr<ActorParameterOperator> op;
    int32_t intBase;
    int intCompare;
    int32_t intEvaluated;  // Evaluate(intBase, value = intBase)
  } cases[] = {
      {ActorParameterOperator::Set(5), 10, -1, 5},
      {ActorParameterOperator::Set(10), 10, 0, 10},
      {ActorParameterOperator::Add(-3), 10, -1, 7},
      {ActorParameterOperator::Add(0.0f, false), 10, 1, 10},
      {ActorParameterOperator::Add(-0.5f, false), 10, -1, 10},
      {ActorParameterOperator::Correct(0.25f, false), 10, 1, 12},  // nearest(2.5) = 2
      {ActorParameterOperator::Correct(-0.35f, false), 10, -1, 6},  // nearest(-3.5) = -4
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.op->CompareTo(c.intBase), c.intCompare);
    int32_t v = c.intBase;
    // Evaluate adds the operator's change to the running value. A set to 5 adds 5 - 10. The float
    // add of -0.5 compares as falling but adds nothing to an integer.
    c.op->Evaluate(c.intBase, v);
    EXPECT_EQ(v, c.intEvaluated);
  }
  float fv = 2.0f;
  // The rate is taken from the first argument, not from the running value: 2 + 0.5 x 4 = 4, where
  // scaling the running 2 would give 3.
  ActorParameterOperator::Correct(0.5f, false)->Evaluate(4.0f, fv);
  EXPECT_FLOAT_EQ(fv, 4.0f);
  EXPECT_EQ(ActorParameterOperator::Set(1.5f)->CompareTo(1.5f), 0);
  EXPECT_EQ(ActorParameterOperator::Set(1.5f)->CompareTo(2.0f), -1);
}

}  // namespace
}  // namespace Battle
