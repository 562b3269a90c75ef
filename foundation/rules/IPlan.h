#pragma once
#include <memory>

namespace RuleBaseSystem {

// Marks a proposal.
class IPlan {
 public:
  virtual ~IPlan() = default;
};

using PlanPtr = std::shared_ptr<IPlan>;

}  // namespace RuleBaseSystem
