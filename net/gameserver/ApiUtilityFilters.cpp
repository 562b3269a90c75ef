#include <memory>

#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/filters/AllFilter.h"

namespace Ostrel::Network {

// The common filter comes first; the per-call filters and the error-code check follow it.
void ApiUtility::SetupFilters() {
  ApiCore::Api<>::ClearFilters();
  ApiCore::Api<>::AddFilter(std::make_shared<Filters::Common::AllFilter>());
}

}  // namespace Ostrel::Network
