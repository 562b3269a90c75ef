/*
 * Registers the weather, mood and money rules once each. With Sunny, Bad and 1000 the votes are
 * go, stay and go, so the picnic has two of three.
 */
#include "foundation/rules/samples/picnic/NormalMan.h"

#include <utility>

#include "foundation/rules/samples/picnic/MoneyRule.h"
#include "foundation/rules/samples/picnic/MoodRule.h"
#include "foundation/rules/samples/picnic/WeatherRule.h"

namespace RuleBaseSystem::Samples::Picnic {

NormalMan::NormalMan(std::shared_ptr<PicnicContext> context) : RuleBaseEngine(std::move(context)) {
  RuleBase()->AddRule(std::make_shared<WeatherRule>());
  RuleBase()->AddRule(std::make_shared<MoodRule>());
  RuleBase()->AddRule(std::make_shared<MoneyRule>());
}

}  // namespace RuleBaseSystem::Samples::Picnic
