/*
 * Wraps a proposal with a reliability factor while leaving equality and type requests to the
 * wrapped plan. Reliability affects the certainty and the text, but not whether two plans are
 * equal.
 */
#include "foundation/rules/UncertainPlan.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace RuleBaseSystem {
namespace {

// The platform's default text of a single-precision number: seven significant digits.
std::string FormatSingle(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also compares equal to zero, so it prints as 0 and not -0.
  if (value == 0.0f) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

}  // namespace

UncertainPlan::UncertainPlan(PlanPtr plan, float reliability) : plan(std::move(plan)), reliability(reliability) {}

float UncertainPlan::certainty() const {
  // A fuzzy plan of certainty 0.5 under reliability 0.5 counts 0.25; a plain or null plan counts
  // 0.5.
  if (const auto* fuzzy = dynamic_cast<const IFuzzy*>(plan.get())) return reliability * fuzzy->certainty();
  return reliability;
}

bool UncertainPlan::Equals(const IPlan* other) const {
  // Removes one layer from the other side, so a wrapper can equal both a bare plan and another
  // wrapper of it.
  if (const auto* wrapper = dynamic_cast<const UncertainPlan*>(other)) other = wrapper->plan.get();
  if (!plan) return other == nullptr;
  if (const auto* wrapped = dynamic_cast<const Plan*>(plan.get())) return wrapped->Equals(other);
  return plan.get() == other;
}

PlanPtr UncertainPlan::ValidatePlan(PlanTypeTest isRequestedType) {
  // The test sees the wrapped plan, so a request for UncertainPlan itself gives null unless the
  // wrapped plan is one.
  if (!plan || !isRequestedType(*plan)) return nullptr;
  return plan;
}

std::string UncertainPlan::ToString() const {
  std::string wrapped;
  if (const auto* asPlan = dynamic_cast<const Plan*>(plan.get())) {
    wrapped = asPlan->ToString();
  } else if (plan) {
    // typeid of a reference to a polymorphic object gives its run-time type, not IPlan.
    const auto& wrappedPlan = *plan;
    wrapped = TypeName(typeid(wrappedPlan), true);
  }
  return TypeName(typeid(*this), false) + " plan=" + wrapped + ", reliability=" + FormatSingle(reliability);
}

}  // namespace RuleBaseSystem
