#pragma once
#include "net/apicore/ApiFilter.h"

namespace ApiCore {

// A response hook only, for calls of exactly the class TApi.
template <class TApi, class TResponseModel>
class ApiCallback : public ApiFilter<> {
 public:
  bool IsTarget(IApi& api) override { return typeid(api) == typeid(TApi); }
  void OnBaseRequest(IApi&, const ModelRef&) override {}
  bool OnBaseResponse(IApi& api, const ModelRef& response) override {
    ModelRef model = ValidateApiModel<TResponseModel>(api, response);
    if (!model) return false;
    return OnResponse(api, Typed<TResponseModel>(model));
  }

  virtual bool OnResponse(IApi& api, ModelArg<TResponseModel> response) = 0;
};

}  // namespace ApiCore
