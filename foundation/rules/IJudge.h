#pragma once
#include <vector>

#include "foundation/rules/IPlan.h"

namespace RuleBaseSystem {

class IJudge {
 public:
  virtual ~IJudge() = default;
  // One of the given plans, or none.
  virtual PlanPtr Execute(const std::vector<PlanPtr>& plans) = 0;
};

}  // namespace RuleBaseSystem
