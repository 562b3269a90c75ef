/*
 * Turns one draw per Decide call into a plan, ignoring the context: 0.49 stays home, 0.5 goes.
 */
#include "foundation/rules/samples/picnic/NormalManRule.h"

#include <stdexcept>
#include <utility>

namespace RuleBaseSystem::Samples::Picnic {

NormalManRule::NormalManRule() : random_(NewClockSeededSource()) {}

NormalManRule::NormalManRule(RandomSource random) : random_(std::move(random)) {
  // Checked here so that an empty source fails at construction, not at the first draw.
  if (!random_) throw std::invalid_argument("NormalManRule needs a random source");
}

std::shared_ptr<PicnicPlan> NormalManRule::Decide(const std::shared_ptr<PicnicContext>&) {
  return std::make_shared<PicnicPlan>(random_() < 0.5 ? Activity::StayHome : Activity::GoPicnic);
}

}  // namespace RuleBaseSystem::Samples::Picnic
