// The actor skill builder's kind tables: every recipe kind makes its class from the fields and
// the converted text its row reads, and kinds without a row make nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/SkillEffectData.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillEffectInvoker.h"
#include "battle/skill/SkillEffectScheduler.h"
#include "battle/skill/conditions/ActorIdentity.h"
#include "battle/skill/conditions/BurstLevel.h"
#include "battle/skill/conditions/HpRate.h"
#include "battle/skill/conditions/Parameter.h"
#include "battle/skill/conditions/ParameterEffect.h"
#include "battle/skill/conditions/ParameterEffectCount.h"
#include "battle/skill/conditions/Random.h"
#include "battle/skill/conditions/StatusAilment.h"
#include "battle/skill/conditions/StatusAilmentCount.h"
#include "battle/skill/targets/ActorGroup.h"
#include "battle/skill/targets/ActorSelf.h"
#include "battle/skill/targets/ActorSkillTargetReference.h"
#include "battle/skill/targets/selectors/ActorParameter.h"
#include "battle/skill/targets/selectors/Cycle.h"
#include "battle/skill/targets/selectors/FirstAlly.h"
#include "battle/skill/targets/selectors/StatusAilment.h"
#include "battle/skill/targets/selectors/UISelect.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill {
namespace {

namespace C = Conditions;
namespace S = Targets::Selectors;
using Targets::ActorGroup;

// Wraps the builder's single-object calls so that each test names a kind and the few fields it
// cares about. A hero is made for every test because the builder is constructed for an actor.
class ActorSkillBuilderTablesTest : public testing::SkillActorFixture {
 protected:
  void SetUp() override {
    SkillActorFixture::SetUp();
    hero = Hero();
  }
  // Count 2 and excludeSelf true are set for every kind, which lets the group test see whether
  // these fields reach the object that is made.
  std::shared_ptr<ISkillTarget> Target(SkillEffectTargetType type, SkillEffectTargetSelectionMode mode = {}) {
    SkillTargetArgs args;
    args.type = type;
    args.mode = mode;
    args.count = 2;
    args.excludeSelf = true;
    // The builder is a local and is gone when the caller examines the target, so the returned
    // object has to stand without it.
    ActorSkillBuilder builder(hero);
    return builder.CreateSkillEffectTarget(type, args);
  }
  // The defaults cover conditions that read nothing but their text. Parameter and expression
  // matter to the kinds that compare a value, and tests pass them where the outcome depends on
  // them.
  std::shared_ptr<ISkillEffectCondition> Condition(SkillEffectConditionType type, std::string value,
                                                   ActorParameterType parameter = ActorParameterType::Hp,
                                                   Expressions::ExpressionType expression = {}) {
    SkillEffectConditionArgs args;
    args.type = type;
    args.value = std::move(value);
    args.parameter = parameter;
    args.expression = expression;
    ActorSkillBuilder builder(hero);
    return builder.CreateSkillEffectCondition(type, args);
  }
  Actor* hero = nullptr;
};

// The single-actor kinds are told apart by class. Allies, Opponents and All share ActorGroup and
// differ by the type stored in it, so the loop checks the fields as well as the class.
TEST_F(ActorSkillBuilderTablesTest, EveryTargetKindMakesItsClassAndCarriesItsRecord) {
  using K = SkillEffectTargetType;
  EXPECT_TRUE(std::dynamic_pointer_cast<Targets::ActorSelf>(Target(K::Self)));
  EXPECT_TRUE(std::dynamic_pointer_cast<Targets::ActorTarget>(Target(K::Target)));
  EXPECT_TRUE(std::dynamic_pointer_cast<Targets::ActorSkillTargetReference>(Target(K::SkillTarget)));
  for (K kind : {K::Allies, K::Opponents, K::All}) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto group = std::dynamic_pointer_cast<ActorGroup>(Target(kind, SkillEffectTargetSelectionMode::Random));
    // A failed cast must stop the test here, because the lines below dereference the group.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->type, kind);
    EXPECT_EQ(group->count, 2);
    EXPECT_TRUE(group->excludeSelf);
    // This compares pointers: the random selector is one shared instance, not a new object for
    // each target.
    EXPECT_EQ(group->selector, ActorGroup::RandomSelector());
    // The original record is reached through the ActorSkillTarget base, which ActorGroup also has,
    // so the type is checked both as a field of the group and inside the kept args.
    auto* actorTarget = dynamic_cast<ActorSkillTarget*>(group.get());
    ASSERT_NE(actorTarget, nullptr);
    EXPECT_EQ(actorTarget->args.type, kind);
  }
  EXPECT_FALSE(Target(K::None));
  // A number without a row gives null just as None does, so callers must be ready for a missing
  // target.
  EXPECT_FALSE(Target(static_cast<K>(7)));
}

TEST_F(ActorSkillBuilderTablesTest, SelectionModesMakeTheirSelectors) {
  using M = SkillEffectTargetSelectionMode;
  SkillTargetArgs args;
  // The record is captured by reference, so the ailment assigned further down is seen by the calls
  // that follow it.
  auto selector = [&args](M mode) {
    args.mode = mode;
    return ActorSkillBuilder::CreateActorSelector(args);
  };
  // All and Random hand out shared instances, so pointer equality holds. The modes below are
  // checked by class, since they make objects that carry their own fields or state.
  EXPECT_EQ(selector(M::All), ActorGroup::AllSelector());
  EXPECT_EQ(selector(M::Random), ActorGroup::RandomSelector());
  args.statusAilment = StatusAilments::Poison;
  auto ailment = std::dynamic_pointer_cast<S::StatusAilment>(selector(M::StatusAilment));
  ASSERT_TRUE(ailment);
  EXPECT_EQ(ailment->statusAilments, StatusAilments::Poison);
  // First and Second make the same class and differ in the reverse flag alone.
  auto first = std::dynamic_pointer_cast<S::FirstAlly>(selector(M::First));
  auto second = std::dynamic_pointer_cast<S::FirstAlly>(selector(M::Second));
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->reverse);
  EXPECT_TRUE(second->reverse);
  EXPECT_TRUE(std::dynamic_pointer_cast<S::Cycle>(selector(M::Cycle)));
  EXPECT_TRUE(std::dynamic_pointer_cast<S::UISelect>(selector(M::UI)));
  // Each call makes a selector of its own where the mode keeps state.
  EXPECT_NE(selector(M::Cycle), selector(M::Cycle));
  // Modes without a selector give null. That differs from Parameter mode, where a parameter
  // without a row falls back to the random selector.
  for (int unnamed : {7, 8, 9, 11, -1}) EXPECT_EQ(selector(static_cast<M>(unnamed)), nullptr) << unnamed;
}

// Every field gets a different value, so a row that reads the wrong field shows up as a wrong
// number. For example, swapping fire and ice resistance would give 12 where 11 is expected.
TEST_F(ActorSkillBuilderTablesTest, ParameterSelectorsReadTheirStatusValue) {
  ActorData data = Data(ActorType::Player, "ranked");
  data.parameter.hp = 900;
  data.parameter.attack = 120;
  data.parameter.defense = 80;
  data.parameter.criticalPower = 1.5f;
  data.parameter.criticalRate = 0.25f;
  data.parameter.resistFire = 11;
  data.parameter.resistIce = 12;
  data.parameter.resistThunder = 13;
  data.parameter.resistGod = 14;
  Actor* ranked = Make(data);
  using P = ActorParameterType;
  // The value is held as a double so that integer and float parameters fit in one list; isFloat
  // tells which selector type to expect.
  struct Row {
    P parameter;
    double value;
    bool isFloat;
  };
  const std::vector<Row> rows = {{P::Hp, 900, false},          {P::Attack, 120, false},
                                 {P::Defense, 80, false},      {P::CriticalPower, 1.5, true},
                                 {P::CriticalProbability, 0.25, true}, {P::ResistFire, 11, false},
                                 {P::ResistIce, 12, false},    {P::ResistThunder, 13, false},
                                 {P::ResistGod, 14, false}};
  // The table is read directly on the next line, before this test has made a selector, so it is
  // filled explicitly first.
  ActorSkillBuilder::EnsureTables();
  // The sizes must agree, so a parameter added to the builder's table fails here until a row is
  // added to the list above.
  EXPECT_EQ(ActorSkillBuilder::ActorParameterSelectors().rows().size(), rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.parameter));
    SkillTargetArgs args;
    args.mode = SkillEffectTargetSelectionMode::Parameter;
    args.parameter = row.parameter;
    // Lower is the order that leaves reverse false, as the float branch checks.
    args.order = SkillEffectTargetSelectionOrder::Lower;
    auto made = ActorSkillBuilder::CreateActorSelector(args);
    if (row.isFloat) {
      // ActorParameter of float and of int32_t are unrelated classes, so this cast fails if the
      // builder chose the wrong number type for the parameter.
      auto selector = std::dynamic_pointer_cast<S::ActorParameter<float>>(made);
      ASSERT_TRUE(selector);
      EXPECT_FALSE(selector->reverse);
      // The selector's value function is called on a real actor, which checks the path from
      // ActorData through the status to the selector and not just the class made.
      EXPECT_FLOAT_EQ(selector->value(*ranked), static_cast<float>(row.value));
    } else {
      auto selector = std::dynamic_pointer_cast<S::ActorParameter<int32_t>>(made);
      ASSERT_TRUE(selector);
      EXPECT_EQ(selector->value(*ranked), static_cast<int32_t>(row.value));
    }
  }
  // A parameter without a row ranks nobody: the pick is random.
  SkillTargetArgs hate;
  hate.mode = SkillEffectTargetSelectionMode::Parameter;
  hate.parameter = P::Hate;
  EXPECT_EQ(ActorSkillBuilder::CreateActorSelector(hate), ActorGroup::RandomSelector());
}

// Each case gives a text and a check on the converted value. The texts also cover conversion
// rules: blanks around 50 and True are accepted, TRUE is read without regard to case, a comma
// joins ailment flags, and the enemy id 9000000000 needs more than 32 bits.
TEST_F(ActorSkillBuilderTablesTest, EveryConditionKindMakesItsClassFromItsText) {
  using K = SkillEffectConditionType;
  using X = Expressions::ExpressionType;
  // The check receives the untyped result, so conditions of many classes can share one list.
  struct Case {
    K kind;
    std::string text;
    std::function<bool(const std::shared_ptr<ISkillEffectCondition>&)> check;
  };
  // Wraps a typed check as an untyped one. The class is deduced from the std::function parameter,
  // so each case names its condition class once, in its lambda.
  auto is = []<class T>(std::function<bool(T&)> check) {
    // A null result or a wrong class makes the cast fail, and the check then returns false without
    // running the typed part.
    return [check](const std::shared_ptr<ISkillEffectCondition>& made) {
      auto typed = std::dynamic_pointer_cast<T>(made);
      return typed && check(*typed);
    };
  };
  using F = C::StatusAilmentCount::StatusAilmentsType;
  const std::vector<Case> cases = {
      {K::Random, "0.25", is(std::function([](C::Random& c) { return c.value == 0.25f; }))},
      {K::HpRate, " 50 ", is(std::function([](C::HpRate& c) { return c.expression(50.0f) && !c.expression(49.0f); }))},
      {K::Buff, "Attack", is(std::function([](C::ParameterEffect& c) { return c.parameter == ActorParameterType::Attack && c.buff; }))},
      {K::BuffCount, "2", is(std::function([](C::ParameterEffectCount& c) { return c.buff && c.expression(2) && !c.expression(1); }))},
      {K::Debuff, "Defense", is(std::function([](C::ParameterEffect& c) { return c.parameter == ActorParameterType::Defense && !c.buff; }))},
      {K::DebuffCount, "3", is(std::function([](C::ParameterEffectCount& c) { return !c.buff && c.expression(3) && !c.expression(2); }))},
      {K::StatusAilment, "Poison,Sleep", is(std::function([](C::StatusAilment& c) { return c.type == (StatusAilments::Poison | StatusAilments::Sleep); }))},
      {K::StatusAilmentCount, "1", is(std::function([](C::StatusAilmentCount& c) { return c.statusAilmentsType == F::All; }))},
      {K::BadStatusAilmentCount, "1", is(std::function([](C::StatusAilmentCount& c) { return c.statusAilmentsType == F::Bad; }))},
      {K::GoodStatusAilmentCount, "1", is(std::function([](C::StatusAilmentCount& c) { return c.statusAilmentsType == F::Good; }))},
      {K::BurstLevel, "2", is(std::function([](C::BurstLevel& c) { return c.expression(2) && !c.expression(1); }))},
      {K::WeaponCategory, "Crush", is(std::function([](C::WeaponCategory& c) { return c.value == GameDefine::PhysicsElementType::Crush; }))},
      {K::WeaponType, "Scythe", is(std::function([](C::WeaponType& c) { return c.value == GameDefine::SoulbrandType::Scythe; }))},
      {K::WeaponElementType, "Thunder", is(std::function([](C::WeaponElementType& c) { return c.value == GameDefine::ElementType::Thunder; }))},
      {K::Gender, "Female", is(std::function([](C::Gender& c) { return c.value == GameDefine::GenderType::Female; }))},
      {K::Burst, "TRUE", is(std::function([](C::Burst& c) { return c.expression(true) && !c.expression(false); }))},
      {K::EnemyId, "9000000000", is(std::function([](C::EnemyId& c) { return c.value == 9000000000LL; }))},
      {K::EnemyActivation, " True", is(std::function([](C::Activation& c) { return c.expression(true) && !c.expression(false); }))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // All these cases use GreaterOrEquals, so a threshold is proved from both sides: BurstLevel
    // with text 2 accepts 2 and refuses 1. For the boolean kinds with text true, true passes and
    // false does not.
    auto made = Condition(c.kind, c.text, ActorParameterType::Hp, X::GreaterOrEquals);
    EXPECT_TRUE(c.check(made));
    auto* actorCondition = dynamic_cast<ActorSkillEffectCondition*>(made.get());
    // Stops the test on a condition without this base, because the next line dereferences the
    // pointer.
    ASSERT_NE(actorCondition, nullptr);
    // The record keeps the text as given: " 50 " still has its blanks here even though the
    // condition works with the number 50.
    EXPECT_EQ(actorCondition->args.value, c.text);
  }
  // Parameter is tested apart from the list because it needs another parameter and expression.
  // With Less and text 40, 39 passes and 40 itself does not.
  auto parameter = std::dynamic_pointer_cast<C::Parameter>(Condition(K::Parameter, "40", ActorParameterType::Attack, X::Less));
  ASSERT_TRUE(parameter);
  EXPECT_EQ(parameter->parameter, ActorParameterType::Attack);
  EXPECT_TRUE(parameter->expression(39.0f));
  EXPECT_FALSE(parameter->expression(40.0f));
  // The list holds 18 kinds and Parameter makes 19. A condition row added to the builder fails
  // here until it gets a case.
  EXPECT_EQ(ActorSkillBuilder::SkillEffectConditionCreators().rows().size(), cases.size() + 1);
  EXPECT_FALSE(Condition(static_cast<K>(0), "1"));
  EXPECT_FALSE(Condition(static_cast<K>(302), "1"));
}

// Bad text does not prevent the condition from being made. The object exists with a default value,
// so a caller cannot recognise a misspelt text by a null result.
TEST_F(ActorSkillBuilderTablesTest, TextsThatDoNotConvertGiveTheirTypesDefault) {
  using K = SkillEffectConditionType;
  auto random = std::dynamic_pointer_cast<C::Random>(Condition(K::Random, "a quarter"));
  ASSERT_TRUE(random);
  EXPECT_EQ(random->value, 0.0f);
  // Enum names are matched with their capitals, unlike the boolean texts: "attack" is not Attack
  // and gives Hp.
  auto buff = std::dynamic_pointer_cast<C::ParameterEffect>(Condition(K::Buff, "attack"));
  ASSERT_TRUE(buff);
  EXPECT_EQ(buff->parameter, ActorParameterType::Hp);
  // One unknown name spoils the whole list. Poison alone would convert, but together with Nap the
  // result is None and not Poison.
  auto ailment = std::dynamic_pointer_cast<C::StatusAilment>(Condition(K::StatusAilment, "Poison, Nap"));
  ASSERT_TRUE(ailment);
  EXPECT_EQ(ailment->type, StatusAilments::None);
  auto id = std::dynamic_pointer_cast<C::EnemyId>(Condition(K::EnemyId, ""));
  ASSERT_TRUE(id);
  EXPECT_EQ(id->value, 0);
}

// Pins three things about the effect table: each listed kind makes an ActorSkillEffect, the rows
// come in exactly this order, and numbers without a row make nothing.
TEST_F(ActorSkillBuilderTablesTest, EveryEffectKindHasARowInDeclaredOrder) {
  using K = SkillEffectType;
  // The order counts, because the list is compared element by element with the table's rows below.
  // A new kind has to be inserted at the same position in both.
  const std::vector<K> kinds = {
      K::Damage, K::PoisonDamage, K::Heal, K::HealForward, K::HealBackward, K::Revive, K::Drain, K::LinkAid,
      K::Regenerate, K::BurstCharge, K::BurstLevel, K::BurstKeepTurnCharge, K::Buff, K::Debuff, K::StatusAilment,
      K::BaseUp, K::BaseDown, K::Shield, K::DamageTaken, K::RemoveBuff, K::RemoveAllBuffs, K::RemoveDebuff,
      K::RemoveAllDebuffs, K::RemoveParameterEffect, K::RemoveAllParameterEffects, K::RemoveBadStatusAilment,
      K::RemoveBadAllStatusAilments, K::RemoveAllDebuffsAndBadStatusAilments, K::Scapegoat, K::AbilityCharge,
      K::LinkSupportCharge, K::ChargeGaugeCharge, K::HateCharge, K::ChargeGaugeReset, K::ChargeGaugeMaxChange,
      K::ActionDisable, K::ActiveSkillDisable, K::BuddySkillDisable, K::BurstSkillDisable, K::AttackRandom,
      K::DebuffDisable, K::BadStatusAilmentsDisable, K::DebuffAndBadStatusAilmentsDisable,
      K::AbilityFailOddsVariation, K::Passive, K::HpCost, K::InvokeEnemy, K::MakeAllActive, K::RecoverEnemyFromDown,
      K::ForceChangeSpecialState};
  ActorSkillBuilder builder(hero);
  for (K kind : kinds) {
    // Apart from the kind, the record keeps its default values, so every creator has to cope with
    // an otherwise unfilled record.
    SkillEffectArgs args;
    args.type = kind;
    auto effect = builder.CreateSkillEffect(kind, args);
    // The cast gives null both for a missing effect and for one of another class, so this single
    // check covers both failures. It does not stop the loop, and the message names each failing
    // kind.
    EXPECT_NE(dynamic_cast<ActorSkillEffect*>(effect.get()), nullptr) << "kind " << static_cast<int>(kind);
  }
  std::vector<K> rows;
  for (const auto& [kind, creator] : ActorSkillBuilder::SkillEffectCreators().rows()) rows.push_back(kind);
  EXPECT_EQ(rows, kinds);
  // The numbers lie between, beyond and below the declared kinds. Each one must give null and not
  // the effect of a neighbouring row.
  for (int undeclared : {2, 17, 49, 99, 231, -1}) {
    SkillEffectArgs args;
    EXPECT_EQ(builder.CreateSkillEffect(static_cast<K>(undeclared), args), nullptr) << undeclared;
  }
}

// Build takes a list of effect records and makes one invoker for each entry whose effect kind
// exists. The triggers of an entry decide whether it is applied directly or through a scheduler.
TEST_F(ActorSkillBuilderTablesTest, TheAilmentFormBuildsEachEntryWithItsOwnTriggers) {
  // Every entry targets Self, so the entries differ in effect kind and triggers alone. The effect
  // and target records come with SkillEffectData itself, which is why they can be filled in
  // without being created here.
  auto entry = [](SkillEffectType kind, std::vector<SkillEffectTriggerType> triggers) {
    auto data = std::make_shared<SkillEffectData>();
    data->effect->type = kind;
    data->target->type = SkillEffectTargetType::Self;
    // Triggers are added in the given order, and an empty list leaves the entry without one, as
    // the defaults entry below relies on before its own record is pushed.
    for (SkillEffectTriggerType trigger : triggers) {
      auto record = std::make_shared<SkillEffectTriggerArgs>();
      record->type = trigger;
      data->invokeTriggers.push_back(record);
    }
    return data;
  };
  auto defaults = entry(SkillEffectType::Heal, {});
  defaults->invokeTriggers.push_back(std::make_shared<SkillEffectTriggerArgs>());  // kind Invoke
  const std::vector<std::shared_ptr<SkillEffectData>> entries = {
      entry(SkillEffectType::Heal, {SkillEffectTriggerType::RoundCount}),
      entry(static_cast<SkillEffectType>(2), {SkillEffectTriggerType::Invoke}),  // no such effect: skipped
      defaults,
      entry(SkillEffectType::Shield, {SkillEffectTriggerType::RoundCount, SkillEffectTriggerType::TurnCount}),
  };
  ActorSkillBuilder builder(hero);
  // The entries are handed over in one call, so a skipped entry also shows whether the ones after
  // it are still built.
  auto skill = builder.Build(entries);
  ASSERT_TRUE(skill);
  // Four entries give three invokers, and the remaining ones close up: index 1 is the third entry
  // and index 2 the fourth. The size is asserted because the lines below index the list.
  ASSERT_EQ(skill->invokers().size(), 3u);
  // A trigger kind without a row adds nothing: the effect is applied directly.
  EXPECT_TRUE(std::dynamic_pointer_cast<SkillEffectInvoker>(skill->invokers()[0]));
  // Read with the line above, this shows that RoundCount alone leads to a plain invoker and not to
  // a scheduler.
  EXPECT_FALSE(std::dynamic_pointer_cast<SkillEffectScheduler>(skill->invokers()[0]));
  // This entry's trigger record was left at its defaults, and that is enough to get a scheduler.
  EXPECT_TRUE(std::dynamic_pointer_cast<SkillEffectScheduler>(skill->invokers()[1]));
  // Shield has both RoundCount and TurnCount. RoundCount adds nothing, as the first entry showed,
  // so TurnCount is what makes this one a scheduler.
  EXPECT_TRUE(std::dynamic_pointer_cast<SkillEffectScheduler>(skill->invokers()[2]));
}

}  // namespace
}  // namespace Battle::Skill
