/*
 * Fixes the threshold type of ThreasholdPlanFilter to float, so a plan passes when its
 * CompareTo(float) result is negative.
 */
#pragma once
#include "foundation/rules/ThreasholdPlanFilter.h"

namespace RuleBaseSystem {

template <PlanType TPlan>
class FloatThreasholdPlanFilter : public ThreasholdPlanFilter<TPlan, float> {
 public:
  explicit FloatThreasholdPlanFilter(float threashold) : ThreasholdPlanFilter<TPlan, float>(threashold) {}
};

}  // namespace RuleBaseSystem
