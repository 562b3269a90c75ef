/*
 * Proposes StayHome without reading the context, so even a null one gets an answer.
 */
#include "foundation/rules/samples/picnic/NeverGoPicnicRule.h"

namespace RuleBaseSystem::Samples::Picnic {

std::shared_ptr<PicnicPlan> NeverGoPicnicRule::Decide(const std::shared_ptr<PicnicContext>&) {
  return std::make_shared<PicnicPlan>(Activity::StayHome);
}

}  // namespace RuleBaseSystem::Samples::Picnic
