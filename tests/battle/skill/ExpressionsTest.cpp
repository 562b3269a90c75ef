/*
 * Checks the predicates that Expressions builds from a type and a list of type-erased arguments,
 * and the Condition that runs target values through such a predicate. The first tests call
 * GetExpression and apply the returned callable to plain values. The later ones hand Condition a
 * target source, a value getter, a predicate and an aggregation type, or enumerate a delegate
 * target source directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/skill/Condition.h"
#include "battle/skill/Expressions.h"

namespace Battle::Skill {
namespace {

using Type = Expressions::ExpressionType;

// The argument is 5 in each row and the tested value is the left operand: Greater with 6 asks 6 >
// 5. Swapped operands would fail the rows for 6 and 4.
TEST(ExpressionsTest, ComparisonsPutTheValueAgainstTheArgument) {
  struct Case {
    Type type;
    int value;
    bool expected;
  } cases[] = {
      {Type::Equals, 5, true},          {Type::Equals, 6, false},         {Type::Greater, 6, true},
      {Type::Greater, 5, false},        {Type::GreaterOrEquals, 5, true}, {Type::GreaterOrEquals, 6, true},
      {Type::GreaterOrEquals, 4, false}, {Type::Less, 4, true},           {Type::Less, 5, false},
      {Type::LessOrEquals, 5, true},    {Type::LessOrEquals, 6, false},   {Type::Match, 5, true},
      {Type::Match, 4, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Expressions::GetExpression<int>(c.type, {std::any(5)})(c.value), c.expected)
        << static_cast<int>(c.type) << " with " << c.value;
}

TEST(ExpressionsTest, FloatsAndBooleansUseTheirOwnOrdering) {
  EXPECT_TRUE(Expressions::GetExpression<float>(Type::Less, {std::any(0.5f)})(0.25f));
  EXPECT_FALSE(Expressions::GetExpression<float>(Type::Less, {std::any(0.5f)})(0.5f));
  auto isTrue = Expressions::GetExpression<bool>(Type::Equals, {std::any(true)});
  EXPECT_TRUE(isTrue(true));
  EXPECT_FALSE(isTrue(false));
  // False orders before true: asking for "at least false" holds for both.
  auto atLeastFalse = Expressions::GetExpression<bool>(Type::GreaterOrEquals, {std::any(false)});
  EXPECT_TRUE(atLeastFalse(false));
  EXPECT_TRUE(atLeastFalse(true));
  EXPECT_FALSE(Expressions::GetExpression<bool>(Type::GreaterOrEquals, {std::any(true)})(false));
}

TEST(ExpressionsTest, MatchTakesEveryArgumentOfTheValueTypeAsItsSet) {
  // The string is not an int, so it is passed over without an error and the set is {2, 7}.
  auto match = Expressions::GetExpression<int>(Type::Match, {std::any(2), std::any(7), std::any(std::string("x"))});
  EXPECT_TRUE(match(2));
  EXPECT_TRUE(match(7));
  EXPECT_FALSE(match(3));
  // No arguments make an empty set, which not even the default value 0 matches.
  EXPECT_FALSE(Expressions::GetExpression<int>(Type::Match, {})(0));
}

TEST(ExpressionsTest, AnUnknownTypeIsRefusedWithItsNumber) {
  try {
    Expressions::GetExpression<int>(static_cast<Type>(7), {std::any(1)});
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "No Supported ExpressionType: 7");
  }
  EXPECT_FALSE(Expressions::IsSupported(static_cast<Type>(7)));
  // A negative number has to be refused too, which a check against the highest type alone would
  // miss.
  EXPECT_FALSE(Expressions::IsSupported(static_cast<Type>(-1)));
  EXPECT_TRUE(Expressions::IsSupported(Type::Match));
}

TEST(ConditionTest, OneTargetDecidesAloneAndSeveralAreAggregated) {
  auto values = [](std::vector<int> v) { return [v] { return v; }; };
  auto identity = [](const int& v) { return v; };
  auto big = Expressions::Greater<int>(10);
  using C = Condition<int, int>;
  EXPECT_TRUE(C(values({1, 20, 3}), identity, big, AggregationType::Any).Evaluate());
  EXPECT_FALSE(C(values({1, 20, 3}), identity, big, AggregationType::All).Evaluate());
  EXPECT_TRUE(C(values({11, 20}), identity, big, AggregationType::All).Evaluate());
  // A single target decides without the aggregation type, so the cast 9 does no harm here. With
  // two targets the same 9 gives false, although 20 and 30 both exceed 10.
  EXPECT_TRUE(C(values({20}), identity, big, static_cast<AggregationType>(9)).Evaluate());
  EXPECT_FALSE(C(values({20, 30}), identity, big, static_cast<AggregationType>(9)).Evaluate());
  // With no targets, All holds vacuously and Any fails, as with std::all_of and std::any_of.
  EXPECT_TRUE(C(values({}), identity, big, AggregationType::All).Evaluate());
  EXPECT_FALSE(C(values({}), identity, big, AggregationType::Any).Evaluate());
}

TEST(ConditionTest, ADelegateTargetAsksItsFunctionOnEveryEnumeration) {
  int calls = 0;
  // The function receives the stored 3 and fills its result with the running call count. The
  // second enumeration therefore starts with 2, where a cached first result would still show 1.
  ConditionTargetDelegate<int, int> targets(3, [&calls](const int& n) {
    ++calls;
    return std::vector<int>(static_cast<size_t>(n), calls);
  });
  EXPECT_EQ(targets().size(), 3u);
  EXPECT_EQ(targets().front(), 2);
}

}  // namespace
}  // namespace Battle::Skill
