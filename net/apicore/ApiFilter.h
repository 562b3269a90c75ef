#pragma once
#include <memory>
#include <type_traits>

#include "net/apicore/IApiFilter.h"
#include "net/apicore/exception/ClientException.h"

namespace ApiCore {

// How a filter of model type T receives the model: typed, or as it stands for the plain
// object type (which every model is).
template <class T>
using ModelArg = std::conditional_t<std::is_same_v<T, Object>, const ModelRef&, const std::shared_ptr<T>&>;

// ApiFilter<>: the base (targets every call, does nothing);
// ApiFilter<TRequestModel, TResponseModel>: every call, typed hooks for models of those types;
// ApiFilter<TApi, TRequestModel, TResponseModel>: calls of exactly the class TApi.
template <class... T>
class ApiFilter;

template <>
class ApiFilter<> : public IApiFilter {
 public:
  bool IsTarget(IApi&) override { return true; }
  void OnBaseRequest(IApi&, const ModelRef&) override {}
  bool OnBaseResponse(IApi&, const ModelRef&) override { return false; }

 protected:
  // Null for no model; the model as a T when it is one; else a ClientException for the call.
  template <class T>
  static ModelRef ValidateApiModel(IApi& api, const ModelRef& model) {
    if (!model) return {};
    if constexpr (std::is_same_v<T, Object>) {
      return model;
    } else {
      if (model.Is<T>()) return model;
      throw Exception::ClientException(
          api, "Unable to cast object of type '" + TypeName(model.Type()) + "' to type '" + TypeName<T>() + "'.");
    }
  }

  template <class T>
  static decltype(auto) Typed(const ModelRef& model) {
    if constexpr (std::is_same_v<T, Object>) return (model);
    else return model.As<T>();
  }
};

template <class TRequestModel, class TResponseModel>
class ApiFilter<TRequestModel, TResponseModel> : public ApiFilter<> {
 public:
  void OnBaseRequest(IApi& api, const ModelRef& request) override {
    if constexpr (!std::is_same_v<TRequestModel, Object>) {
      if (request && !request.Is<TRequestModel>()) return;
    }
    OnRequest(api, Typed<TRequestModel>(request));
  }
  bool OnBaseResponse(IApi& api, const ModelRef& response) override {
    if (!response) return false;
    if constexpr (!std::is_same_v<TResponseModel, Object>) {
      if (!response.Is<TResponseModel>()) return false;
    }
    return OnResponse(api, Typed<TResponseModel>(response));
  }

  // The request model, or null when the call has none.
  virtual void OnRequest(IApi&, ModelArg<TRequestModel>) {}
  virtual bool OnResponse(IApi&, ModelArg<TResponseModel>) { return false; }
};

template <class TApi, class TRequestModel, class TResponseModel>
class ApiFilter<TApi, TRequestModel, TResponseModel> : public ApiFilter<> {
 public:
  bool IsTarget(IApi& api) override { return typeid(api) == typeid(TApi); }
  void OnBaseRequest(IApi& api, const ModelRef& request) override {
    ModelRef model = ValidateApiModel<TRequestModel>(api, request);
    if (!model && !std::is_same_v<TRequestModel, Object>) return;
    OnRequest(api, Typed<TRequestModel>(model));
  }
  bool OnBaseResponse(IApi& api, const ModelRef& response) override {
    ModelRef model = ValidateApiModel<TResponseModel>(api, response);
    if (!model && !std::is_same_v<TResponseModel, Object>) return false;
    return OnResponse(api, Typed<TResponseModel>(model));
  }

  virtual void OnRequest(IApi&, ModelArg<TRequestModel>) {}
  virtual bool OnResponse(IApi&, ModelArg<TResponseModel>) { return false; }
};

}  // namespace ApiCore
