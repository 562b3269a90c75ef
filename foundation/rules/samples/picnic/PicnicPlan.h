#pragma once
#include <string>

#include "foundation/rules/Plan.h"
#include "foundation/rules/samples/picnic/Activity.h"

namespace RuleBaseSystem::Samples::Picnic {

class PicnicPlan : public Plan {
 public:
  explicit PicnicPlan(Activity activity) : activity(activity) {}

  // Equal to any picnic plan of the same activity.
  bool Equals(const IPlan* other) const override;
  // The activity's name, as "GoPicnic".
  std::string ToString() const override;

  Activity activity;
};

}  // namespace RuleBaseSystem::Samples::Picnic
