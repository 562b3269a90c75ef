#pragma once
#include "net/gameserver/api/EfficacyPeriods.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::EfficacyPeriods {

// Using a boost item: the reply's running effects replace the held ones.
class UseItemFilter : public SuspendingFilter<Api::EfficacyPeriods::UseItem, Api::EfficacyPeriods::Requests::UseItem, Models::CommonResponse<Models::ResponseEfficacyPeriodUseItem>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseEfficacyPeriodUseItem& reply) override;
};

}  // namespace Ostrel::Network::Filters::EfficacyPeriods
