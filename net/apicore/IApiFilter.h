#pragma once
#include "net/apicore/IApi.h"
#include "net/apicore/ModelRef.h"

namespace ApiCore {

// Sees each call on its way out (request hook) and each converted reply on its way back
// (response hook; true claims the reply, and later filters do not see it).
class IApiFilter {
 public:
  virtual ~IApiFilter() = default;
  virtual bool IsTarget(IApi& api) = 0;
  virtual void OnBaseRequest(IApi& api, const ModelRef& request) = 0;
  virtual bool OnBaseResponse(IApi& api, const ModelRef& response) = 0;
};

}  // namespace ApiCore
