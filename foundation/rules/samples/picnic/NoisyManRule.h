/*
 * One rule that answers with many equal plans, which is why it derives from Rule, whose Decide
 * returns a vector, and not from SimpleRule.
 */
#pragma once
#include <memory>
#include <vector>

#include "foundation/rules/Rule.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"

namespace RuleBaseSystem::Samples::Picnic {

// Shouts for a picnic a hundred times over.
class NoisyManRule : public Rule<PicnicContext, PicnicPlan> {
 public:
  // Number of plans returned by each Decide call.
  static constexpr int kVotes = 100;

 protected:
  std::vector<std::shared_ptr<PicnicPlan>> Decide(const std::shared_ptr<PicnicContext>& context) override;
};

}  // namespace RuleBaseSystem::Samples::Picnic
