#include "net/apicore/ApiBase.h"

#include "engine/Time.h"
#include "net/apicore/Api.h"
#include "net/apicore/ApiRequestParameterBuilder.h"
#include "net/gameserver/ResponseTimeoutException.h"

namespace ApiCore {

ApiRef ApiRef::Of(const IApi& call) {
  const auto* base = dynamic_cast<const ApiBase*>(&call);
  return base ? base->Ref() : ApiRef();
}

ApiBase::ApiBase(const ApiAttribute& attribute)
    : method_(attribute.Method().empty() ? Api<>::Method() : std::string(attribute.Method())),
      pathByAttribute_(Api<>::ModifiedPath() ? Api<>::ModifiedPath()(std::string(attribute.Path())) : std::string(attribute.Path())),
      accept_(Api<>::Accept()),
      timeout_(Api<>::DefaultTimeout()),
      link_(std::make_shared<ApiRef::Link>(ApiRef::Link{this})) {}

ApiBase::~ApiBase() {
  link_->call = nullptr;
  request_.reset();
}

StringTable ApiBase::ResponseHeaders() const {
  StringTable headers(true);
  if (request_ && request_->IsDone()) {
    if (const StringTable* received = request_->ResponseHeaders()) headers = StringTable::CopyOf(*received, true);
  }
  return headers;
}

std::optional<std::int32_t> ApiBase::HttpStatusCode() const {
  if (!request_ || !request_->IsDone()) return std::nullopt;
  return request_->HttpStatusCode();
}

std::optional<std::string> ApiBase::ResponseError() const {
  if (!request_ || !request_->IsDone()) return std::nullopt;
  return request_->Error();
}

double ApiBase::CurrentTime() const { return engine::Time::RealtimeSinceStartup(); }

double ApiBase::ElapsedTime() const { return CurrentTime() - startTime_; }

void ApiBase::Dispose() { request_.reset(); }

bool ApiBase::KeepWaiting() {
  return Api<>::HandleException([&] { return PollStep(); }, [&] { return StateCheck(); });
}

bool ApiBase::PollStep() {
  switch (requestState_) {
    case RequestInterruptedState::Interrupted:
      return true;
    case RequestInterruptedState::Cancel:
      CompleteWithError("Canceled", false, true);
      return false;
    case RequestInterruptedState::Retry:
      requestState_ = RequestInterruptedState::Normal;
      isDone_ = false;
      error_.clear();
      request_.reset();
      break;
    default:
      break;
  }
  if (isDone_) return false;
  if (!request_) {
    BeginRequest();
    if (!request_) return true;
    startTime_ = static_cast<float>(CurrentTime());
  }
  if (request_->IsDone()) {
    FinishRequest();
  } else if (ElapsedTime() >= timeout_) {
    isDone_ = true;
    error_ = "Timed out";
    Dispose();
    throw Ostrel::Network::Exceptions::ResponseTimeoutException(*this, "Timed Out!");
  }
  return StateCheck();
}

bool ApiBase::StateCheck() {
  switch (requestState_) {
    case RequestInterruptedState::Normal:
      isDone_ = !request_ || request_->IsDone();
      return !isDone_;
    case RequestInterruptedState::Interrupted:
    case RequestInterruptedState::Cancel:
    case RequestInterruptedState::Retry:
      return true;
  }
  return false;
}

void ApiBase::CompleteWithError(const std::string& error, bool overwrite, bool keepRequest) {
  isDone_ = true;
  if (overwrite || error_.empty()) error_ = error;
  if (!keepRequest) Dispose();
}

void ApiBase::StartAttempt() {
  path_ = pathByAttribute_;
  headers_ = Api<>::CommonHeaders();
  query_ = Api<>::CommonQuery();
  form_ = Api<>::CommonForm();
}

void ApiBase::MergeBuilt(const ApiRequestParameterBuilder& builder) {
  StringTable headers = headers_;
  for (const auto& [name, value] : builder.Headers()) headers.Add(name, value);
  FormTable form = form_;
  for (const auto& [name, value] : builder.Form()->items()) {
    if (form.contains(name)) throw ArgumentException("An item with the same key has already been added. Key: " + name);
    form[name] = value;
  }
  path_ = builder.Path();
  headers_ = std::move(headers);
  query_ = builder.Query();
  form_ = std::move(form);
}

void ApiBase::AddAcceptHeader() {
  if (!accept_.empty() && !headers_.Contains("Accept")) headers_.Set("Accept", accept_);
}

bool ApiBase::Send() {
  request_ = Api<>::GetRequest(*this);
  if (request_) return true;
  CompleteWithError(LastErrorText(), true, false);
  return false;
}

std::string ApiBase::LastErrorText() {
  auto error = Api<>::GetLastError();
  return error && !error->empty() ? *error : std::string("Request failed");
}

bool ApiBase::IsAvailable(ApiBase& call, std::string* error) {
  ModelRef request = call.RequestData();
  try {
    for (auto& filter : Api<>::GetFilters(call)) filter->OnBaseRequest(call, request);
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return false;
  }
  if (error) error->clear();
  return true;
}

}  // namespace ApiCore
