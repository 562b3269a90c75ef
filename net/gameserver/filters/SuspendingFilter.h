#pragma once
#include <memory>

#include "net/apicore/ApiFilter.h"
#include "net/gameserver/filters/RefreshSuspension.h"

namespace Ostrel::Network::Filters {

// A call filter that installs whole lists itself: its request hook suspends the single-model
// refresh of its kinds, its reply hook applies a successful reply and then resumes them,
// whatever the reply said.
template <class TApi, class TRequestModel, class TResponseModel>
class SuspendingFilter : public ApiCore::ApiFilter<TApi, TRequestModel, TResponseModel> {
 public:
  void OnRequest(ApiCore::IApi& api, ApiCore::ModelArg<TRequestModel> request) override {
    Prepare(api, request);
    RefreshSuspension::Suspend(api, Kinds());
  }
  bool OnResponse(ApiCore::IApi& api, ApiCore::ModelArg<TResponseModel> response) override {
    struct Resumer {
      ApiCore::IApi& call;
      ~Resumer() { RefreshSuspension::Resume(call); }
    } resumer{api};
    if (response && response->error_code == 0 && response->message) Apply(*response->message);
    return false;
  }

 protected:
  virtual RefreshSuspension::Kinds Kinds() const = 0;
  virtual void Prepare(ApiCore::IApi&, ApiCore::ModelArg<TRequestModel>) {}
  // The reply's message of a reply with error code 0.
  virtual void Apply(const typename TResponseModel::MessageType::element_type&) {}
};

// A call filter that reads a successful reply only.
template <class TApi, class TRequestModel, class TResponseModel>
class SuccessFilter : public ApiCore::ApiFilter<TApi, TRequestModel, TResponseModel> {
 public:
  bool OnResponse(ApiCore::IApi&, ApiCore::ModelArg<TResponseModel> response) override {
    if (response && response->error_code == 0 && response->message) Apply(*response->message);
    return false;
  }

 protected:
  virtual void Apply(const typename TResponseModel::MessageType::element_type& message) = 0;
};

}  // namespace Ostrel::Network::Filters
