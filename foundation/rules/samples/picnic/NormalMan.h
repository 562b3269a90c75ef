#pragma once
#include <memory>

#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/samples/picnic/PicnicContext.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"

namespace RuleBaseSystem::Samples::Picnic {

// Weather, mood and money each get one vote; the majority decides.
class NormalMan : public RuleBaseEngine<PicnicContext, PicnicPlan> {
 public:
  explicit NormalMan(std::shared_ptr<PicnicContext> context);
};

}  // namespace RuleBaseSystem::Samples::Picnic
