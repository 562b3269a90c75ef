/*
 * Follows a skill from JSON text through SkillRecipe records to the built tree of groups,
 * invokers, targets and conditions. Most build tests share one fixture and a builder that makes
 * simple effects and triggers and logs each request, so both the order of the walk and its result
 * can be checked. The tree is examined by casting its nodes, which shows the class chosen for each
 * entry. The last test leaves recipes aside and asks the real builder's tables directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/ActorSkillEffectCondition.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/skill/targets/ActorGroup.h"
#include "battle/skill/targets/ActorSelf.h"
#include "tests/battle/skill/SkillFakes.h"
#include "tests/support/EngineTest.h"

namespace Battle::Skill {
namespace {

using testing::FakeTrigger;

// Carries its arguments along, so a test can tell from the finished skill which record an effect
// was made from.
class KindEffect : public ActorSkillEffect {
 public:
  explicit KindEffect(SkillEffectArgs args) : ActorSkillEffect(false), args(std::move(args)) {}
  SkillEffectArgs args;
};

// The real target and condition tables; effects and triggers made here, every step logged.
class LoggingBuilder : public ActorSkillBuilder {
 public:
  // There is no actor behind this builder; the tests look only at the structure that gets built
  // and never run it.
  LoggingBuilder() : ActorSkillBuilder(nullptr) {}
  std::shared_ptr<ISkillEffect> CreateSkillEffect(SkillEffectType type, const SkillEffectArgs& args) override {
    // Logged before the kind is checked, so a refused effect still appears in the order of calls.
    log.push_back("effect " + std::to_string(static_cast<int>(type)));
    // Of the kinds in the fixture, 0 and 10 pass and 999 is refused, which is what makes its entry
    // uncreatable.
    if (type != SkillEffectType::Damage && type != SkillEffectType::Heal) return nullptr;
    return std::make_shared<KindEffect>(args);
  }
  std::shared_ptr<ISkillEffectTrigger> CreateSkillEffectTrigger(SkillEffectTriggerType type,
                                                                const SkillEffectTriggerArgs& args) override {
    log.push_back("trigger " + args.value);
    if (type == SkillEffectTriggerType::RoundCount) return nullptr;
    auto trigger = std::make_shared<FakeTrigger>();
    trigger->name = args.value;
    // A second owner beside the built skill, so the role given to each trigger can be read after
    // the build, even for triggers the skill did not take.
    triggers.push_back(trigger);
    return trigger;
  }
  std::vector<std::string> log;
  std::vector<std::shared_ptr<FakeTrigger>> triggers;
};

// Each entry stands for one case of the build: a full one with triggers in all three roles, one
// whose effect cannot be made but which has a target and a condition, and one with no target or
// triggers. The second group has no target either, so its effect must fall back to the skill's.
// Changing an entry shifts the log and the counts expected below.
constexpr const char* kFixture = R"({
  "name": "two groups",
  "skillInvokeTrigger": {"type": 0},
  "target": {"type": 1},
  "groups": [
    {"description": "first", "target": {"type": 4, "mode": 4, "count": 2},
     "conditions": [{"type": 3, "expression": 4, "value": "50", "correct": false}, {"type": 0}],
     "effects": [
       {"effect": {"type": 0, "value": 120, "valueType": 1, "target": "Attack", "decayData": [{"decayValue": 1.5, "decayRate": 0.5}]},
        "target": {"type": 2},
        "enableTriggers": [{"type": 11, "value": "e1"}, {"type": 11, "value": "e2"}],
        "invokeTriggers": [{"type": 30, "value": "i1"}],
        "disableTriggers": [{"type": 31, "value": "d1"}]},
       {"effect": {"type": 999},
        "target": {"type": 3, "mode": 1},
        "conditions": [{"type": 205, "value": "true"}],
        "invokeTriggers": [{"type": 30, "value": "dropped"}]},
       {"effect": {"type": 10, "invokeData": [{"id": 7, "level": 3, "coefficient": 2}]}}
     ]},
    {"description": "second", "effects": [{"effect": {"type": 10}}]}
  ]
})";

class SkillRecipeTest : public engine::testing::EngineTest {};

// Absent fields have to give usable defaults. `correct` is false only where the text says so, and
// a missing target still yields a record, of type None, so readers need no null check for it.
TEST_F(SkillRecipeTest, AFixtureReadsEveryLevelWithDefaultsForMissingFields) {
  std::string error;
  auto recipe = SkillRecipe::FromJson(kFixture, &error);
  ASSERT_NE(recipe, nullptr) << error;
  EXPECT_EQ(recipe->name, "two groups");
  EXPECT_EQ(recipe->target->type, SkillEffectTargetType::Self);
  ASSERT_EQ(recipe->groups.size(), 2u);
  const auto& first = *recipe->groups[0];
  EXPECT_EQ(first.target->mode, SkillEffectTargetSelectionMode::First);
  EXPECT_EQ(first.target->count, 2);
  ASSERT_EQ(first.conditions.size(), 2u);
  EXPECT_EQ(first.conditions[0]->expression, Expressions::ExpressionType::LessOrEquals);
  EXPECT_FALSE(first.conditions[0]->correct);
  EXPECT_TRUE(first.conditions[1]->correct) << "defaults of a new record";
  EXPECT_FLOAT_EQ(first.conditions[1]->weight, 1.0f);
  ASSERT_EQ(first.effects.size(), 3u);
  const auto& damage = *first.effects[0]->effect;
  EXPECT_EQ(damage.valueType, ValueType::Fixed);
  EXPECT_FLOAT_EQ(damage.value, 120.0f);
  EXPECT_EQ(damage.target, "Attack");
  ASSERT_EQ(damage.decayData.size(), 1u);
  EXPECT_FLOAT_EQ(damage.decayData[0].decayRate, 0.5f);
  EXPECT_TRUE(damage.maxCharge);
  EXPECT_EQ(damage.invokeNum, 1);
  EXPECT_EQ(first.effects[0]->conditionTarget->type, SkillEffectTargetType::None);
  EXPECT_EQ(first.effects[2]->effect->invokeData.at(0).level, 3);
  EXPECT_EQ(first.effects[2]->target->type, SkillEffectTargetType::None);
}

// A value of the wrong JSON type is refused, not converted: the number 1 is no bool and "two" is
// no integer. Range counts as well, since 3000000000 is above the 32-bit limit of 2147483647 and
// 1e300 does not fit a float.
TEST_F(SkillRecipeTest, MalformedFixturesAreRefusedWithAReason) {
  const char* bad[] = {
      "not json",
      "[]",
      R"({"groups": {}})",
      R"({"groups": [5]})",
      R"({"target": {"count": "two"}})",
      R"({"target": {"count": 3000000000}})",
      R"({"target": {"excludeSelf": 1}})",
      R"({"groups": [{"effects": [{"effect": {"value": 1e300}}]}]})",
      R"({"target": []})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_EQ(SkillRecipe::FromJson(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // Leaving a key out, or writing null for a trigger, is no error; only a value of the wrong kind
  // or size is. The error argument may be left out too.
  EXPECT_NE(SkillRecipe::FromJson("{}"), nullptr);
  EXPECT_NE(SkillRecipe::FromJson(R"({"skillInvokeTrigger": null, "groups": []})"), nullptr);
}

// Entries are walked in order, each asking for its effect first and then its enable, invoke and
// disable triggers. An entry whose effect cannot be made is not lost: its target and conditions
// pass to the group around it.
TEST_F(SkillRecipeTest, BuildWalksTheRecipeInOrderAndAnUncreatableEffectFeedsTheGroup) {
  auto recipe = SkillRecipe::FromJson(kFixture);
  ASSERT_NE(recipe, nullptr);
  LoggingBuilder builder;
  auto skill = recipe->Build(builder, true);

  const std::vector<std::string> expected{"effect 0",     "trigger e1", "trigger e2", "trigger i1", "trigger d1",
                                          "effect 999",   "trigger dropped", "effect 10", "effect 10"};
  EXPECT_EQ(builder.log, expected);
  // Five were created, including the one named "dropped" that belongs to the refused effect:
  // triggers are made whether or not the effect was.
  ASSERT_EQ(builder.triggers.size(), 5u);
  using R = SkillEffectTrigger::EventType;
  const R roles[] = {R::OnEnable, R::OnEnable, R::OnInvoke, R::OnDisable, R::OnInvoke};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(builder.triggers[i]->eventType(), roles[i]) << i;

  ASSERT_EQ(skill->effectCount(), 2);
  EXPECT_NE(dynamic_cast<Targets::ActorSelf*>(skill->target()), nullptr);
  auto* group = dynamic_cast<SkillEffectInvokerGroup*>(skill->invokers()[0].get());
  ASSERT_NE(group, nullptr);
  // Three entries leave two invokers, because the refused one adds none.
  ASSERT_EQ(group->invokers().size(), 2u);
  // An entry with triggers is wrapped in a scheduler, while the one without any, further down,
  // becomes a plain invoker. The scheduler holds the four triggers of its own entry, and its
  // repeat flag comes from the second argument of Build.
  auto* scheduler = dynamic_cast<SkillEffectScheduler*>(group->invokers()[0].get());
  ASSERT_NE(scheduler, nullptr);
  EXPECT_TRUE(scheduler->repeat());
  EXPECT_EQ(scheduler->triggers().size(), 4u);
  // The uncreatable entry's target became the group target and its condition a group condition.
  auto* groupTarget = dynamic_cast<Targets::ActorGroup*>(group->target());
  ASSERT_NE(groupTarget, nullptr);
  // The group's own target had type 4 in the fixture; Allies comes from the refused entry, so the
  // later target replaces the earlier one.
  EXPECT_EQ(groupTarget->type, SkillEffectTargetType::Allies);
  EXPECT_EQ(group->conditions().size(), 2u) << "the HpRate gate and the entry's Burst condition; type 0 adds none";
  auto* heal = dynamic_cast<SkillEffectInvoker*>(group->invokers()[1].get());
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->target(), group->target()) << "an entry without a target takes the group target";
  auto* second = dynamic_cast<SkillEffectInvokerGroup*>(skill->invokers()[1].get());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(dynamic_cast<SkillEffectInvoker*>(second->invokers()[0].get())->target(), skill->target())
      << "with no group target the main target is used";
}

// The builder holds nothing over from one build to the next. After a recipe with targets and
// groups, an empty one must give a null target and no effects, and the first skill must still have
// its two groups.
TEST_F(SkillRecipeTest, OneBuilderBuildsIndependentSkillsInARow) {
  auto recipe = SkillRecipe::FromJson(kFixture);
  LoggingBuilder builder;
  auto first = recipe->Build(builder, false);
  auto emptyRecipe = SkillRecipe::FromJson(R"({"groups": [{"effects": []}]})");
  auto second = emptyRecipe->Build(builder, false);
  EXPECT_EQ(second->effectCount(), 0) << "a group that never got an invoker is dropped";
  EXPECT_EQ(second->target(), nullptr);
  EXPECT_EQ(first->effectCount(), 2);
  auto* scheduler = dynamic_cast<SkillEffectScheduler*>(
      static_cast<SkillEffectInvokerGroup*>(first->invokers()[0].get())->invokers()[0].get());
  ASSERT_NE(scheduler, nullptr);
  // The first test built with `true` and saw a repeating scheduler; this is the other value of the
  // same argument.
  EXPECT_FALSE(scheduler->repeat());
}

// The recipe is one shared object, seen by its equal address, but each build returns a new skill,
// so two users of it do not share a skill object.
TEST_F(SkillRecipeTest, TheEmptyRecipeIsSharedAndBuildsOneFixedDamageOnTheCurrentTarget) {
  const auto& empty = SkillRecipe::Empty();
  EXPECT_EQ(&empty, &SkillRecipe::Empty());
  EXPECT_EQ(empty->name, "ダミースキル");
  EXPECT_EQ(empty->skillInvokeTrigger, nullptr);
  ASSERT_EQ(empty->groups.size(), 1u);
  EXPECT_EQ(empty->groups[0]->description, "スキルグループ１");
  const auto& entry = *empty->groups[0]->effects.at(0);
  EXPECT_EQ(entry.description, "ダメージ効果");
  EXPECT_EQ(entry.effect->valueType, ValueType::Fixed);

  LoggingBuilder builder;
  auto one = empty->Build(builder, false);
  auto two = empty->Build(builder, false);
  EXPECT_NE(one, two);
  ASSERT_EQ(one->effectCount(), 1);
  auto* group = dynamic_cast<SkillEffectInvokerGroup*>(one->invokers()[0].get());
  ASSERT_NE(group, nullptr);
  auto* invoker = dynamic_cast<SkillEffectInvoker*>(group->invokers().at(0).get());
  ASSERT_NE(invoker, nullptr);
  // The group's effect aims at an ActorTarget, so this skill acts on whatever target is current
  // and names none of its own.
  EXPECT_NE(dynamic_cast<Targets::ActorTarget*>(invoker->target()), nullptr);
  EXPECT_EQ(static_cast<KindEffect*>(invoker->effect())->args.type, SkillEffectType::Damage);
}

// Kinds without a row give null instead of an error, for targets and conditions alike.
TEST_F(SkillRecipeTest, KindsWithoutRowsMakeNothingAndTheRegistryKeepsDeclaredOrder) {
  ActorSkillBuilder builder(nullptr);
  EXPECT_EQ(builder.CreateSkillEffectTarget(SkillEffectTargetType::None, {}), nullptr);
  EXPECT_EQ(builder.CreateSkillEffectCondition(static_cast<SkillEffectConditionType>(0), {}), nullptr);
  SkillEffectConditionArgs badExpression;
  badExpression.type = SkillEffectConditionType::HpRate;
  badExpression.expression = static_cast<Expressions::ExpressionType>(7);
  EXPECT_EQ(builder.CreateSkillEffectCondition(SkillEffectConditionType::HpRate, badExpression), nullptr)
      << "an unknown comparison makes no condition instead of failing the build";
  // Only the comparison changes between the two calls, from the unknown 7 to Less, which proves
  // that it alone caused the null before.
  badExpression.expression = Expressions::ExpressionType::Less;
  auto condition = builder.CreateSkillEffectCondition(SkillEffectConditionType::HpRate, badExpression);
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(static_cast<ActorSkillEffectCondition*>(condition.get())->args.expression, Expressions::ExpressionType::Less);

  const auto& rows = ActorSkillBuilder::SkillEffectConditionCreators().rows();
  // The exact sizes and end rows guard against a row lost or moved by accident; a new condition,
  // target or selector needs its number raised here.
  ASSERT_EQ(rows.size(), 19u);
  EXPECT_EQ(rows.front().first, SkillEffectConditionType::Random);
  EXPECT_EQ(rows.back().first, SkillEffectConditionType::EnemyActivation);
  EXPECT_EQ(ActorSkillBuilder::SkillEffectTargetCreators().rows().size(), 6u);
  EXPECT_EQ(ActorSkillBuilder::ActorParameterSelectors().rows().size(), 9u);
}

}  // namespace
}  // namespace Battle::Skill
