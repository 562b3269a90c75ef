#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/rules/IPlan.h"

namespace RuleBaseSystem {

// Answers whether a plan is of a requested plan type.
using PlanTypeTest = bool (*)(const IPlan& plan);

template <class TPlan>
bool IsPlanOf(const IPlan& plan) {
  return dynamic_cast<const TPlan*>(&plan) != nullptr;
}

// Base of plans. Plans are held by std::shared_ptr.
class Plan : public IPlan, public std::enable_shared_from_this<Plan> {
 public:
  // The equality the judges count proposals by; by default only this very object.
  virtual bool Equals(const IPlan* other) const;
  // This plan when it is of the requested type, else none.
  virtual PlanPtr ValidatePlan(PlanTypeTest isRequestedType);
  // The full type name, as the root object gives it.
  virtual std::string ToString() const;

  // The qualified ("RuleBaseSystem.Plan") or short ("Plan") name of a type.
  static std::string TypeName(const std::type_info& type, bool qualified);
};

template <class T>
concept PlanType = std::derived_from<T, Plan>;

}  // namespace RuleBaseSystem
