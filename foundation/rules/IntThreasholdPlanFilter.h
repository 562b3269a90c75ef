/*
 * Fixes the threshold type of ThreasholdPlanFilter to int; a plan passes when CompareTo(int) is
 * below zero.
 */
#pragma once
#include "foundation/rules/ThreasholdPlanFilter.h"

namespace RuleBaseSystem {

template <PlanType TPlan>
class IntThreasholdPlanFilter : public ThreasholdPlanFilter<TPlan, int> {
 public:
  explicit IntThreasholdPlanFilter(int threashold) : ThreasholdPlanFilter<TPlan, int>(threashold) {}
};

}  // namespace RuleBaseSystem
