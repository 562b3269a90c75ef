/*
 * Suspends the refresh of running effects while the item is being used, then installs the reply's
 * effects as one list that overwrites the old.
 */
#include "net/gameserver/filters/UseItemFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::EfficacyPeriods {

RefreshSuspension::Kinds UseItemFilter::Kinds() const { return {&typeid(Models::EntityEfficacyPeriod)}; }

void UseItemFilter::Apply(const Models::ResponseEfficacyPeriodUseItem& reply) {
  RefreshList<Models::EntityEfficacyPeriod>(&User::RefreshEfficacyPeriods, reply.efficacy_periods, true);
}

}  // namespace Ostrel::Network::Filters::EfficacyPeriods
