/*
 * Votes on money alone: 999 proposes StayHome, 1000 proposes GoPicnic, and a null context throws
 * before it is read.
 */
#include "foundation/rules/samples/picnic/MoneyRule.h"

#include <stdexcept>

namespace RuleBaseSystem::Samples::Picnic {

std::shared_ptr<PicnicPlan> MoneyRule::Decide(const std::shared_ptr<PicnicContext>& context) {
  if (!context) throw std::invalid_argument("MoneyRule needs a context");
  return std::make_shared<PicnicPlan>(context->Money() < 1000 ? Activity::StayHome : Activity::GoPicnic);
}

}  // namespace RuleBaseSystem::Samples::Picnic
