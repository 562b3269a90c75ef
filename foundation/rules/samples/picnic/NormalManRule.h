/*
 * A rule whose answer comes from its random source and not from the context, so two calls to
 * Decide can differ.
 */
#pragma once
#include <memory>

#include "foundation/rules/SimpleRule.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"
#include "foundation/rules/samples/picnic/RandomSource.h"

namespace RuleBaseSystem::Samples::Picnic {

// Tosses a coin: stays home when the draw is below 0.5.
class NormalManRule : public SimpleRule<PicnicContext, PicnicPlan> {
 public:
  // Makes a clock-seeded source for this rule alone.
  NormalManRule();
  // Throws std::invalid_argument when the source is empty.
  explicit NormalManRule(RandomSource random);

 protected:
  std::shared_ptr<PicnicPlan> Decide(const std::shared_ptr<PicnicContext>& context) override;

 private:
  RandomSource random_;
};

}  // namespace RuleBaseSystem::Samples::Picnic
