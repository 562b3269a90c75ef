#pragma once
#include "foundation/rules/IContext.h"

namespace RuleBaseSystem {

// Base of concrete contexts, which add the fields their rules read.
class Context : public IContext {
 protected:
  Context() = default;
};

}  // namespace RuleBaseSystem
