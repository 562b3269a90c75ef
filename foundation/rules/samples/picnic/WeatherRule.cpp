/*
 * Votes on weather alone: only Sunny proposes GoPicnic, so Cloudy stays home just as Rainy does; a
 * null context throws.
 */
#include "foundation/rules/samples/picnic/WeatherRule.h"

#include <stdexcept>

namespace RuleBaseSystem::Samples::Picnic {

std::shared_ptr<PicnicPlan> WeatherRule::Decide(const std::shared_ptr<PicnicContext>& context) {
  if (!context) throw std::invalid_argument("WeatherRule needs a context");
  return std::make_shared<PicnicPlan>(context->TodayWeather() == Weather::Sunny ? Activity::GoPicnic : Activity::StayHome);
}

}  // namespace RuleBaseSystem::Samples::Picnic
