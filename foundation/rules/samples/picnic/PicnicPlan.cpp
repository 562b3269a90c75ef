/*
 * Compares and names picnic plans by their activity alone.
 */
#include "foundation/rules/samples/picnic/PicnicPlan.h"

namespace RuleBaseSystem::Samples::Picnic {

bool PicnicPlan::Equals(const IPlan* other) const {
  // The cast gives null for a null pointer or another kind of plan, so both compare unequal.
  const auto* picnic = dynamic_cast<const PicnicPlan*>(other);
  return picnic && picnic->activity == activity;
}

std::string PicnicPlan::ToString() const {
  switch (activity) {
    case Activity::GoPicnic:
      return "GoPicnic";
    case Activity::StayHome:
      return "StayHome";
  }
  // Reached only by a value without a name in the enum: 7 gives "7".
  return std::to_string(static_cast<int>(activity));
}

}  // namespace RuleBaseSystem::Samples::Picnic
