/*
 * Contract for turning one sequence of typed plans into another, so one filter's output can feed
 * the next.
 */
#pragma once
#include <memory>

#include "foundation/rules/Plan.h"
#include "foundation/rules/common/Sequence.h"

namespace RuleBaseSystem {

template <PlanType TPlan>
class IPlanFilter {
 public:
  virtual ~IPlanFilter() = default;
  virtual Common::Sequence<std::shared_ptr<TPlan>> Filter(Common::Sequence<std::shared_ptr<TPlan>> plans) = 0;
};

}  // namespace RuleBaseSystem
