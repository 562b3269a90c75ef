/*
 * Carries one request from the queue to its reply. The client writes the public fields, while
 * callers see them through the read-only IAsyncResult methods. State moves from Idle through
 * ResponseWait to Finish, or straight from Idle to Finish when the request is aborted while still
 * waiting.
 */
#pragma once
#include <chrono>
#include <memory>

#include "net/transport/IAsyncResult.h"
#include "net/transport/HttpBackend/Response.h"
#include "net/transport/Request.h"
#include "platform/http/HttpRequest.h"

namespace VyWeb::HttpBackend {

class AsyncResult : public IAsyncResult {
 public:
  enum class State { Idle = 0, ResponseWait = 1, Finish = 2 };

  explicit AsyncResult(VyWeb::Request request) : request(std::move(request)) {}

  bool IsDone() const override { return state == State::Finish; }
  const engine::RoutineHandle& WaitHandle() const override { return waitHandle; }
  std::shared_ptr<IResponse> Response() const override { return _response; }

  engine::RoutineHandle waitHandle;
  std::shared_ptr<HttpBackend::Response> _response;
  State state = State::Idle;
  VyWeb::Request request;
  // Null until the request is started; the client recognises a completed platform request by this
  // pointer.
  std::shared_ptr<platform::HttpRequest> httpWebRequest;
  std::chrono::system_clock::time_point webAccessBeginTime;
};

}  // namespace VyWeb::HttpBackend
