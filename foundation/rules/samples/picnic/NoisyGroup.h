#pragma once
#include <memory>

#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"
#include "foundation/rules/samples/picnic/RandomSource.h"

namespace RuleBaseSystem::Samples::Picnic {

// Ten coin tossers against one who proposes a picnic a hundred times: the noise wins.
class NoisyGroup : public RuleBaseEngine<PicnicContext, PicnicPlan> {
 public:
  static constexpr int kNormalMen = 10;

  // Each coin tosser draws from a clock-seeded source of its own.
  explicit NoisyGroup(std::shared_ptr<PicnicContext> context);
  // All coin tossers draw from the one source, in the order they were added.
  NoisyGroup(std::shared_ptr<PicnicContext> context, RandomSource random);

 private:
  void AddRules(const RandomSource& random);
};

}  // namespace RuleBaseSystem::Samples::Picnic
