#pragma once
#include <memory>

#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"

namespace RuleBaseSystem::Samples::Picnic {

// The three everyday rules outvoted by a hundred who never go.
class NegativeGroup : public RuleBaseEngine<PicnicContext, PicnicPlan> {
 public:
  static constexpr int kNaysayers = 100;

  explicit NegativeGroup(std::shared_ptr<PicnicContext> context);
};

}  // namespace RuleBaseSystem::Samples::Picnic
