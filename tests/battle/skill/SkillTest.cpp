/*
 * Checks how a skill runs its invokers, using recording fakes in place of real effects, targets
 * and conditions. An invoker updates its target, puts its conditions to the objects with a weight
 * that they may change, and applies its effect with the weight that comes out. A skill walks its
 * invokers in order and stops at one that applies nothing, while a group runs all its members once
 * its own conditions pass. The fakes record updates, questions and applications, so the tests can
 * show what was skipped as well as what was done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/skill/Skill.h"
#include "battle/skill/SkillEffectInvoker.h"
#include "battle/skill/SkillEffectInvokerGroup.h"
#include "tests/battle/skill/SkillFakes.h"
#include "tests/support/EngineTest.h"

namespace Battle::Skill {
namespace {

using testing::FixedTarget;
using testing::RecordingEffect;
using testing::TableCondition;

// Gives each test three plain engine objects to aim at and short ways to build invokers and
// skills. No owner is needed, so the tests pass null for it.
class SkillTest : public engine::testing::EngineTest {
 protected:
  engine::Object a{"a"}, b{"b"}, c{"c"};

  // Keeps hold of the fakes that an invoker was built from, so a test can look at them after the
  // call.
  struct Step {
    std::shared_ptr<RecordingEffect> effect = std::make_shared<RecordingEffect>();
    std::shared_ptr<FixedTarget> target = std::make_shared<FixedTarget>();
    std::shared_ptr<SkillEffectInvoker> invoker;
  };
  // An empty object list makes an invoker that applies nothing. Without a condition target the
  // conditions are asked about the invoker's own objects, one by one; with one they are settled
  // once, before the effect is applied.
  Step MakeStep(std::vector<engine::Object*> objects, ConditionList conditions = {},
                std::shared_ptr<ISkillTarget> conditionTarget = nullptr) {
    Step s;
    s.target->chosen = std::move(objects);
    s.invoker = std::make_shared<SkillEffectInvoker>(s.effect, s.target, std::move(conditions), std::move(conditionTarget));
    return s;
  }
  // Only the invokers matter to these tests, so the skill's other parts are left null.
  static std::shared_ptr<Skill> SkillOf(std::vector<std::shared_ptr<ISkillEffectInvoker>> invokers) {
    return std::make_shared<Skill>(nullptr, nullptr, std::move(invokers), nullptr);
  }
};

TEST_F(SkillTest, InvokeByIndexRefusesBadIndexesAndWeightsWithoutTouchingTargets) {
  Step one = MakeStep({&a});
  Step two = MakeStep({&b});
  auto skill = SkillOf({one.invoker, two.invoker});
  // Weights must be above zero, so both 0 and -1 are refused even though the index is good.
  EXPECT_FALSE(skill->Invoke(0, 0.0f));
  EXPECT_FALSE(skill->Invoke(0, -1.0f));
  // With two invokers the valid indexes are 0 and 1, so these two calls test just below and just
  // above the range.
  EXPECT_FALSE(skill->Invoke(-1, 1.0f));
  EXPECT_FALSE(skill->Invoke(2, 1.0f));
  // A refusal has to come before the target is updated, because an update can have effects of its
  // own, such as making a new choice.
  EXPECT_EQ(one.target->updates + two.target->updates, 0);
  EXPECT_TRUE(skill->Invoke(1, 2.0f));
  ASSERT_EQ(two.effect->applied.size(), 1u);
  EXPECT_EQ(two.effect->applied[0].target, &b);
  EXPECT_FLOAT_EQ(two.effect->applied[0].weight, 2.0f);
  // This overload runs the whole skill and returns how many invokers applied something; a weight
  // of zero runs none.
  EXPECT_EQ(skill->Invoke(0.0f), 0);
}

TEST_F(SkillTest, InvokeStopsAtTheFirstInvokerThatAppliesNothing) {
  Step one = MakeStep({&a});
  Step empty = MakeStep({});
  Step three = MakeStep({&c});
  auto skill = SkillOf({one.invoker, empty.invoker, three.invoker});
  // The first invoker applies and counts as 1, the second has no objects and ends the run. The
  // third is not even updated, which its zero update count shows.
  EXPECT_EQ(skill->Invoke(1.0f), 1);
  EXPECT_EQ(three.target->updates, 0);
  EXPECT_TRUE(three.effect->applied.empty());
  EXPECT_EQ(SkillOf({})->Invoke(1.0f), 0);
}

TEST_F(SkillTest, ConditionsOnEachObjectStopAtTheFirstFailureButEveryObjectIsTried) {
  auto first = std::make_shared<TableCondition>();
  auto second = std::make_shared<TableCondition>();
  second->results[&a] = false;
  auto third = std::make_shared<TableCondition>();
  // There is no condition target, so each object goes through the list by itself. Object a passes
  // the first condition and fails the second, so its turn ends there; b passes all three and gets
  // the effect. One application is enough for the call to answer true.
  Step s = MakeStep({&a, &b}, {first, second, third});
  EXPECT_TRUE(s.invoker->Invoke(nullptr, 1.0f));
  ASSERT_EQ(s.effect->applied.size(), 1u);
  EXPECT_EQ(s.effect->applied[0].target, &b);
  ASSERT_EQ(third->seen.size(), 1u) << "the third condition is never asked about the failed object";
  EXPECT_EQ(third->seen[0].target, &b);
  // The first condition saw both objects, so the failure of a did not end the loop before b.
  EXPECT_EQ(first->seen.size(), 2u);
}

TEST_F(SkillTest, WeightPassesFromConditionToConditionOnEachObject) {
  auto raise = std::make_shared<TableCondition>();
  // The weight enters as 1, this condition raises it to 3 for a, and the next condition and then
  // the effect both receive 3.
  raise->weights[&a] = 3.0f;
  auto later = std::make_shared<TableCondition>();
  Step s = MakeStep({&a}, {raise, later});
  s.invoker->Invoke(nullptr, 1.0f);
  ASSERT_EQ(later->seen.size(), 1u);
  EXPECT_FLOAT_EQ(later->seen[0].weight, 3.0f);
  EXPECT_FLOAT_EQ(s.effect->applied[0].weight, 3.0f);
}

TEST_F(SkillTest, AConditionTargetKeepsTheLargestWeightAnyObjectLeaves) {
  // The conditions are asked about a and b, but the effect goes to c. The condition target only
  // decides whether and how strongly the effect applies.
  auto conditionTarget = std::make_shared<FixedTarget>(std::vector<engine::Object*>{&a, &b});
  auto condition = std::make_shared<TableCondition>();
  condition->weights[&a] = 1.5f;
  // Lower than what a leaves behind, so the order shows: a raises 1 to 1.5, b starts from 1.5 and
  // leaves 1.2, and the larger 1.5 reaches the effect.
  condition->weights[&b] = 1.2f;
  Step s = MakeStep({&c}, {condition}, conditionTarget);
  EXPECT_TRUE(s.invoker->Invoke(nullptr, 1.0f));
  ASSERT_EQ(condition->seen.size(), 2u);
  EXPECT_FLOAT_EQ(condition->seen[1].weight, 1.5f) << "the second object starts from the best so far";
  ASSERT_EQ(s.effect->applied.size(), 1u);
  EXPECT_FLOAT_EQ(s.effect->applied[0].weight, 1.5f);
}

TEST_F(SkillTest, AnEmptyConditionTargetPassesAllConditionsAndFailsAnyConditions) {
  auto conditionTarget = std::make_shared<FixedTarget>();
  auto all = std::make_shared<TableCondition>();
  Step withAll = MakeStep({&c}, {all}, conditionTarget);
  // With nobody to ask, no object can fail, so the conditions pass and the weight of 2 arrives
  // unchanged.
  EXPECT_TRUE(withAll.invoker->Invoke(nullptr, 2.0f));
  EXPECT_FLOAT_EQ(withAll.effect->applied.at(0).weight, 2.0f);

  auto any = std::make_shared<TableCondition>();
  // This kind needs at least one object that passes, and an empty list has none, so the effect is
  // held back.
  any->any_ = true;
  Step withAny = MakeStep({&c}, {any}, conditionTarget);
  EXPECT_FALSE(withAny.invoker->Invoke(nullptr, 2.0f));
  EXPECT_TRUE(withAny.effect->applied.empty());
}

TEST_F(SkillTest, AnyNeedsOnePassingObjectAllNeedsEveryOneAndAFailureKeepsTheWeight) {
  auto conditionTarget = std::make_shared<FixedTarget>(std::vector<engine::Object*>{&a, &b});
  struct Case {
    bool any;
    bool passes;
  } cases[] = {{true, true}, {false, false}};
  // Object a fails and b passes with a weight of 4. The any kind passes on b alone and leaves 4,
  // while the other kind fails because of a.
  for (const Case& k : cases) {
    auto condition = std::make_shared<TableCondition>();
    condition->any_ = k.any;
    condition->results[&a] = false;
    condition->weights[&b] = 4.0f;
    float weight = 1.0f;
    // The weight is passed by reference and written only on success. On failure it must still be
    // 1, even though b had already answered 4, so that a caller can go on using it.
    EXPECT_EQ(SkillEffectInvoker::EvaluateConditions(nullptr, conditionTarget.get(), {condition}, weight), k.passes);
    EXPECT_FLOAT_EQ(weight, k.passes ? 4.0f : 1.0f) << "any=" << k.any;
  }
}

TEST_F(SkillTest, AGroupRunsAllMembersWithTheGroupWeightOrNoneWhenItsConditionsFail) {
  // This member comes first and has no objects. In a skill it would end the run, and the group is
  // expected to carry on past it.
  Step one = MakeStep({});
  Step two = MakeStep({&b});
  auto groupTarget = std::make_shared<FixedTarget>(std::vector<engine::Object*>{&a});
  auto gate = std::make_shared<TableCondition>();
  // The group's conditions settle the weight once, turning 1 into 2.5, and the members are then
  // run with that value instead of the one passed in.
  gate->weights[&a] = 2.5f;
  SkillEffectInvokerGroup group({one.invoker, two.invoker}, groupTarget, {gate});
  EXPECT_TRUE(group.Invoke(nullptr, 1.0f));
  EXPECT_EQ(one.target->updates, 1) << "a member applying nothing does not stop the next";
  ASSERT_EQ(two.effect->applied.size(), 1u);
  EXPECT_FLOAT_EQ(two.effect->applied[0].weight, 2.5f);

  // The gate now refuses, and the second member's update count stays at 1 from the earlier call,
  // so no member was started.
  gate->result = false;
  EXPECT_FALSE(group.Invoke(nullptr, 1.0f));
  EXPECT_EQ(two.target->updates, 1);

  // The gate still refuses here, yet the group runs: with no target there is no object to ask. An
  // invoker differs, since it falls back on its own objects.
  SkillEffectInvokerGroup untargeted({two.invoker}, nullptr, {gate});
  EXPECT_TRUE(untargeted.Invoke(nullptr, 1.0f)) << "a group without a target passes its conditions";
}

TEST_F(SkillTest, AGroupInvokerAnswersItsMembersEffectsUntilAnotherIsSet) {
  Step one = MakeStep({});
  Step two = MakeStep({});
  SkillEffectInvokerGroup group({one.invoker, two.invoker}, nullptr, {});
  auto* made = dynamic_cast<SkillEffectGroup*>(group.effect());
  ASSERT_NE(made, nullptr);
  // The list holds plain pointers to the members' effects, in member order, so the members must
  // stay alive as long as it is used.
  EXPECT_EQ(made->effects(), (std::vector<ISkillEffect*>{one.effect.get(), two.effect.get()}));
  // The skill here holds one group and no plain invoker. Its list of effects must contain the
  // group's combined effect, which passes Apply on to the members.
  auto skill = SkillOf({std::make_shared<SkillEffectInvokerGroup>(
      std::vector<std::shared_ptr<ISkillEffectInvoker>>{two.invoker}, nullptr, ConditionList{})});
  ASSERT_EQ(skill->effects().size(), 1u);
  skill->effects()[0]->Apply(nullptr, &a, 2.0f);
  ASSERT_EQ(two.effect->applied.size(), 1u) << "a skill's group effect applies its members";
  EXPECT_FLOAT_EQ(two.effect->applied[0].weight, 2.0f);

  auto replacement = std::make_shared<SkillEffectGroup>(std::vector<ISkillEffect*>{two.effect.get()});
  group.SetEffect(replacement);
  EXPECT_EQ(group.effect(), replacement.get());
  // Null set on purpose has to be told apart from an effect not yet made, or the next ask would
  // build the members' list again.
  group.SetEffect(nullptr);
  EXPECT_EQ(group.effect(), nullptr) << "an effect set to none stays none";
}

// The members' effects are listed when the group is first asked for its effect, after it may
// have been invoked; later asks answer that same list, and a group inside a group lists the
// inner group's own effect.
TEST_F(SkillTest, AGroupInvokerListsItsMembersEffectsWhenFirstAsked) {
  Step one = MakeStep({&a});
  Step two = MakeStep({&b});
  SkillEffectInvokerGroup group({one.invoker, two.invoker}, nullptr, {});
  // Runs the group before anyone asks for its effect. Both members apply once here, which the
  // counts further down include.
  EXPECT_TRUE(group.Invoke(nullptr, 1.0f));
  auto* made = dynamic_cast<SkillEffectGroup*>(group.effect());
  ASSERT_NE(made, nullptr);
  // Getting the same pointer on a second ask shows that the combined effect is made once and kept,
  // so pointers to it handed out earlier stay good.
  EXPECT_EQ(group.effect(), made);
  EXPECT_EQ(made->effects(), (std::vector<ISkillEffect*>{one.effect.get(), two.effect.get()}))
      << "asked twice, the members are listed once";

  // Shares the second invoker with the group above, so its recorder already holds one application.
  auto inner = std::make_shared<SkillEffectInvokerGroup>(std::vector<std::shared_ptr<ISkillEffectInvoker>>{two.invoker},
                                                         nullptr, ConditionList{});
  SkillEffectInvokerGroup outer({one.invoker, inner}, nullptr, {});
  auto* outerMade = dynamic_cast<SkillEffectGroup*>(outer.effect());
  ASSERT_NE(outerMade, nullptr);
  // Applied before the inner group is asked itself: the outer group's ask must list it.
  outerMade->Apply(nullptr, &c, 3.0f);
  // One application came from invoking the first group and one from this Apply, so the new weight
  // of 3 is at index 1.
  ASSERT_EQ(two.effect->applied.size(), 2u) << "the outer group's effect reaches the inner group's members";
  EXPECT_FLOAT_EQ(two.effect->applied[1].weight, 3.0f);
  EXPECT_EQ(outerMade->effects(), (std::vector<ISkillEffect*>{one.effect.get(), inner->effect()}));

  SkillEffectInvokerGroup replaced({one.invoker}, nullptr, {});
  auto replacement = std::make_shared<SkillEffectGroup>(std::vector<ISkillEffect*>{two.effect.get()});
  replaced.SetEffect(replacement);
  EXPECT_EQ(replaced.effect(), replacement.get()) << "an effect set before any ask answers from the start";
}

TEST_F(SkillTest, AGroupEffectAppliesItsMembersInOrder) {
  RecordingEffect first, second;
  // The group stores the addresses of the two local effects without owning them, so they are
  // declared before it and outlive it.
  SkillEffectGroup group({&first, &second});
  group.Apply(nullptr, &a, 1.5f);
  ASSERT_EQ(first.applied.size(), 1u);
  ASSERT_EQ(second.applied.size(), 1u);
  EXPECT_FLOAT_EQ(second.applied[0].weight, 1.5f);
  // The combined effect gives plain answers of its own here: it has not failed and its upper limit
  // is zero.
  EXPECT_FALSE(group.IsFailedEffect(nullptr));
  EXPECT_EQ(group.valueUpperLimit(), 0.0f);
}

}  // namespace
}  // namespace Battle::Skill
