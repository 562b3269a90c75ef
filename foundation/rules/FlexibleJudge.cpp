/*
 * Picks one plan by weighted vote: equal plans form a group, the weights in a group add up, and
 * the representative of a group with the highest sum wins.
 */
#include "foundation/rules/FlexibleJudge.h"

#include <cmath>

#include "foundation/rules/IFuzzy.h"
#include "foundation/rules/common/LinqExtensions.h"

namespace RuleBaseSystem {
namespace {

float WeightOf(const PlanPtr& plan) {
  // A plan that is not fuzzy counts as one full vote.
  if (const auto* fuzzy = dynamic_cast<const IFuzzy*>(plan.get())) return fuzzy->certainty();
  return 1.0f;
}

// The platform's maximum of floats: not-a-number scores lose to any number.
float MaxScore(const std::vector<float>& scores) {
  // Needs at least one score.
  float best = scores.front();
  for (float score : scores) {
    if (std::isnan(best) || score > best) best = score;
  }
  return best;
}

}  // namespace

PlanPtr FlexibleJudge::Execute(const std::vector<PlanPtr>& plans) {
  if (plans.empty()) return nullptr;
  const std::vector<PlanGroup> groups = GroupEqualPlans(plans);
  std::vector<float> scores;
  scores.reserve(groups.size());
  for (const PlanGroup& group : groups) {
    float sum = 0.0f;
    // Two equal plans of certainty 0.4 and 0.5 together beat a single one of 0.8.
    for (const PlanPtr& member : group.members) sum += WeightOf(member);
    scores.push_back(sum);
  }
  return groups[Common::LinqExtensions::IndexOf(scores, MaxScore(scores))].representative;
}

}  // namespace RuleBaseSystem
