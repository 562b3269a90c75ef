/*
 * Builds the group's rule base: kNormalMen coin tossers, then one NoisyManRule. Both constructors
 * go through AddRules, where an empty source means that each tosser makes its own.
 */
#include "foundation/rules/samples/picnic/NoisyGroup.h"

#include <ranges>
#include <stdexcept>
#include <utility>

#include "foundation/rules/common/LinqExtensions.h"
#include "foundation/rules/samples/picnic/NoisyManRule.h"
#include "foundation/rules/samples/picnic/NormalManRule.h"

namespace RuleBaseSystem::Samples::Picnic {

NoisyGroup::NoisyGroup(std::shared_ptr<PicnicContext> context) : RuleBaseEngine(std::move(context)) { AddRules(nullptr); }

NoisyGroup::NoisyGroup(std::shared_ptr<PicnicContext> context, RandomSource random) : RuleBaseEngine(std::move(context)) {
  // AddRules would take an empty source as a request for clock-seeded tossers, so it is refused
  // first.
  if (!random) throw std::invalid_argument("NoisyGroup needs a random source");
  AddRules(random);
}

void NoisyGroup::AddRules(const RandomSource& random) {
  // ForEach runs the lambda before it returns, so capturing random by reference is enough; each
  // rule keeps its own copy of the function.
  Common::LinqExtensions::ForEach(std::views::iota(0, kNormalMen), [this, &random](int) {
    RuleBase()->AddRule(random ? std::make_shared<NormalManRule>(random) : std::make_shared<NormalManRule>());
  });
  AddRule(std::make_shared<NoisyManRule>());
}

}  // namespace RuleBaseSystem::Samples::Picnic
