#pragma once
#include <memory>

#include "foundation/rules/FlexibleJudge.h"
#include "foundation/rules/NormalizedPlanPool.h"
#include "foundation/rules/RuleBase.h"
#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"
#include "foundation/rules/samples/picnic/RandomSource.h"

namespace RuleBaseSystem::Samples::Picnic {

// The same voices, but every rule weighs one vote in total, so the noisy one counts once among eleven.
class FairGroup : public RuleBaseEngine<PicnicContext, PicnicPlan, RuleBase<PicnicContext>,
                                        NormalizedPlanPool<PicnicContext>, FlexibleJudge> {
 public:
  static constexpr int kNormalMen = 10;

  // Each coin tosser draws from a clock-seeded source of its own.
  explicit FairGroup(std::shared_ptr<PicnicContext> context);
  // All coin tossers draw from the one source, in the order they were added.
  FairGroup(std::shared_ptr<PicnicContext> context, RandomSource random);

 private:
  void AddRules(const RandomSource& random);
};

}  // namespace RuleBaseSystem::Samples::Picnic
