/*
 * Pins down how plans compare and print, how UncertainPlan combines certainties, and how
 * ValidatePlan gets from a proposal to a plan of the wanted type. The common thread is depth:
 * certainty multiplies through nested wrappers, while equality and ValidatePlan look through one
 * wrapper at most.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/rules/PlanExtensions.h"
#include "foundation/rules/UncertainPlan.h"
#include "tests/foundation/rules/RulesTestSupport.h"

namespace RulesTest {
namespace {

// Implements IPlan without deriving from Plan, to exercise proposals that lack what Plan adds.
class BareProposal : public IPlan {};

TEST(PlanTest, DefaultEqualityIsIdentityAndTextIsTheQualifiedTypeName) {
  auto a = std::make_shared<OtherPlan>();
  // Same type and no state, so nothing but identity can tell the two apart.
  auto b = std::make_shared<OtherPlan>();
  EXPECT_TRUE(a->Equals(a.get()));
  EXPECT_FALSE(a->Equals(b.get()));
  EXPECT_FALSE(a->Equals(nullptr));
  EXPECT_EQ(a->ToString(), "RulesTest.OtherPlan");
}

TEST(UncertainPlanTest, CertaintyMultipliesThroughNestedWrappers) {
  EXPECT_FLOAT_EQ(U(L("A"), 0.4f)->certainty(), 0.4f);
  // The outer 0.2 times the inner 0.5 gives 0.1. A wrapper around null, as in the next check,
  // reports its own reliability unchanged.
  EXPECT_FLOAT_EQ(U(U(L("A"), 0.5f), 0.2f)->certainty(), 0.1f);
  EXPECT_FLOAT_EQ(U(nullptr, 0.7f)->certainty(), 0.7f);
}

TEST(UncertainPlanTest, EqualityComparesTheWrappedPlansWhateverTheReliabilities) {
  // Each L("A") is a separate object, so the matches below rest on the label and not on the
  // pointer.
  const auto a = U(L("A"), 0.1f);
  EXPECT_TRUE(a->Equals(U(L("A"), 0.9f).get()));
  EXPECT_TRUE(a->Equals(L("A").get()));
  EXPECT_FALSE(a->Equals(U(L("B"), 0.1f).get()));
  EXPECT_FALSE(a->Equals(nullptr));
  // Only one wrapper on the other side is looked through.
  EXPECT_FALSE(a->Equals(U(U(L("A"), 1.0f), 1.0f).get()));

  // Around a proposal that is not a plan, equality is that object's identity.
  auto bare = std::make_shared<BareProposal>();
  // Two wrappers with different reliabilities share one object and are equal; a second
  // BareProposal in the next check is not.
  EXPECT_TRUE(U(bare, 0.5f)->Equals(U(bare, 0.2f).get()));
  EXPECT_FALSE(U(bare, 0.5f)->Equals(U(std::make_shared<BareProposal>(), 0.2f).get()));

  // A wrapper around none matches only none.
  EXPECT_TRUE(U(nullptr, 0.5f)->Equals(U(nullptr, 1.0f).get()));
  EXPECT_FALSE(U(nullptr, 0.5f)->Equals(L("A").get()));
}

TEST(UncertainPlanTest, TextNamesTheClassThePlanAndTheReliability) {
  EXPECT_EQ(U(L("A"), 0.5f)->ToString(), "UncertainPlan plan=A, reliability=0.5");
  // One third is printed with seven significant digits, and a whole value such as 1 without a
  // decimal point.
  EXPECT_EQ(U(L("A"), 1.0f / 3.0f)->ToString(), "UncertainPlan plan=A, reliability=0.3333333");
  EXPECT_EQ(U(U(L("B"), 0.25f), 1.0f)->ToString(),
            "UncertainPlan plan=UncertainPlan plan=B, reliability=0.25, reliability=1");
  // A missing plan leaves the text after "plan=" blank.
  EXPECT_EQ(U(nullptr, 0.01f)->ToString(), "UncertainPlan plan=, reliability=0.01");
}

TEST(PlanExtensionsTest, ValidatePlanLooksThroughOneWrapperOnly) {
  const auto a = L("A");
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(a), a);
  // A base class of the plan's type is accepted as well; a type that does not match gives null
  // rather than an exception.
  EXPECT_EQ(PlanExtensions::ValidatePlan<Plan>(a), a);
  EXPECT_EQ(PlanExtensions::ValidatePlan<OtherPlan>(a), nullptr);

  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(U(a, 0.5f)), a);
  EXPECT_EQ(PlanExtensions::ValidatePlan<OtherPlan>(U(a, 0.5f)), nullptr);

  // Kept in a variable so that the check on UncertainPlan can compare identity.
  const auto inner = U(a, 0.5f);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(U(inner, 0.5f)), nullptr);
  // The outer wrapper is itself an UncertainPlan, yet the result is the inner one: the wrapper is
  // taken off before the type is tested.
  EXPECT_EQ(PlanExtensions::ValidatePlan<UncertainPlan>(U(inner, 0.5f)), inner);

  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(nullptr), nullptr);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(std::make_shared<BareProposal>()), nullptr);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(U(nullptr, 1.0f)), nullptr);
}

}  // namespace
}  // namespace RulesTest
