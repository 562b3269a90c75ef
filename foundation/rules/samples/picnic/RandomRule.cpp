/*
 * Draws twice per Decide call and attaches the draws to the two plans as reliabilities; nothing
 * makes them add up to 1.
 */
#include "foundation/rules/samples/picnic/RandomRule.h"

#include <stdexcept>

namespace RuleBaseSystem::Samples::Picnic {

RandomRule::RandomRule() : random_(NewClockSeededSource()) {}

RandomRule::RandomRule(RandomSource random) : random_(std::move(random)) {
  if (!random_) throw std::invalid_argument("RandomRule needs a random source");
}

std::vector<std::pair<std::shared_ptr<PicnicPlan>, float>> RandomRule::Decide(const std::shared_ptr<PicnicContext>&) {
  std::vector<std::pair<std::shared_ptr<PicnicPlan>, float>> plans;
  // Separate statements fix the order of the draws: a source scripted with 0.2 and then 0.7 gives
  // GoPicnic 0.2 and StayHome 0.7.
  const auto goReliability = static_cast<float>(random_());
  plans.emplace_back(std::make_shared<PicnicPlan>(Activity::GoPicnic), goReliability);
  const auto stayReliability = static_cast<float>(random_());
  plans.emplace_back(std::make_shared<PicnicPlan>(Activity::StayHome), stayReliability);
  return plans;
}

}  // namespace RuleBaseSystem::Samples::Picnic
