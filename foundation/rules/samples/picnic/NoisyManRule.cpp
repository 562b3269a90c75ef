/*
 * Returns kVotes separate GoPicnic plans, one object for each vote, without reading the context,
 * so a null one makes no difference.
 */
#include "foundation/rules/samples/picnic/NoisyManRule.h"

namespace RuleBaseSystem::Samples::Picnic {

std::vector<std::shared_ptr<PicnicPlan>> NoisyManRule::Decide(const std::shared_ptr<PicnicContext>&) {
  std::vector<std::shared_ptr<PicnicPlan>> plans;
  plans.reserve(kVotes);
  for (int i = 0; i < kVotes; ++i) plans.push_back(std::make_shared<PicnicPlan>(Activity::GoPicnic));
  return plans;
}

}  // namespace RuleBaseSystem::Samples::Picnic
