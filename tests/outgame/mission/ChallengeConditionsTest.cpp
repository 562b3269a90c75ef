// Battle challenge conditions: built from kind codes, evaluated over their targets, watched as
// streams of changes.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <vector>

#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleResult.h"
#include "outgame/mission/ChallengeConditions.h"
#include "tests/battle/actors/ActorFixture.h"

namespace {

using namespace Battle::Challenge;
using Battle::ActorType;
using Args = ChallengeUtility::Args;

class ChallengeTest : public Battle::testing::ActorFixture {
 protected:
  // Makes an actor whose character id and hit points the conditions can read. The id is set on the
  // data before Make, since the Data helper is given only the type, name and hit points.
  Battle::Actor* Character(int32_t id, int32_t hp) {
    Battle::ActorData data = Data(ActorType::NonPlayer, "c" + std::to_string(id), hp);
    data.id = id;
    return Make(data);
  }
};

TEST_F(ChallengeTest, ComparisonsOverAnActorsHitPoints) {
  Battle::Actor* actor = Character(10, 100);
  struct Case {
    ExpressionType expression;
    Args args;
    bool holds;
  };
  // The actor has 100 hit points, so the bounds sit on the edge: 100 passes LessOrEquals but not
  // Less, and 101 fails GreaterOrEquals. Match holds when one of its operands equals the value,
  // wherever it stands in the list.
  const Case cases[] = {
      {ExpressionType::LessOrEquals, {int32_t{100}}, true},
      {ExpressionType::Less, {int32_t{100}}, false},
      {ExpressionType::Equals, {int32_t{100}}, true},
      {ExpressionType::Greater, {int32_t{99}}, true},
      {ExpressionType::GreaterOrEquals, {int32_t{101}}, false},
      {ExpressionType::Match, {int32_t{3}, int32_t{100}, int32_t{7}}, true},
      {ExpressionType::Match, {int32_t{3}, int32_t{5}, int32_t{7}}, false},
  };
  for (const Case& c : cases) {
    auto condition = ChallengeUtility::CreateActorCondition(actor, ActorTargetType::ActorSelf, ActorValueType::Hp,
                                                           c.expression, c.args);
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->Evaluate(), c.holds) << static_cast<int>(c.expression);
  }
}

TEST_F(ChallengeTest, MatchForIntAndFloatValues) {
  Battle::Actor* actor = Character(5, 1000);
  // The operands are written as int32_t because they must have the type of the value they are
  // compared with. Clear time is a float and takes float operands further down.
  const Args ints{int32_t{3}, int32_t{5}, int32_t{7}};
  EXPECT_TRUE(ChallengeUtility::CreateActorCondition(actor, ActorValueType::CharacterId, ExpressionType::Match, ints)->Evaluate());
  // Id 4 lies between the operands 3 and 5, so this shows that Match looks for equal values and
  // does not treat its operands as a range.
  Battle::Actor* other = Character(4, 1000);
  EXPECT_FALSE(ChallengeUtility::CreateActorCondition(other, ActorValueType::CharacterId, ExpressionType::Match, ints)->Evaluate());
  Battle::BattleResult result;
  result.SetClearTime(5.0f);
  const Args floats{3.0f, 5.0f, 7.0f};
  EXPECT_TRUE(ChallengeUtility::CreateBattleResultCondition(&result, BattleResultValueType::ClearTime, ExpressionType::Match, floats)
                  ->Evaluate());
  // 4.0 falls between 3.0 and 5.0, the float counterpart of the id 4 case above.
  result.SetClearTime(4.0f);
  EXPECT_FALSE(ChallengeUtility::CreateBattleResultCondition(&result, BattleResultValueType::ClearTime, ExpressionType::Match, floats)
                   ->Evaluate());
}

TEST_F(ChallengeTest, GroupsAggregateAndEmptyGroupsFollowTheirRule) {
  Battle::Actor* a = Character(1, 50);
  Battle::Actor* b = Character(2, 500);
  const Args limit{int32_t{100}};
  struct Case {
    std::vector<Battle::Actor*> actors;
    AggregationType aggregation;
    bool holds;
  };
  // With a limit of 100, a passes with 50 hit points and b fails with 500. All needs both, Any is
  // satisfied by a alone. Over no actors All is true and Any is false.
  const Case cases[] = {
      {{}, AggregationType::All, true},  {{}, AggregationType::Any, false},  {{a, b}, AggregationType::All, false},
      {{a, b}, AggregationType::Any, true}, {{b}, AggregationType::Any, false},
  };
  for (const Case& c : cases) {
    auto condition = ChallengeUtility::CreateActorGroupCondition(c.actors, c.aggregation, ActorValueType::Hp,
                                                                ExpressionType::LessOrEquals, limit);
    // An empty group still gives a condition object; only its result depends on the aggregation.
    ASSERT_TRUE(condition);
    EXPECT_EQ(condition->Evaluate(), c.holds) << c.actors.size() << " " << static_cast<int>(c.aggregation);
  }
}

TEST_F(ChallengeTest, WhatCannotBeBuilt) {
  Battle::Actor* actor = Character(1, 100);
  const Args limit{int32_t{100}};
  // An unknown comparison code and unbuildable value kinds give none through the actor builders.
  EXPECT_FALSE(ChallengeUtility::CreateActorCondition(actor, ActorValueType::Hp, static_cast<ExpressionType>(6), limit));
  EXPECT_FALSE(ChallengeUtility::CreateActorCondition(actor, ActorValueType::Alive, ExpressionType::Equals, limit));
  // A comparison without operands cannot be built, and neither can one whose operand has the wrong
  // type: hit points are int32_t and 1.5f is a float.
  EXPECT_FALSE(ChallengeUtility::CreateActorCondition(actor, ActorValueType::Hp, ExpressionType::Equals, {}));
  EXPECT_FALSE(ChallengeUtility::CreateActorCondition(actor, ActorValueType::Hp, ExpressionType::Equals, {1.5f}));
  EXPECT_FALSE(ChallengeUtility::CreateActorCondition(actor, static_cast<ActorTargetType>(9), ActorValueType::Hp,
                                                      ExpressionType::Equals, limit));
  // The same code 6 throws when the expression is asked for directly, while the actor builder
  // above answers with null. The catch block is used so that the message can be checked as well as
  // the type.
  try {
    Battle::Skill::Expressions::GetExpression<int32_t>(static_cast<ExpressionType>(6), limit);
    ADD_FAILURE() << "code 6 was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "No Supported ExpressionType: 6");
  }
  // The battle-summary builder leaves its errors to the caller.
  Battle::BattleResult result;
  EXPECT_THROW(ChallengeUtility::CreateBattleResultCondition(&result, BattleResultValueType::Unknown, ExpressionType::Equals, limit),
               std::invalid_argument);
  // A supported value kind builds normally through the same builder: one death is within the limit
  // of 100.
  result.SetDeadCount(1);
  EXPECT_TRUE(ChallengeUtility::CreateBattleResultCondition(&result, BattleResultValueType::DeadCount,
                                                            ExpressionType::LessOrEquals, limit)->Evaluate());
}

TEST_F(ChallengeTest, PlayerAndTargetConditions) {
  Battle::Actor* actor = Character(1, 80);
  const Args limit{int32_t{100}};
  // Without a player value source the player condition does not hold.
  auto player = ChallengeUtility::CreateActorCondition(actor, ActorTargetType::Player, ActorValueType::Hp,
                                                      ExpressionType::LessOrEquals, limit);
  // The builder gives a condition, not null. The actor's own 80 hit points would satisfy the limit
  // of 100, so the false result shows that they are not used in place of the player's.
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->Evaluate());
  auto target = ChallengeUtility::CreateActorCondition(actor, ActorTargetType::ActorTarget, ActorValueType::Hp,
                                                      ExpressionType::LessOrEquals, limit);
  ASSERT_TRUE(target);
  EXPECT_TRUE(target->Evaluate());
  // HpPercent is a fraction and not a number up to 100. The actor is at full health, so it equals
  // 1.0 although its hit points are 80.
  auto percent = ChallengeUtility::CreateActorCondition(actor, ActorValueType::HpPercent, ExpressionType::Equals, {1.0f});
  ASSERT_TRUE(percent);
  EXPECT_TRUE(percent->Evaluate());
}

TEST_F(ChallengeTest, StreamsEmitPerTargetAtFirstThenOnChanges) {
  Battle::Actor* a = Character(1, 300);
  Battle::Actor* b = Character(2, 400);
  // Actor a passes the limit of 350 with 300 hit points and b fails with 400, so All is false
  // until b drops.
  auto condition = ChallengeUtility::CreateActorGroupCondition({a, b}, AggregationType::All, ActorValueType::Hp,
                                                              ExpressionType::LessOrEquals, {int32_t{350}});
  auto stream = condition->AsObservable();
  ASSERT_TRUE(stream);
  std::vector<bool> seen;
  // The stream delivers the condition and not a result, so the subscriber evaluates it. Each item
  // therefore tells the state of the whole group, not of the single target that caused it.
  auto subscription = stream->Subscribe([&](IBattleCondition* const& c) { seen.push_back(c->Evaluate()); });
  Step();
  // Two targets give two first items. Both are false, although a alone would pass, because b still
  // holds the group back.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  // Three more frames without a change add nothing.
  Step(3);
  EXPECT_EQ(seen.size(), 2u);
  // Only b changes, so one item follows. With 300 and 200 both within 350 it is true.
  b->GetComponent<Battle::ActorStatus>()->SetHp(200);
  Step();
  EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
  subscription.Dispose();
  // This change would give another item if the subscription were still alive.
  a->GetComponent<Battle::ActorStatus>()->SetHp(100);
  Step(2);
  EXPECT_EQ(seen.size(), 3u);
  // No targets, no stream.
  auto none = std::make_shared<BattleCondition<Battle::Actor*, int32_t>>(
      std::make_shared<BattleConditionTargetDelegate<Battle::Actor*>>(nullptr, nullptr), Values::ActorValues::Hp(),
      [](const int32_t&) { return true; }, AggregationType::All);
  // The target delegate has no functions to find targets with. Evaluate is false here even with
  // All, unlike the empty actor group above, which is true.
  EXPECT_FALSE(none->AsObservable());
  EXPECT_FALSE(none->Evaluate());
}

// Counts its runs, so a test can tell whether Invoke really ran the action apart from what it
// returned.
struct CountingAction : BattleConditionAction {
  using BattleConditionAction::BattleConditionAction;
  void Run() override { ++runs; }
  int runs = 0;
};

TEST_F(ChallengeTest, ActionsRunWhenEveryConditionHolds) {
  CountingAction empty;
  // With no conditions there is nothing to fail, so the action runs.
  EXPECT_TRUE(empty.Invoke());
  EXPECT_EQ(empty.runs, 1);
  Battle::Actor* actor = Character(1, 100);
  CountingAction action;
  // The first condition holds with 100 hit points, while the second wants id 2 and the actor has
  // id 1. One failing condition is enough to keep Run from being called.
  action.AddCondition(ChallengeUtility::CreateActorCondition(actor, ActorValueType::Hp, ExpressionType::Equals, {int32_t{100}}));
  action.AddConditions({ChallengeUtility::CreateActorCondition(actor, ActorValueType::CharacterId, ExpressionType::Equals,
                                                               {int32_t{2}})});
  EXPECT_FALSE(action.Invoke());
  EXPECT_EQ(action.runs, 0);
}

}  // namespace
