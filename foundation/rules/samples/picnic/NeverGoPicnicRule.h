#pragma once
#include <memory>

#include "foundation/rules/SimpleRule.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"

namespace RuleBaseSystem::Samples::Picnic {

// Always stays home, whatever the day is like.
class NeverGoPicnicRule : public SimpleRule<PicnicContext, PicnicPlan> {
 protected:
  std::shared_ptr<PicnicPlan> Decide(const std::shared_ptr<PicnicContext>& context) override;
};

}  // namespace RuleBaseSystem::Samples::Picnic
