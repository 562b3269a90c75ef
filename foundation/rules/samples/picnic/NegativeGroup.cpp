/*
 * Fills the engine's rule base in the constructor: the weather, mood and money rules first, then
 * kNaysayers stay-home rules, 103 in all. Even if the first three all propose a picnic, they are 3
 * proposals against 100.
 */
#include "foundation/rules/samples/picnic/NegativeGroup.h"

#include <ranges>
#include <utility>

#include "foundation/rules/common/LinqExtensions.h"
#include "foundation/rules/samples/picnic/MoneyRule.h"
#include "foundation/rules/samples/picnic/MoodRule.h"
#include "foundation/rules/samples/picnic/NeverGoPicnicRule.h"
#include "foundation/rules/samples/picnic/WeatherRule.h"

namespace RuleBaseSystem::Samples::Picnic {

NegativeGroup::NegativeGroup(std::shared_ptr<PicnicContext> context) : RuleBaseEngine(std::move(context)) {
  RuleBase()->AddRule(std::make_shared<WeatherRule>());
  RuleBase()->AddRule(std::make_shared<MoodRule>());
  RuleBase()->AddRule(std::make_shared<MoneyRule>());
  // The number from iota is ignored; it only sets how often the lambda runs, and each run adds a
  // separate rule object.
  Common::LinqExtensions::ForEach(std::views::iota(0, kNaysayers),
                                  [this](int) { RuleBase()->AddRule(std::make_shared<NeverGoPicnicRule>()); });
}

}  // namespace RuleBaseSystem::Samples::Picnic
