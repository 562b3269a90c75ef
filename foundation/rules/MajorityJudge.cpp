/*
 * Scores each group of equal plans by its size and returns the first plan of the largest group,
 * which may be null.
 */
#include "foundation/rules/MajorityJudge.h"

#include <algorithm>

#include "foundation/rules/common/LinqExtensions.h"

namespace RuleBaseSystem {

PlanPtr MajorityJudge::Execute(const std::vector<PlanPtr>& plans) {
  // With no scores, max_element would return the end iterator, which must not be dereferenced.
  if (plans.empty()) return nullptr;
  const std::vector<PlanGroup> groups = GroupEqualPlans(plans);
  std::vector<int> scores;
  scores.reserve(groups.size());
  for (const PlanGroup& group : groups) scores.push_back(static_cast<int>(group.members.size()));
  const int best = *std::max_element(scores.begin(), scores.end());
  // Group sizes 2, 3, 3 give best 3 and index 1.
  return groups[Common::LinqExtensions::IndexOf(scores, best)].representative;
}

}  // namespace RuleBaseSystem
