/*
 * Registers the three everyday rules with fixed weights. On a Rainy, Bad day with money 1000, the
 * two StayHome plans carry 0 each and the GoPicnic plan carries 1.
 */
#include "foundation/rules/samples/picnic/PoorMan.h"

#include <utility>

#include "foundation/rules/samples/picnic/MoneyRule.h"
#include "foundation/rules/samples/picnic/MoodRule.h"
#include "foundation/rules/samples/picnic/WeatherRule.h"

namespace RuleBaseSystem::Samples::Picnic {

PoorMan::PoorMan(std::shared_ptr<PicnicContext> context) : RuleBaseEngine(std::move(context)) {
  RuleBase()->AddRule(std::make_shared<WeatherRule>(), 0.0f);
  RuleBase()->AddRule(std::make_shared<MoodRule>(), 0.0f);
  RuleBase()->AddRule(std::make_shared<MoneyRule>(), 1.0f);
}

}  // namespace RuleBaseSystem::Samples::Picnic
