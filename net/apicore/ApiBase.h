#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "net/apicore/ApiAttribute.h"
#include "net/apicore/ApiRef.h"
#include "net/apicore/IApi.h"
#include "net/apicore/IApiRequest.h"
#include "net/apicore/RequestInterruptedState.h"

namespace ApiCore {

class ApiRequestParameterBuilder;

// Base of every call object. A routine awaits it (`co_await call;`): the engine asks
// KeepWaiting once a frame, and that drives the whole request: the first poll builds and sends
// it, later polls watch the time-out, and the poll that finds the reply reads, converts and
// filters it. Failures go to the exception handlers, which may hold the call (Interrupted),
// send it again (Retry) or end it (Cancel). A failure no handler takes leaves KeepWaiting and
// ends the waiting routine with it.
class ApiBase : public IApi {
 public:
  ~ApiBase() override;
  ApiBase(const ApiBase&) = delete;
  ApiBase& operator=(const ApiBase&) = delete;

  virtual bool KeepWaiting();

  // --- IApi ---------------------------------------------------------------------------------
  const std::string& Method() const override { return method_; }
  ModelRef Parameters() override { return RequestData(); }
  const std::string& Path() const override { return path_; }
  StringTable& Headers() override { return headers_; }
  const StringTable& Headers() const override { return headers_; }
  const std::string& Query() const override { return query_; }
  const FormTable& Form() const override { return form_; }
  StringTable ResponseHeaders() const override;
  const std::string& Accept() const override { return accept_; }

  virtual ModelRef RequestData() = 0;
  virtual ModelRef ResponseData() = 0;
  virtual const std::type_info& RequestDataType() const = 0;
  virtual const std::type_info& ResponseDataType() const = 0;
  // Releases the transport request (stopping it when it still runs).
  virtual void Dispose();

  // --- state --------------------------------------------------------------------------------
  bool IsDone() const { return isDone_; }
  // Empty while there is no error.
  const std::string& Error() const { return error_; }
  bool IsSuccess() const { return isDone_ && error_.empty(); }
  explicit operator bool() const { return IsSuccess(); }
  RequestInterruptedState RequestState() const { return requestState_; }
  void SetRequestState(RequestInterruptedState state) { requestState_ = state; }
  double Timeout() const { return timeout_; }
  void SetTimeout(double seconds) { timeout_ = seconds; }
  // The transport's status once the request is done.
  std::optional<std::int32_t> HttpStatusCode() const;
  std::optional<std::string> ResponseError() const;
  // Real-time seconds now, and since the current attempt was sent.
  double CurrentTime() const;
  double ElapsedTime() const;
  // The transport request of the current attempt, if any.
  IApiRequest* Request() const { return request_.get(); }
  ApiRef Ref() const { return ApiRef(link_); }

  // Runs the request hooks of the filters that target the call, without sending; false with
  // the first failure's message.
  static bool IsAvailable(ApiBase& call, std::string* error);

 protected:
  explicit ApiBase(const ApiAttribute& attribute);

  virtual void BeginRequest() = 0;
  virtual void FinishRequest() = 0;

  void CompleteWithError(const std::string& error, bool overwrite, bool keepRequest);
  // The common part of a begin: the attempt starts from the current common values.
  void StartAttempt();
  // Adds what the parameter build gave; a header or form name already present is the
  // table's duplicate-key failure.
  void MergeBuilt(const ApiRequestParameterBuilder& builder);
  void AddAcceptHeader();
  // Sends the attempt; false (the call completed with the failure) when it was not sent.
  bool Send();
  // The message of the failure a handler accepted last, never empty.
  static std::string LastErrorText();

  std::unique_ptr<IApiRequest> request_;

 private:
  bool PollStep();
  bool StateCheck();

  std::string method_;
  std::string path_;
  std::string pathByAttribute_;
  StringTable headers_;
  std::string query_;
  FormTable form_ = FormTable::object();
  std::string accept_;
  double timeout_ = 0;
  bool isDone_ = false;
  std::string error_;
  RequestInterruptedState requestState_ = RequestInterruptedState::Normal;
  float startTime_ = 0;
  std::shared_ptr<ApiRef::Link> link_;
};

}  // namespace ApiCore
