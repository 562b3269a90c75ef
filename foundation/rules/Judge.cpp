/*
 * Sorts proposals into groups of equal plans, which a judge can then score.
 */
#include "foundation/rules/Judge.h"

#include "foundation/rules/Plan.h"

namespace RuleBaseSystem {
namespace {

// Plan equality for plans; the identity of the object for any other proposal.
bool SaysEqual(const IPlan& first, const IPlan* plan) {
  // The group's first plan is the one asked, so an asymmetric Equals makes the grouping depend on
  // proposal order.
  if (const auto* asPlan = dynamic_cast<const Plan*>(&first)) return asPlan->Equals(plan);
  return &first == plan;
}

}  // namespace

std::vector<Judge::PlanGroup> Judge::GroupEqualPlans(const std::vector<PlanPtr>& plans) {
  std::vector<PlanGroup> groups;
  for (const PlanPtr& plan : plans) {
    PlanGroup* joined = nullptr;
    for (PlanGroup& group : groups) {
      // A null plan matches only the group whose representative is null, so null is never
      // dereferenced. Proposals A, B, A, null give {A, A}, {B}, {null}.
      const bool same = plan ? group.representative && SaysEqual(*group.representative, plan.get())
                             : !group.representative;
      if (same) {
        joined = &group;
        break;
      }
    }
    if (joined) {
      joined->members.push_back(plan);
    } else {
      groups.push_back(PlanGroup{plan, {plan}});
    }
  }
  return groups;
}

}  // namespace RuleBaseSystem
