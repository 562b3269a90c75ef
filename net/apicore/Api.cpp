/*
 * Keeps the process-wide settings of the API layer and carries out the steps each call shares,
 * from building the address to sending it through the HTTP client. Configuration, converters,
 * filters, handlers and cached models live in one state object that is created on first use and
 * put back to defaults by the engine's reset hook. A request is looked up by its method name, then
 * built from the base URL plus the call's own path and query; a POST also passes through the
 * request converter and the matching filters. Responses reach the filters through a separate entry
 * point, and exceptions go to the registered handlers until one accepts them.
 */
#include "net/apicore/Api.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/World.h"
#include "net/apicore/Settings.h"

namespace ApiCore {

using Exception::ClientException;
using Exception::IExceptionHandler;

namespace {

struct ApiState {
  std::unordered_set<std::type_index> cacheTypes;
  // Kept apart from cacheTypes: a type can have data here without being switched on for caching,
  // and CacheSlot then hides it.
  std::unordered_map<std::type_index, std::any> cacheData;
  std::string baseUrl;
  double defaultTimeout = Settings::DEFAULT_TIMEOUT;
  std::string method = Settings::DEFAULT_HTTP_METHOD;
  StringTable commonHeaders;
  Object commonQueryParameters = Object::object();
  FormTable commonForm = FormTable::object();
  std::string accept = Settings::DefaultAccept();
  Api<>::PathModifier modifiedPath = &Settings::DefaultModifiedPath;
  std::exception_ptr lastException;
  std::optional<std::string> lastError;
  std::vector<std::shared_ptr<IExceptionHandler>> exceptionHandlers;
  std::vector<std::shared_ptr<IApiFilter>> filters;
  std::shared_ptr<IObjectConverter> requestConverter;
  // Unset means not built yet. A built list that came out empty still counts as built and is not
  // made again.
  std::optional<std::vector<std::shared_ptr<IObjectConverter>>> responseConverters;
  Api<>::TimeProvider requestTimeProvider;
  Api<>::Action onStartConnection;
  Api<>::Action onFinishConnection;
  std::shared_ptr<IHttpClient> client;
  // One action per call type, keyed by the type's runtime identity; a second set for the same type
  // replaces the first.
  std::unordered_map<std::type_index, std::any> resumeActions;
};

// The hook is registered once, on first use. It assigns a fresh value into the same object, so a
// reference such as the one from CommonHeaders() stays bound and sees the defaults, while pointers
// to entries inside the containers no longer hold.
ApiState& State() {
  static ApiState state;
  static engine::ResetHookRegistration reset([] { state = ApiState(); });
  return state;
}

using SendOperation = std::unique_ptr<IApiRequest> (*)(ApiBase&);

// Names match exactly, including case: "GET" is found, "get" is not and makes GetRequest throw.
const std::map<std::string, SendOperation>& ApiMethods() {
  static const std::map<std::string, SendOperation> methods{{"GET", &Api<>::Get}, {"POST", &Api<>::Post}};
  return methods;
}

// Joins entries as key=value with '&' between them and no leading '?', which the callers add. Even
// an entry with an empty key leaves a '=' in the text, so the emptiness test only skips the
// separator before the first entry.
std::string EntriesText(const Object& table) {
  std::string text;
  for (const auto& [key, value] : table.items()) {
    if (!text.empty()) text += '&';
    text += key;
    text += '=';
    text += ApiRequestParameterBuilder::ValueText(value);
  }
  return text;
}

}  // namespace

// --- configuration ---------------------------------------------------------------------------

const std::string& Api<>::BaseURL() { return State().baseUrl; }
void Api<>::SetBaseURL(std::string url) { State().baseUrl = std::move(url); }
double Api<>::DefaultTimeout() { return State().defaultTimeout; }
void Api<>::SetDefaultTimeout(double seconds) { State().defaultTimeout = seconds; }
const std::string& Api<>::Method() { return State().method; }
void Api<>::SetMethod(std::string method) { State().method = std::move(method); }
const std::string& Api<>::Accept() { return State().accept; }
void Api<>::SetAccept(std::string accept) { State().accept = std::move(accept); }
const Api<>::PathModifier& Api<>::ModifiedPath() { return State().modifiedPath; }
void Api<>::SetModifiedPath(PathModifier modifier) { State().modifiedPath = std::move(modifier); }
const Api<>::TimeProvider& Api<>::RequestTimeProvider() { return State().requestTimeProvider; }
void Api<>::SetRequestTimeProvider(TimeProvider provider) { State().requestTimeProvider = std::move(provider); }
const Api<>::Action& Api<>::OnStartConnection() { return State().onStartConnection; }
void Api<>::SetOnStartConnection(Action action) { State().onStartConnection = std::move(action); }
const Api<>::Action& Api<>::OnFinishConnection() { return State().onFinishConnection; }
void Api<>::SetOnFinishConnection(Action action) { State().onFinishConnection = std::move(action); }

StringTable& Api<>::CommonHeaders() { return State().commonHeaders; }
FormTable& Api<>::CommonForm() { return State().commonForm; }
Object& Api<>::CommonQueryParameters() { return State().commonQueryParameters; }
void Api<>::SetCommonQueryParameters(Object parameters) {
  // Anything but an object, null included, becomes an empty object, so CommonQuery has keyed
  // entries to walk.
  State().commonQueryParameters = parameters.is_object() ? std::move(parameters) : Object::object();
}

std::string Api<>::CommonQuery() {
  const Object& parameters = State().commonQueryParameters;
  if (parameters.empty()) return {};
  return "?" + EntriesText(parameters);
}

std::string Api<>::CommonQueryWithForm() {
  std::string query = CommonQuery();
  if (State().commonForm.empty()) return query;
  // The form continues an existing query or starts one: "?v=1" with a form entry uid=2 gives
  // "?v=1&uid=2", and without common parameters the result is "?uid=2".
  return query + (query.empty() ? "?" : "&") + EntriesText(State().commonForm);
}

// --- client and converters -------------------------------------------------------------------

IHttpClient& Api<>::Client() {
  auto& state = State();
  // Made on first need, so a client set earlier wins. Setting a null client brings the default
  // back on the next call.
  if (!state.client) state.client = Settings::CreateDefaultClient();
  return *state.client;
}

void Api<>::SetClient(std::shared_ptr<IHttpClient> client) { State().client = std::move(client); }

IObjectConverter& Api<>::RequestConverter() {
  auto& state = State();
  if (!state.requestConverter) state.requestConverter = Settings::CreateDefaultConverter();
  return *state.requestConverter;
}

void Api<>::SetRequestConverter(std::shared_ptr<IObjectConverter> converter) { State().requestConverter = std::move(converter); }

const std::vector<std::shared_ptr<IObjectConverter>>& Api<>::ResponseConverters() {
  auto& state = State();
  if (!state.responseConverters) {
    std::vector<std::shared_ptr<IObjectConverter>> made;
    for (auto& converter : Settings::CreateResponseConverters()) {
      if (!converter) continue;
      // Keyed by content type: a later converter of the same type replaces the earlier one.
      auto same = std::find_if(made.begin(), made.end(), [&](const auto& c) { return c->ContentType() == converter->ContentType(); });
      // The replacement takes over the earlier converter's position, so the order of content types
      // stays that of their first appearance.
      if (same != made.end()) *same = converter;
      else made.push_back(converter);
    }
    state.responseConverters = std::move(made);
  }
  return *state.responseConverters;
}

// Compares the whole string, so parameters must be stripped first, as GetContentType does. The
// list keeps ownership of the result; null means no converter has that type.
IObjectConverter* Api<>::GetResponseConverter(const std::string& contentType) {
  for (const auto& converter : ResponseConverters()) {
    if (converter->ContentType() == contentType) return converter.get();
  }
  return nullptr;
}

std::string Api<>::GetContentType(const StringTable& headers) {
  // The copy is made only for a case-sensitive table, so that "Content-Type" is found too. It is a
  // named local because value points into it until the text has been copied.
  StringTable lookup = headers.IgnoresCase() ? StringTable() : StringTable::CopyOf(headers, true);
  const StringTable& table = headers.IgnoresCase() ? headers : lookup;
  const std::string* value = table.Find("content-type");
  if (!value) return {};
  std::string type = *value;
  // "application/json; charset=utf-8" becomes "application/json". A value without a semicolon is
  // returned untouched, with no trimming, and one with only blanks before the semicolon gives an
  // empty string.
  if (auto semicolon = type.find(';'); semicolon != std::string::npos) {
    type.resize(semicolon);
    auto begin = type.find_first_not_of(" \t");
    auto end = type.find_last_not_of(" \t");
    type = begin == std::string::npos ? std::string() : type.substr(begin, end - begin + 1);
  }
  return type;
}

// --- per call type ---------------------------------------------------------------------------

void Api<>::SetResumeAction(const std::type_info& apiType, std::any action) { State().resumeActions[apiType] = std::move(action); }

const std::any* Api<>::GetResumeAction(const std::type_info& apiType) {
  auto& actions = State().resumeActions;
  auto it = actions.find(apiType);
  return it == actions.end() ? nullptr : &it->second;
}

void Api<>::ClearResumeActions() { State().resumeActions.clear(); }

// --- model cache -----------------------------------------------------------------------------

bool Api<>::IsCachingType(const std::type_info& type) { return State().cacheTypes.contains(type); }

void Api<>::SetCaching(const std::type_info& type, bool on) {
  auto& types = State().cacheTypes;
  if (on) types.insert(type);
  else types.erase(type);
  // Taken from the set's size rather than counted up and down, so switching a type on twice or off
  // twice cannot skew it.
  cachedTypes_ = types.size();
}

void Api<>::SetCacheData(const std::type_info& type, std::any data) { SetCacheData(type, std::move(data), false); }

void Api<>::SetCacheData(const std::type_info& type, std::any data, bool always) {
  // With always set, the data is stored even for a type that is not caching; CacheSlot still
  // returns null for it until caching is on.
  if (!always && !IsCaching(type)) return;
  State().cacheData[type] = std::move(data);
}

const std::any* Api<>::CacheSlot(const std::type_info& type) {
  if (!IsCaching(type)) return nullptr;
  auto& data = State().cacheData;
  auto it = data.find(type);
  return it == data.end() ? nullptr : &it->second;
}

// Forgets which types are cached as well as their data, so caching must be switched on again for
// each type afterwards.
void Api<>::ClearCache() {
  State().cacheTypes.clear();
  cachedTypes_ = 0;
  State().cacheData.clear();
}

// --- filters ---------------------------------------------------------------------------------

void Api<>::AddFilter(std::shared_ptr<IApiFilter> filter) {
  // Null is dropped, but duplicates are kept: a filter added twice is asked twice and needs two
  // RemoveFilter calls, since each erases the first match only.
  if (filter) State().filters.push_back(std::move(filter));
}

bool Api<>::RemoveFilter(const std::shared_ptr<IApiFilter>& filter) {
  auto& filters = State().filters;
  auto it = std::find(filters.begin(), filters.end(), filter);
  if (it == filters.end()) return false;
  filters.erase(it);
  return true;
}

void Api<>::ClearFilters() { State().filters.clear(); }

std::vector<std::shared_ptr<IApiFilter>> Api<>::GetFilters(IApi& api) {
  std::vector<std::shared_ptr<IApiFilter>> targets;
  // A copy first: a filter may add or remove filters while it is asked.
  auto filters = State().filters;
  for (auto& filter : filters) {
    if (filter->IsTarget(api)) targets.push_back(filter);
  }
  return targets;
}

// The targets are chosen before the first one runs, and the returned list shares ownership, so a
// filter removed by an earlier one still gets its turn. The first to return true ends the round.
void Api<>::RunResponseFilters(IApi& call, const ModelRef& response) {
  for (auto& filter : GetFilters(call)) {
    if (filter->OnBaseResponse(call, response)) break;
  }
}

// --- exception handlers ----------------------------------------------------------------------

bool Api<>::AddExceptionHandler(std::shared_ptr<IExceptionHandler> handler) {
  auto& handlers = State().exceptionHandlers;
  // Identity is the pointer, so two separate handlers of the same class may both be registered.
  if (!handler || std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return false;
  handlers.push_back(std::move(handler));
  return true;
}

bool Api<>::RemoveExceptionHandler(const std::shared_ptr<IExceptionHandler>& handler) {
  auto& handlers = State().exceptionHandlers;
  auto it = std::find(handlers.begin(), handlers.end(), handler);
  if (it == handlers.end()) return false;
  handlers.erase(it);
  return true;
}

// Removes every handler whose dynamic type is exactly the given one; naming a base class does not
// remove handlers derived from it. Dereferencing each entry relies on AddExceptionHandler refusing
// null.
bool Api<>::RemoveExceptionHandler(const std::type_info& handlerType) {
  auto& handlers = State().exceptionHandlers;
  auto before = handlers.size();
  std::erase_if(handlers, [&](const auto& handler) { return typeid(*handler) == handlerType; });
  return handlers.size() != before;
}

// Also drops the remembered exception and its message.
void Api<>::ClearExceptionHandlers() {
  ClearLastException();
  State().exceptionHandlers.clear();
}

// The finish action runs first, whether or not a handler exists. Handlers are then asked in the
// order they were added, from a copy so that one may add or remove handlers meanwhile; false means
// none accepted the exception.
bool Api<>::Dispatch(const std::exception& exception) {
  if (const Action& finish = State().onFinishConnection) finish();
  auto handlers = State().exceptionHandlers;
  for (auto& handler : handlers) {
    if (handler->HandleException(exception)) return true;
  }
  return false;
}

std::exception_ptr Api<>::GetLastException() { return State().lastException; }
std::optional<std::string> Api<>::GetLastError() { return State().lastError; }

void Api<>::ClearLastException() {
  State().lastException = nullptr;
  State().lastError.reset();
}

void Api<>::SetLastException(std::exception_ptr exception, std::string message) {
  State().lastException = std::move(exception);
  State().lastError = std::move(message);
}

// --- request steps ---------------------------------------------------------------------------

bool Api<>::PrepareRequest() {
  return HandleException(
      [] {
        if (const TimeProvider& provider = State().requestTimeProvider) {
          auto [key, value] = provider();
          // Overwrites the entry of the same key, so repeated requests refresh the value instead
          // of piling up entries. With no provider set the form is left alone and the step still
          // succeeds.
          State().commonForm[key] = value;
        }
        return true;
      },
      [] { return false; });
}

std::unique_ptr<IApiRequest> Api<>::GetRequest(ApiBase& call) {
  return HandleException([&]() -> std::unique_ptr<IApiRequest> {
    const auto& methods = ApiMethods();
    auto it = methods.find(call.Method());
    // Thrown inside the callable given to HandleException, so an unknown method takes the same
    // path as a failure while building or sending the request.
    if (it == methods.end()) throw ClientException(call, "Not Supported HTTP Method : " + call.Method());
    return it->second(call);
  });
}

std::unique_ptr<IApiRequest> Api<>::Get(ApiBase& call) {
  const std::string url = State().baseUrl + call.Path() + call.Query();
  // Runs after the address is complete, so a failure in building it comes before the start action.
  // Unlike Post, no request filters are run here.
  if (const Action& start = State().onStartConnection) start();
  return Client().Get(url, call.Headers());
}

std::unique_ptr<IApiRequest> Api<>::Post(ApiBase& call) {
  const std::string url = State().baseUrl + call.Path() + call.Query();
  IObjectConverter& converter = RequestConverter();
  Bytes body = converter.SerializeObject(call, call.Form());
  // Set before the filters run, so a filter that changes this header has the last word. The
  // headers are read again only when the request is sent.
  call.Headers().Set("Content-Type", converter.ContentType());
  // The body is made: request hooks may still change headers, not the body.
  ModelRef request = call.Parameters();
  for (auto& filter : GetFilters(call)) filter->OnBaseRequest(call, request);
  if (const Action& start = State().onStartConnection) start();
  return Client().Post(url, body, call.Headers());
}

std::string Api<>::UnsupportedContentTypeMessage(const std::string& contentType, const Bytes& data) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Caps the dump at 256 bytes, which is 512 hex digits; "..." follows only when bytes were left
  // out.
  static constexpr std::size_t kMostBytes = 256;
  std::string message = "Not Supported Content-Type : " + contentType + " data=";
  std::size_t shown = std::min(data.size(), kMostBytes);
  for (std::size_t i = 0; i < shown; ++i) {
    // High half first, then low: the byte 0x1F is written as "1F".
    message += kHex[data[i] >> 4];
    message += kHex[data[i] & 15];
  }
  if (shown < data.size()) message += "...";
  return message;
}

}  // namespace ApiCore
