#pragma once
#include "net/apicore/ApiFilter.h"

namespace Ostrel::Network::Filters::Common {

// Last in the chain: a reply that still carries an error code, or an error text in its
// message, becomes the failure its handler expects.
class ErrorCodeCheckFilter : public ApiCore::ApiFilter<> {
 public:
  bool OnBaseResponse(ApiCore::IApi& api, const ApiCore::ModelRef& response) override;
};

}  // namespace Ostrel::Network::Filters::Common
