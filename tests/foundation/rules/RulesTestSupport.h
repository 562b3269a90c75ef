/*
 * Supplies the context, plans and rules from which the rule tests build their cases. The rules
 * implement Decide and return canned plans, leaving Evaluate to their base classes. L and U build
 * labelled plans and uncertain wrappers in short form, and LabelOf turns a chosen plan into text
 * for comparison. The rules hand out the same plan objects each time, so a test can compare by
 * pointer as well as by label.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/rules/Context.h"
#include "foundation/rules/Plan.h"
#include "foundation/rules/PlanExtensions.h"
#include "foundation/rules/Rule.h"
#include "foundation/rules/SimpleRule.h"
#include "foundation/rules/UncertainPlan.h"
#include "foundation/rules/UncertainRule.h"

// Small plans and rules for exercising the decision library.
namespace RulesTest {

using namespace RuleBaseSystem;

class TestContext : public Context {
 public:
  // Lets a rule's decision depend on the context; tests change it between evaluations.
  int round = 0;
};

// A plan told apart by its label; plans with the same label are equal.
class LabelPlan : public Plan {
 public:
  // Inside the initializers the names in parentheses are the parameters, so the parameter is moved
  // and not the member.
  explicit LabelPlan(std::string label, int score = 0) : label(std::move(label)), score(score) {}
  // The score plays no part: L("A", 1) equals L("A", 5). Null and plans of other types fail the
  // cast and are unequal.
  bool Equals(const IPlan* other) const override {
    const auto* same = dynamic_cast<const LabelPlan*>(other);
    return same && same->label == label;
  }
  std::string ToString() const override { return label; }
  // Gives -1, 0 or 1 for a score below, at or above the threshold: score 5 against 7 gives -1.
  int CompareTo(int threshold) const { return score < threshold ? -1 : (score > threshold ? 1 : 0); }
  // Allows thresholds between whole scores: score 1 against 1.5 gives -1.
  int CompareTo(float threshold) const { return score < threshold ? -1 : (score > threshold ? 1 : 0); }
  // Orders by score while Equals goes by label, so two plans can compare as 0 and still be
  // unequal.
  int CompareTo(const LabelPlan& other) const { return CompareTo(other.score); }

  std::string label;
  int score;
};

// Overrides nothing, so it shows the equality and text inherited from Plan.
class OtherPlan : public Plan {};

// Each call makes a new object: two results with one label are equal plans but different pointers.
inline std::shared_ptr<LabelPlan> L(const std::string& label, int score = 0) {
  return std::make_shared<LabelPlan>(label, score);
}

// Takes any proposal, including null or another wrapper, so tests can nest calls.
inline std::shared_ptr<UncertainPlan> U(PlanPtr plan, float reliability) {
  return std::make_shared<UncertainPlan>(std::move(plan), reliability);
}

// The label a judge or engine chose ("<none>" for none, labels seen through one wrapper).
inline std::string LabelOf(const PlanPtr& plan) {
  if (!plan) return "<none>";
  if (const auto* label = dynamic_cast<const LabelPlan*>(plan.get())) return label->label;
  // A plan of another type appears as its text with a question mark, for instance
  // "RulesTest.OtherPlan?", so it differs from a plain label.
  if (const auto* other = dynamic_cast<const Plan*>(plan.get())) return other->ToString() + "?";
  return "<not a plan>";
}

// Proposes the given plan objects on every evaluation and counts its evaluations.
class FixedRule : public Rule<TestContext, LabelPlan> {
 public:
  explicit FixedRule(std::vector<std::shared_ptr<LabelPlan>> plans) : plans_(std::move(plans)) {}
  int evaluations = 0;

 protected:
  // The vector is copied but the plans in it are shared, so repeated evaluations yield the same
  // objects. An empty list means that the rule proposes nothing.
  std::vector<std::shared_ptr<LabelPlan>> Decide(const std::shared_ptr<TestContext>&) override {
    ++evaluations;
    return plans_;
  }

 private:
  std::vector<std::shared_ptr<LabelPlan>> plans_;
};

// Proposes one fixed plan object. A null plan is allowed and still counts as one proposal.
class SingleRule : public SimpleRule<TestContext, LabelPlan> {
 public:
  explicit SingleRule(std::shared_ptr<LabelPlan> plan) : plan_(std::move(plan)) {}

 protected:
  std::shared_ptr<LabelPlan> Decide(const std::shared_ptr<TestContext>&) override { return plan_; }

 private:
  std::shared_ptr<LabelPlan> plan_;
};

// Pairs each plan with its own certainty, to test how certainties combine with the weights of a
// rule base.
class SureRule : public UncertainRule<TestContext, LabelPlan> {
 public:
  explicit SureRule(std::vector<std::pair<std::shared_ptr<LabelPlan>, float>> plans) : plans_(std::move(plans)) {}

 protected:
  std::vector<std::pair<std::shared_ptr<LabelPlan>, float>> Decide(const std::shared_ptr<TestContext>&) override {
    return plans_;
  }

 private:
  std::vector<std::pair<std::shared_ptr<LabelPlan>, float>> plans_;
};

// Fails on each evaluation, to show how exceptions travel through a rule base and an engine.
class ThrowingRule : public SimpleRule<TestContext, LabelPlan> {
 protected:
  std::shared_ptr<LabelPlan> Decide(const std::shared_ptr<TestContext>&) override {
    throw std::runtime_error("rule failed");
  }
};

}  // namespace RulesTest
