#pragma once
// The request framework. Api<> is the static core every call shares (base address, common
// headers and form, client, converters, filters, exception handlers, the model cache);
// Api<TApi, TRequestModel, TResponseModel> is the base of a call class, and
// Api<TApi, TResponseModel> the base of a call without request data:
//
//   struct SellRequest { ... static auto Parameters() { ... } };   // see ParameterAttribute.h
//   class Sell : public ApiCore::Api<Sell, SellRequest, CommonResponse<ResponseWeaponSell>> {
//    public:
//     static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/sell.json"};
//     using Api::Api;
//   };
//
//   Sell call(SellRequest{...});
//   co_await call;
//   if (call.IsSuccess()) use(call.GetResponseData());
#include <any>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "net/apicore/ApiBase.h"
#include "net/apicore/ApiRequestParameterBuilder.h"
#include "net/apicore/IApiFilter.h"
#include "net/apicore/IHttpClient.h"
#include "net/apicore/IObjectConverter.h"
#include "net/apicore/ModelType.h"
#include "net/apicore/SystemExceptions.h"
#include "net/apicore/exception/ClientException.h"
#include "net/apicore/exception/IExceptionHandler.h"

namespace ApiCore {

// True for the bare envelope typed with the plain object type, the one reply model that may
// come with an empty body (the game's models say which type that is).
template <class T>
inline constexpr bool IsBareResponse = false;

template <class... T>
class Api;

template <>
class Api<> {
 public:
  using PathModifier = std::function<std::string(const std::string&)>;
  using TimeProvider = std::function<std::pair<std::string, std::string>()>;
  using Action = std::function<void()>;

  // --- configuration ------------------------------------------------------------------------
  static const std::string& BaseURL();
  static void SetBaseURL(std::string url);
  // Seconds; copied into each new call.
  static double DefaultTimeout();
  static void SetDefaultTimeout(double seconds);
  static const std::string& Method();
  static void SetMethod(std::string method);
  static const std::string& Accept();
  static void SetAccept(std::string accept);
  static const PathModifier& ModifiedPath();
  static void SetModifiedPath(PathModifier modifier);
  // Gives the (key, value) put into the common form before every send.
  static const TimeProvider& RequestTimeProvider();
  static void SetRequestTimeProvider(TimeProvider provider);
  static const Action& OnStartConnection();
  static void SetOnStartConnection(Action action);
  static const Action& OnFinishConnection();
  static void SetOnFinishConnection(Action action);

  // The live tables every call copies when it is begun.
  static StringTable& CommonHeaders();
  static FormTable& CommonForm();
  static Object& CommonQueryParameters();
  static void SetCommonQueryParameters(Object parameters);
  // "?" and the common query parameters as key=value joined with "&" (nothing escaped);
  // empty when there are none.
  static std::string CommonQuery();
  // CommonQuery with the common form's entries appended the same way.
  static std::string CommonQueryWithForm();

  // --- client and converters ----------------------------------------------------------------
  // The installed client; the default client is made on first use when none was installed.
  static IHttpClient& Client();
  static void SetClient(std::shared_ptr<IHttpClient> client);
  static IObjectConverter& RequestConverter();
  static void SetRequestConverter(std::shared_ptr<IObjectConverter> converter);
  // Content type to converter, in registration order.
  static const std::vector<std::shared_ptr<IObjectConverter>>& ResponseConverters();
  // Content types compare exactly (letter case counts); null when none serves it.
  static IObjectConverter* GetResponseConverter(const std::string& contentType);
  // The "content-type" header (any case) before its first ";", trimmed; empty when missing.
  static std::string GetContentType(const StringTable& headers);

  // --- per call type ----------------------------------------------------------------------
  // Opaque to the framework: the game keeps what a lost connection does to a call type.
  static void SetResumeAction(const std::type_info& apiType, std::any action);
  static const std::any* GetResumeAction(const std::type_info& apiType);
  static void ClearResumeActions();

  // --- model cache --------------------------------------------------------------------------
  // Asked for every record a reply makes; most clients cache no type at all, which is told
  // here without a call.
  static bool IsCaching(const std::type_info& type) { return cachedTypes_ != 0 && IsCachingType(type); }
  static void SetCaching(const std::type_info& type, bool on);
  // Kept only while the type is cached. `data` holds a std::shared_ptr<T>.
  static void SetCacheData(const std::type_info& type, std::any data);
  // The cached model under `type` when the type is cached and holds a T; else null.
  template <class T>
  static std::shared_ptr<T> GetCacheData(const std::type_info& type) {
    const std::any* held = CacheSlot(type);
    if (!held) return nullptr;
    const auto* model = std::any_cast<std::shared_ptr<T>>(held);
    return model ? *model : nullptr;
  }
  template <class T>
  static std::shared_ptr<T> GetCacheData() {
    return GetCacheData<T>(typeid(T));
  }
  // Forgets every model and switches caching off for every type.
  static void ClearCache();

  // --- filters ------------------------------------------------------------------------------
  static void AddFilter(std::shared_ptr<IApiFilter> filter);
  static bool RemoveFilter(const std::shared_ptr<IApiFilter>& filter);
  static void ClearFilters();
  // The filters that target the call, in order, as they stand now.
  static std::vector<std::shared_ptr<IApiFilter>> GetFilters(IApi& api);

  // --- exception handlers -------------------------------------------------------------------
  // False when the handler is registered already.
  static bool AddExceptionHandler(std::shared_ptr<Exception::IExceptionHandler> handler);
  // Registers a new T; false when T is no concrete handler made without arguments.
  template <class T>
  static bool AddExceptionHandler() {
    if constexpr (std::is_base_of_v<Exception::IExceptionHandler, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
      return AddExceptionHandler(std::make_shared<T>());
    } else {
      return false;
    }
  }
  static bool RemoveExceptionHandler(const std::shared_ptr<Exception::IExceptionHandler>& handler);
  // Removes every handler whose class is exactly the type.
  static bool RemoveExceptionHandler(const std::type_info& handlerType);
  template <class T>
  static bool RemoveExceptionHandler() {
    return RemoveExceptionHandler(typeid(T));
  }
  // Forgets the last exception and every handler.
  static void ClearExceptionHandlers();
  // Runs OnFinishConnection, then asks the handlers in order until one answers true.
  static bool Dispatch(const std::exception& exception);

  // Guarded runs: the action's result; when it raises and a handler accepts the failure, the
  // fallback's answer (or the empty value); when none accepts, the failure goes on unchanged.
  template <class F, class G>
  static std::invoke_result_t<F&> HandleException(F&& action, G&& fallback) {
    ClearLastException();
    try {
      return action();
    } catch (const std::exception& failure) {
      if (!Dispatch(failure)) throw;
      SetLastException(std::current_exception(), failure.what());
    }
    return fallback();
  }
  template <class F>
  static std::invoke_result_t<F&> HandleException(F&& action) {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
      return HandleException(action, [] {});
    } else {
      return HandleException(action, [] { return R{}; });
    }
  }
  static std::exception_ptr GetLastException();
  static std::optional<std::string> GetLastError();

  // --- request steps ------------------------------------------------------------------------
  // Puts a fresh request time into the common form; false when that failed (and was handled).
  static bool PrepareRequest();
  // Sends the call through the method table; null when it failed and a handler accepted it.
  static std::unique_ptr<IApiRequest> GetRequest(ApiBase& call);
  static std::unique_ptr<IApiRequest> Get(ApiBase& call);
  static std::unique_ptr<IApiRequest> Post(ApiBase& call);

  // Reads a finished request into the call's reply model, runs the response hooks and caches
  // the model under the call's class. Null when it failed and a handler accepted it, and for
  // the bare envelope with an empty body.
  template <class T>
  static std::shared_ptr<T> GetResponse(ApiBase& call, IApiRequest& request) {
    SetCacheData(typeid(call), std::any(), /*always=*/true);
    return HandleException([&]() -> std::shared_ptr<T> { return ReadResponse<T>(call, request); },
                           [] { return std::shared_ptr<T>(); });
  }

  // The request and reply model types of a call.
  static const std::type_info& GetRequestDataType(const ApiBase& call) { return call.RequestDataType(); }
  static const std::type_info& GetResponseDataType(const ApiBase& call) { return call.ResponseDataType(); }

  // Runs the response hooks of the filters that target the call until one claims the reply.
  static void RunResponseFilters(IApi& call, const ModelRef& response);

 private:
  template <class T>
  static std::shared_ptr<T> ReadResponse(ApiBase& call, IApiRequest& request) {
    if (const Action& finish = OnFinishConnection()) finish();
    auto status = request.HttpStatusCode();
    if (status && *status < 0) throw Exception::ClientException(call, "Connection Error : " + TypeName<T>());
    const Bytes* data = request.Data();
    if (data && !data->empty()) {
      const StringTable* received = request.ResponseHeaders();
      StringTable headers = received ? StringTable::CopyOf(*received, true) : StringTable(true);
      const std::string contentType = GetContentType(headers);
      IObjectConverter* converter = GetResponseConverter(contentType);
      if (!converter) throw Exception::ClientException(call, UnsupportedContentTypeMessage(contentType, *data));
      ModelRef converted = converter->DeserializeObject(call, *data, ModelType::Of<T>());
      std::shared_ptr<T> model = converted.As<T>();
      if (converted && !model) {
        throw InvalidCastException("Unable to cast object of type '" + TypeName(converted.Type()) + "' to type '" +
                                   TypeName<T>() + "'.");
      }
      // A body of null is no reply model either.
      if (!model) throw Exception::ClientException(call, "Null Response Data : " + TypeName<T>());
      RunResponseFilters(call, ModelRef::Of(model));
      SetCacheData(typeid(call), std::any(model));
      return model;
    }
    if constexpr (IsBareResponse<T>) {
      RunResponseFilters(call, ModelRef::Of(std::make_shared<Object>()));
      return nullptr;
    } else {
      throw Exception::ClientException(call, "Null Response Data : " + TypeName<T>());
    }
  }

  static void SetCacheData(const std::type_info& type, std::any data, bool always);
  static const std::any* CacheSlot(const std::type_info& type);
  static bool IsCachingType(const std::type_info& type);
  // The size of the set of cached types as last changed here: never 0 while a type is cached
  // (a reset of the state may leave it above, which only costs the look-up).
  static inline std::size_t cachedTypes_ = 0;
  static void ClearLastException();
  static void SetLastException(std::exception_ptr exception, std::string message);
  // "Not Supported Content-Type : <type> data=<hex>", with at most 256 bytes of the body.
  static std::string UnsupportedContentTypeMessage(const std::string& contentType, const Bytes& data);
};

// The base of a call class with request data.
template <class TApi, class TRequestModel, class TResponseModel>
class Api<TApi, TRequestModel, TResponseModel> : public ApiBase {
  static_assert(std::is_same_v<TRequestModel, Object> || RequestModel<TRequestModel>,
                "a request model lists its fields with `static auto Parameters()`");

 public:
  using RequestModelType = TRequestModel;
  using ResponseModelType = TResponseModel;

  explicit Api(TRequestModel requestData)
    requires(!std::is_same_v<TRequestModel, Object>)
      : ApiBase(AttributeOf()), requestData_(std::make_shared<TRequestModel>(std::move(requestData))) {}
  // A call without request data.
  Api() : ApiBase(AttributeOf()) {}

  ModelRef RequestData() override { return ModelRef::Of(requestData_); }
  ModelRef ResponseData() override { return ModelRef::Of(responseData_); }
  const std::shared_ptr<TRequestModel>& GetRequestData() const { return requestData_; }
  const std::shared_ptr<TResponseModel>& GetResponseData() const { return responseData_; }
  const std::type_info& RequestDataType() const override { return typeid(TRequestModel); }
  const std::type_info& ResponseDataType() const override { return typeid(TResponseModel); }

  void Dispose() override {
    ApiBase::Dispose();
    responseData_.reset();
  }

  bool IsAvailable(std::string* error) { return ApiBase::IsAvailable(*this, error); }
  static bool IsAvailable(TRequestModel requestData, std::string* error)
    requires(!std::is_same_v<TRequestModel, Object>)
  {
    TApi call(std::move(requestData));
    return ApiBase::IsAvailable(call, error);
  }

  // --- per call type ----------------------------------------------------------------------
  static bool Caching() { return Api<>::IsCaching(typeid(TApi)); }
  static void SetCaching(bool on) { Api<>::SetCaching(typeid(TApi), on); }
  static std::shared_ptr<TResponseModel> GetLastResponseData() { return Api<>::GetCacheData<TResponseModel>(typeid(TApi)); }
  static const std::any* ResumeAction() { return Api<>::GetResumeAction(typeid(TApi)); }
  static void SetResumeAction(std::any action) { Api<>::SetResumeAction(typeid(TApi), std::move(action)); }

 protected:
  void BeginRequest() override {
    if (!Api<>::PrepareRequest()) {
      CompleteWithError(LastErrorText(), true, false);
      return;
    }
    StartAttempt();
    if (requestData_) {
      if constexpr (!std::is_same_v<TRequestModel, Object>) {
        ApiRequestParameterBuilder builder(*this, *requestData_);
        // A build that failed has no form: the call fails rather than ending without a model.
        if (!builder.Form()) {
          CompleteWithError(LastErrorText(), true, false);
          return;
        }
        bool merged = Api<>::HandleException(
            [&] {
              MergeBuilt(builder);
              return true;
            },
            [] { return false; });
        if (!merged) {
          CompleteWithError(LastErrorText(), true, false);
          return;
        }
      }
      AddAcceptHeader();
    }
    Send();
  }

  void FinishRequest() override {
    responseData_ = Api<>::GetResponse<TResponseModel>(*this, *request_);
    // A handled failure with an empty message still fails the call; only the bare envelope's
    // empty body leaves no model without a failure.
    if (!responseData_) CompleteWithError(Api<>::GetLastError() ? LastErrorText() : std::string(), true, true);
  }

 private:
  static const ApiAttribute& AttributeOf() {
    static_assert(requires { TApi::Attribute; }, "a call class declares `static constexpr ApiCore::ApiAttribute Attribute{path}`");
    return TApi::Attribute;
  }

  std::shared_ptr<TRequestModel> requestData_;
  std::shared_ptr<TResponseModel> responseData_;
};

// The base of a call class without request data.
template <class TApi, class TResponseModel>
class Api<TApi, TResponseModel> : public Api<TApi, Object, TResponseModel> {
 public:
  Api() = default;
};

}  // namespace ApiCore
