#include "net/gameserver/filters/AllFilter.h"

#include "app/TimeManager.h"
#include "engine/SystemInfo.h"
#include "net/apicore/ApiBase.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/NotReachableException.h"
#include "net/gameserver/filters/RefreshSuspension.h"
#include "net/services/NetServices.h"

namespace Ostrel::Network::Filters::Common {

void AllFilter::OnRequest(ApiCore::IApi& api, const ApiCore::ModelRef&) {
  // Kinds left suspended by a call that ended without its reply come back before anything
  // else is read.
  RefreshSuspension::Sweep();
  if (engine::SystemInfo::InternetReachability() == engine::NetworkReachability::NotReachable)
    throw Exceptions::NotReachableException(api, "Not Reachable");
}

bool AllFilter::OnResponse(ApiCore::IApi& api, const std::shared_ptr<Models::CommonResponse<>>& response) {
  RefreshSuspension::Sweep();
  const ApiCore::StringTable headers = api.ResponseHeaders();
  if (std::optional<std::string> time = headers.Get(kServerTimeHeader)) {
    const auto* call = dynamic_cast<const ApiCore::ApiBase*>(&api);
    // Half the round trip: the server stamped the reply about midway.
    const double offset = call ? call->ElapsedTime() * 0.5 : 0.0;
    app::TimeManager::Initialize(app::TimeManager::Mode::Relative, *time, offset);
  }
  if (std::optional<std::string> token = headers.Get(kCustomTokenHeader)) {
    token_ = *token;
    ApiUtility::SetCustomToken(*token);
  }
  Services::IEmergencyMessage* banner = Services::NetServices::EmergencyMessage();
  if (banner && banner->IsExist() && response && !response->emergency_message) banner->Destroy();
  return false;
}

}  // namespace Ostrel::Network::Filters::Common
