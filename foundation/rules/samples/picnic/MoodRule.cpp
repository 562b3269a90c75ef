/*
 * Votes on mood alone: only Bad proposes StayHome, so Normal goes on a picnic just as Good does; a
 * null context throws.
 */
#include "foundation/rules/samples/picnic/MoodRule.h"

#include <stdexcept>

namespace RuleBaseSystem::Samples::Picnic {

std::shared_ptr<PicnicPlan> MoodRule::Decide(const std::shared_ptr<PicnicContext>& context) {
  if (!context) throw std::invalid_argument("MoodRule needs a context");
  return std::make_shared<PicnicPlan>(context->TodayMood() == Mood::Bad ? Activity::StayHome : Activity::GoPicnic);
}

}  // namespace RuleBaseSystem::Samples::Picnic
