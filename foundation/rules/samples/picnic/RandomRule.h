/*
 * A rule that uses chance instead of the context; its base class wraps each pair that Decide
 * returns in an UncertainPlan.
 */
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/rules/UncertainRule.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"
#include "foundation/rules/samples/picnic/RandomSource.h"

namespace RuleBaseSystem::Samples::Picnic {

// Proposes both activities, each with a random reliability.
class RandomRule : public UncertainRule<PicnicContext, PicnicPlan> {
 public:
  // Draws from a clock-seeded source of its own.
  RandomRule();
  // Throws std::invalid_argument when the source is empty.
  explicit RandomRule(RandomSource random);

 protected:
  std::vector<std::pair<std::shared_ptr<PicnicPlan>, float>> Decide(
      const std::shared_ptr<PicnicContext>& context) override;

 private:
  RandomSource random_;
};

}  // namespace RuleBaseSystem::Samples::Picnic
