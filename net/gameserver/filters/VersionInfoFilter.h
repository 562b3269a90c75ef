#pragma once
#include "net/apicore/ApiFilter.h"
#include "net/gameserver/api/Versions.h"

namespace Ostrel::Network::Filters::Versions {

// The version reply's own statuses: version failures go to their handlers, a time gap or a
// maintenance offers its retry dialog, and the chain stops there.
class VersionInfoFilter : public ApiCore::ApiFilter<Api::Versions::Info, ApiCore::Object,
                                                    Models::CommonResponse<Models::ResponseVersionInfo>> {
 public:
  bool OnResponse(ApiCore::IApi& api,
                  const std::shared_ptr<Models::CommonResponse<Models::ResponseVersionInfo>>& response) override;
};

}  // namespace Ostrel::Network::Filters::Versions
