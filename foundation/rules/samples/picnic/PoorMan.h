/*
 * An engine set up with UnfairRuleBase, whose AddRule takes a weight, in place of the default rule
 * base that NormalMan uses.
 */
#pragma once
#include <memory>

#include "foundation/rules/FlexibleJudge.h"
#include "foundation/rules/PlanPool.h"
#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/UnfairRuleBase.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"

namespace RuleBaseSystem::Samples::Picnic {

// Only the money counts: weather and mood vote with weight 0.
class PoorMan : public RuleBaseEngine<PicnicContext, PicnicPlan, UnfairRuleBase<PicnicContext>,
                                      PlanPool<PicnicContext>, FlexibleJudge> {
 public:
  // Also fills the rule base, so a new PoorMan already has its three rules.
  explicit PoorMan(std::shared_ptr<PicnicContext> context);
};

}  // namespace RuleBaseSystem::Samples::Picnic
