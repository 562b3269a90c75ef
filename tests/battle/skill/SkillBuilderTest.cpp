/*
 * Drives a builder, set up with small test kinds and fake parts, through its begin, set, add and
 * finish steps, and checks which object each part lands on and what Build returns. A step goes to
 * the open effect if there is one, else to the open group, else it is refused. Finishing moves the
 * open item into its group or the skill; a finish that fails leaves it open, so later steps still
 * reach it. The creator tables belong to the builder type and are shared by the tests, while each
 * test gets a fresh builder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/skill/SkillBuilder.h"
#include "tests/battle/skill/SkillFakes.h"
#include "tests/support/EngineTest.h"

namespace Battle::Skill {
namespace {

using testing::FakeTrigger;
using testing::FixedTarget;
using testing::RecordingEffect;
using testing::TableCondition;

// Kinds of this builder: 1 makes its object, 2 has a creator that makes nothing, others none.
enum class Kind { Made = 1, Nothing = 2, Unknown = 3 };
struct Args {
  std::string name;
};
using Builder = SkillBuilder<Kind, Args, Kind, Args, Kind, Args, Kind, Args>;

// The tables are reached through static calls and outlive a single test, so the flag lets the
// first SetUp fill them and later ones return at once. Kind::Unknown is left out of the four
// tables on purpose of the lookup tests: it stands for a kind with no creator.
void FillTables() {
  static bool done = false;
  if (done) return;
  done = true;
  Builder::SkillEffectCreators().Add(Kind::Made, [](const Args& a) { return std::make_shared<RecordingEffect>(a.name); });
  // A registered creator that yields null, which is a different case from a kind that has no entry
  // at all.
  Builder::SkillEffectCreators().Add(Kind::Nothing, [](const Args&) { return nullptr; });
  Builder::SkillEffectTargetCreators().Add(Kind::Made, [](const Args& a) {
    auto t = std::make_shared<FixedTarget>();
    t->name = a.name;
    return t;
  });
  Builder::SkillEffectConditionCreators().Add(Kind::Made, [](const Args& a) {
    auto c = std::make_shared<TableCondition>();
    c->name = a.name;
    return c;
  });
  Builder::SkillEffectTriggerCreators().Add(Kind::Made, [](const Args& a) {
    auto t = std::make_shared<FakeTrigger>();
    t->name = a.name;
    return t;
  });
}

// The casts are unchecked. They hold because the creators above make nothing but FixedTarget
// targets and RecordingEffect effects; a further concrete type in those tables would need its own
// handling here.
std::string NameOf(ISkillTarget* t) { return t ? static_cast<FixedTarget*>(t)->name : "(none)"; }
std::string NameOf(ISkillEffect* e) { return e ? static_cast<RecordingEffect*>(e)->name : "(none)"; }

class SkillBuilderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FillTables();
  }
  // googletest builds a new fixture object for each test, so groups, effects and indexes start
  // from nothing every time.
  Builder builder{nullptr};
  static Args A(std::string name) { return Args{std::move(name)}; }
};

// The return value says whether a creator was found for the kind, and the out parameter says what
// it made. Kind::Nothing therefore gives true with a null object, and Kind::Unknown gives false.
TEST_F(SkillBuilderTest, TryCreateObjectTellsAMissingCreatorFromOneThatMakesNothing) {
  std::shared_ptr<ISkillEffect> made;
  EXPECT_TRUE(Builder::TryCreateObject(Builder::SkillEffectCreators(), Kind::Nothing, A("x"), made));
  EXPECT_EQ(made, nullptr);
  EXPECT_FALSE(Builder::TryCreateObject(Builder::SkillEffectCreators(), Kind::Unknown, A("x"), made));
  EXPECT_EQ(made, nullptr);
  EXPECT_TRUE(Builder::TryCreateObject(Builder::SkillEffectCreators(), Kind::Made, A("x"), made));
  EXPECT_NE(made, nullptr);
  // Either way the typed step fails and leaves the builder idle.
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Nothing, A("x")), -1);
  // The typed step folds both cases into -1, so its caller can't tell them apart.
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Unknown, A("x")), -1);
  EXPECT_EQ(builder.effect(), nullptr);
}

// Walks through the three states in order: idle, group open, effect open inside the group. The
// same calls are repeated in each state, and what changes is the object that receives the part.
TEST_F(SkillBuilderTest, StepsArePlacedByTheStateAndRefusedWhenIdle) {
  EXPECT_FALSE(builder.SetTarget(Kind::Made, A("t")));
  EXPECT_FALSE(builder.SetConditionTarget(Kind::Made, A("t")));
  EXPECT_FALSE(builder.AddCondition(Kind::Made, A("c")));
  EXPECT_FALSE(builder.AddTrigger(Kind::Made, A("tr"), SkillEffectTrigger::EventType::OnEnable));
  EXPECT_FALSE(builder.FinishSkillEffect());
  EXPECT_FALSE(builder.FinishSkillEffectGroup());

  // The returned index is the place the new item will take in the list it joins, so the first
  // group of an empty skill gets 0.
  EXPECT_EQ(builder.BeginSkillEffectGroup(), 0);
  EXPECT_TRUE(builder.SetTarget(Kind::Made, A("group")));
  EXPECT_TRUE(builder.AddCondition(Kind::Made, A("gc")));
  // A trigger needs an open effect.
  EXPECT_FALSE(builder.AddTrigger(Kind::Made, A("tr"), SkillEffectTrigger::EventType::OnEnable));
  // With only the group open a condition target replaces the group target.
  EXPECT_TRUE(builder.SetConditionTarget(Kind::Made, A("group2")));
  EXPECT_EQ(NameOf(builder.groupTarget()), "group2");

  // The effect is counted inside the open group, not in the skill, so it gets 0 as well.
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Made, A("e")), 0);
  EXPECT_TRUE(builder.SetTarget(Kind::Made, A("own")));
  // With an effect open, the condition target has a slot of its own and no longer overwrites the
  // target set just before.
  EXPECT_TRUE(builder.SetConditionTarget(Kind::Made, A("cond")));
  EXPECT_TRUE(builder.AddCondition(Kind::Made, A("ec")));
  EXPECT_TRUE(builder.AddTrigger(Kind::Made, A("tr"), SkillEffectTrigger::EventType::OnDisable));
  EXPECT_EQ(NameOf(builder.effectTarget()), "own");
  EXPECT_EQ(NameOf(builder.conditionTarget()), "cond");
  // One condition on each side: gc was added before the effect began and stayed with the group,
  // while ec went to the effect.
  EXPECT_EQ(builder.groupConditions().size(), 1u);
  EXPECT_EQ(builder.effectConditions().size(), 1u);
  ASSERT_EQ(builder.effectTriggers().size(), 1u);
  EXPECT_EQ(builder.effectTriggers()[0]->eventType(), SkillEffectTrigger::EventType::OnDisable);
}

// A failed finish isn't an error that resets the builder. The open effect blocks the next one
// until it gets a target, so a caller that ignores the result mixes two effects' settings.
TEST_F(SkillBuilderTest, AnEffectWithoutAnyTargetStaysOpenAndTakesTheNextEffectsSettings) {
  ASSERT_EQ(builder.BeginSkillEffect(Kind::Made, A("first")), 0);
  // No target was set on the effect, on a group or as the main target, so there is nothing to fall
  // back on.
  EXPECT_FALSE(builder.FinishSkillEffect());
  EXPECT_EQ(NameOf(builder.effect()), "first");
  // The next effect is dropped; what follows lands on the old one.
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Made, A("second")), -1);
  EXPECT_EQ(NameOf(builder.effect()), "first");
  EXPECT_TRUE(builder.AddCondition(Kind::Made, A("c")));
  EXPECT_TRUE(builder.AddTrigger(Kind::Made, A("tr"), SkillEffectTrigger::EventType::OnInvoke));
  // The missing target may come late; once it is set, the same finish call succeeds.
  EXPECT_TRUE(builder.SetTarget(Kind::Made, A("late")));
  EXPECT_TRUE(builder.FinishSkillEffect());

  auto skill = builder.Build();
  ASSERT_EQ(skill->invokers().size(), 1u);
  auto* scheduler = dynamic_cast<SkillEffectScheduler*>(skill->invokers()[0].get());
  ASSERT_NE(scheduler, nullptr) << "an effect with triggers becomes a scheduler";
  EXPECT_EQ(NameOf(scheduler->effect()), "first");
  EXPECT_EQ(NameOf(scheduler->target()), "late");
  EXPECT_EQ(scheduler->conditions().size(), 1u);
  // The given invoke trigger, then the default enable trigger the scheduler adds.
  EXPECT_EQ(scheduler->triggers().size(), 2u);
}

// The order of choice is own target, group target, main target. The effect "plain" has neither of
// the first two and gets main; "member" gets group although main is set too.
TEST_F(SkillBuilderTest, TheEffectTargetFallsBackToTheGroupThenTheMainTarget) {
  ASSERT_TRUE(builder.SetMainTarget(Kind::Made, A("main")));
  builder.BeginSkillEffect(Kind::Made, A("plain"));
  EXPECT_TRUE(builder.FinishSkillEffect());
  builder.BeginSkillEffectGroup();
  builder.SetTarget(Kind::Made, A("group"));
  builder.BeginSkillEffect(Kind::Made, A("member"));
  // Both the group and its effect are still open here, and the effect has to be closed first to
  // become a member of the group.
  auto skill = builder.Build();

  ASSERT_EQ(skill->invokers().size(), 2u);
  EXPECT_EQ(NameOf(static_cast<SkillEffectInvoker*>(skill->invokers()[0].get())->target()), "main");
  auto* group = dynamic_cast<SkillEffectInvokerGroup*>(skill->invokers()[1].get());
  ASSERT_NE(group, nullptr) << "Build closes the open effect, then the open group";
  ASSERT_EQ(group->invokers().size(), 1u);
  EXPECT_EQ(NameOf(static_cast<SkillEffectInvoker*>(group->invokers()[0].get())->target()), "group");
  // The skill keeps the main target itself, whatever its effects resolved to.
  EXPECT_EQ(NameOf(skill->target()), "main");
}

TEST_F(SkillBuilderTest, TwoEffectsInAGroupAndOneAfterGiveTwoInvokers) {
  builder.SetMainTarget(Kind::Made, A("main"));
  EXPECT_EQ(builder.BeginSkillEffectGroup(), 0);
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Made, A("a")), 0);
  // Beginning b finishes a first, which is why b gets index 1 without an explicit finish call
  // between them.
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Made, A("b")), 1);
  EXPECT_TRUE(builder.FinishSkillEffect());
  EXPECT_TRUE(builder.FinishSkillEffectGroup());
  // Index 1 now counts in the skill's own list: the closed group holds place 0, however many
  // effects it has.
  EXPECT_EQ(builder.BeginSkillEffect(Kind::Made, A("c")), 1);
  auto skill = builder.Build();

  // A group counts as one effect, so three effects give a count of 2. The list from effects()
  // follows the order of the invokers, with the group at 0 and c at 1.
  ASSERT_EQ(skill->effectCount(), 2);
  auto* group = dynamic_cast<SkillEffectInvokerGroup*>(skill->invokers()[0].get());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->invokers().size(), 2u);
  auto effects = skill->effects();
  auto* groupEffect = dynamic_cast<SkillEffectGroup*>(effects[0]);
  ASSERT_NE(groupEffect, nullptr);
  ASSERT_EQ(groupEffect->effects().size(), 2u);
  EXPECT_EQ(NameOf(groupEffect->effects()[0]), "a");
  EXPECT_EQ(NameOf(groupEffect->effects()[1]), "b");
  EXPECT_EQ(NameOf(effects[1]), "c");
}

TEST_F(SkillBuilderTest, AGroupWithoutInvokersStaysOpenAndCollectsTheNextGroup) {
  EXPECT_EQ(builder.BeginSkillEffectGroup(), 0);
  builder.SetTarget(Kind::Made, A("old"));
  builder.AddCondition(Kind::Made, A("c1"));
  // A group is refused while it has no finished effect in it, just as an effect is refused without
  // a target.
  EXPECT_FALSE(builder.FinishSkillEffectGroup());
  EXPECT_EQ(builder.BeginSkillEffectGroup(), 0);
  EXPECT_EQ(NameOf(builder.groupTarget()), "old") << "a group naming no target keeps the old one";
  builder.AddCondition(Kind::Made, A("c2"));
  // Conditions of the abandoned group and the new one add up, so the group that is finally built
  // carries both c1 and c2.
  EXPECT_EQ(builder.groupConditions().size(), 2u);
  builder.BeginSkillEffect(Kind::Made, A("e"));
  EXPECT_TRUE(builder.FinishSkillEffect());
  EXPECT_TRUE(builder.FinishSkillEffectGroup());
  // Success is what clears the group state: the index goes back to -1 and the target to null.
  EXPECT_EQ(builder.groupIndex(), -1);
  EXPECT_EQ(builder.groupTarget(), nullptr);
}

TEST_F(SkillBuilderTest, AnEffectOpenWhenAGroupBeginsBecomesAMember) {
  builder.SetMainTarget(Kind::Made, A("main"));
  builder.BeginSkillEffect(Kind::Made, A("open"));
  // Beginning a group doesn't finish the open effect. The effect is placed when it finishes, and
  // by then the group is open, so the skill ends up with one invoker, the group.
  EXPECT_EQ(builder.BeginSkillEffectGroup(), 0);
  EXPECT_TRUE(builder.FinishSkillEffect());
  EXPECT_TRUE(builder.FinishSkillEffectGroup());
  auto skill = builder.Build();
  ASSERT_EQ(skill->invokers().size(), 1u);
  EXPECT_NE(dynamic_cast<SkillEffectInvokerGroup*>(skill->invokers()[0].get()), nullptr);
}

TEST_F(SkillBuilderTest, ClearForgetsEverythingButRepeatAndBuiltSkillsKeepTheirInvokers) {
  builder.SetRepeat(true);
  builder.SetMainTarget(Kind::Made, A("main"));
  builder.BeginSkillEffect(Kind::Made, A("e"));
  builder.AddTrigger(Kind::Made, A("tr"), SkillEffectTrigger::EventType::OnEnable);
  // Build finishes the open effect, and its trigger makes it a scheduler that takes over the
  // builder's repeat setting.
  auto first = builder.Build();
  builder.Clear();
  EXPECT_TRUE(builder.repeat());
  auto empty = builder.Build();

  EXPECT_EQ(empty->effectCount(), 0);
  EXPECT_EQ(empty->target(), nullptr);
  EXPECT_EQ(empty->skillInvokeTrigger(), nullptr);
  // With no invokers the result is 0, and the missing target and trigger do no harm.
  EXPECT_EQ(empty->Invoke(1.0f), 0);
  // The first skill holds its own invokers, so clearing the builder and building again leaves it
  // whole.
  ASSERT_EQ(first->effectCount(), 1);
  auto* scheduler = dynamic_cast<SkillEffectScheduler*>(first->invokers()[0].get());
  ASSERT_NE(scheduler, nullptr);
  EXPECT_TRUE(scheduler->repeat());
}

}  // namespace
}  // namespace Battle::Skill
