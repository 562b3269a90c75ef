/*
 * Moves requests through two lists: Send appends to the waiting list, and Update shifts the front
 * entry to the running list, starts it, and finally sweeps out what has finished. Completion comes
 * back through OnComplete, which finds the result by its platform request and fills in a Response.
 * A failed start, a failed transfer and an abort also end in state Finish with a Response
 * attached, so callers have one condition to watch for.
 */
#include "net/transport/HttpBackend/Client.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "net/transport/Logger.h"
#include "platform/http/HttpClient.h"

namespace VyWeb::HttpBackend {

namespace {

// Ends once the result is finished or gone.
engine::Routine WaitFor(std::weak_ptr<AsyncResult> result) {
  while (true) {
    {
      // The strong pointer lives only inside this block. Held across the co_await, it would keep a
      // result alive that its callers have already dropped.
      auto held = result.lock();
      if (!held || held->IsDone()) co_return;
    }
    co_await engine::WaitForNextFrame{};
  }
}

const char* MethodText(RequestMethod method) {
  switch (method) {
    case RequestMethod::GET:
      return "GET";
    case RequestMethod::POST:
      return "POST";
    case RequestMethod::HEAD:
      return "HEAD";
    case RequestMethod::PUT:
      return "PUT";
    case RequestMethod::DELETE:
      return "DELETE";
  }
  // Reached only by a value outside the enum; StartRequest then warns and sends an empty method
  // text.
  return nullptr;
}

}  // namespace

platform::HttpClient& Client::Http() { return http_ ? *http_ : platform::HttpClient::Shared(); }

const ClientConfig& Client::Config() {
  if (!_config) _config = ClientConfig();
  return *_config;
}

void Client::Awake() { engine::DontDestroyOnLoad(GetSceneObject()); }

std::shared_ptr<IAsyncResult> Client::Send(VyWeb::Request request) {
  auto result = std::make_shared<AsyncResult>(std::move(request));
  // The routine gets a weak pointer because the result itself stores the routine's handle.
  result->waitHandle = StartRoutine(WaitFor(result));
  requestExecWaitList.push_back(result);
  return result;
}

void Client::Update() {
  if (!requestExecList.empty()) Http().Poll();
  if (!requestExecWaitList.empty()) {
    std::shared_ptr<AsyncResult> next = requestExecWaitList.front();
    // Parallel lifts the wait for the running list but not the limit of one start per Update:
    // three requests sent together start in three successive updates. In Serial order, a result
    // that finishes during Poll still fills the list here, so the next request starts one update
    // later.
    bool mayStart = Config().execOrder == ClientConfig::ExecOrder::Parallel || requestExecList.empty();
    if (mayStart) {
      // Listed as running before it is started, so that OnComplete can find it from the moment it
      // is sent. The local pointer keeps the result valid after the erase.
      requestExecList.push_back(next);
      requestExecWaitList.erase(requestExecWaitList.begin());
      StartRequest(*next);
    }
  }
  // Also drops a request whose start failed in this same update.
  std::erase_if(requestExecList, [](const auto& result) { return result->state == AsyncResult::State::Finish; });
}

void Client::StartRequest(AsyncResult& result) {
  const VyWeb::Request& request = result.request;
  const char* method = MethodText(request.method);
  bool withBody = false;
  if (!method) {
    Logger::w("Unknown http(s) request method.");
    method = "";
  } else if (request.method == RequestMethod::POST || request.method == RequestMethod::PUT) {
    // A missing body is only logged, and the request goes out without one; an empty but present
    // body is still set.
    if (request.postData) {
      Logger::d("SetPostDataLength:" + std::to_string(request.postData->size()));
      withBody = true;
    } else {
      Logger::w("postData is null");
    }
  }
  auto http = std::make_shared<platform::HttpRequest>(method, request.url);
  http->SetMaxRedirects(1);
  http->SetUseCookies(request.useCookie);
  http->SetTimeout(request.timeOut);
  for (const auto& [name, value] : request.headers) http->AddHeader(name, value);
  if (withBody) http->SetBody(*request.postData);
  result.httpWebRequest = http;
  result.webAccessBeginTime = std::chrono::system_clock::now();
  result.state = AsyncResult::State::ResponseWait;

  // The callback may arrive after this component is destroyed, so it holds a Ref and tests it
  // instead of capturing this.
  engine::Ref<Client> self(this);
  bool sent = Http().Send(http, [self](platform::HttpRequest& done) {
    if (Client* client = self.Get()) client->OnComplete(done);
  });
  // No reply is expected for a request that was not sent, so the result is finished here and
  // callers don't wait on it.
  if (!sent) {
    auto response = std::make_shared<Response>();
    response->error = ResponseErrorCode::Failed;
    response->exception = http->Failure().value_or("the request could not be started");
    result._response = std::move(response);
    result.state = AsyncResult::State::Finish;
  }
}

void Client::OnComplete(platform::HttpRequest& request) {
  Logger::d("Response Wait End");
  auto found = std::find_if(requestExecList.rbegin(), requestExecList.rend(),
                            [&](const auto& result) { return result->httpWebRequest.get() == &request; });
  // An aborted result has already left the list, so a reply that still arrives for it ends here
  // and cannot overwrite the Aborted response.
  if (found == requestExecList.rend()) {
    Logger::e("invalid request response!! uri:" + request.Url());
    return;
  }
  AsyncResult& result = **found;
  auto response = std::make_shared<Response>();
  result._response = response;
  result.state = AsyncResult::State::Finish;

  response->exception = request.Failure();
  Logger::d("result.exception:" + request.Failure().value_or(""));
  if (response->exception) response->error = ResponseErrorCode::Failed;
  if (const platform::HttpResponse* reply = request.Response()) {
    response->response = *reply;
    Logger::d("result.response:" + reply->StatusLine());
    response->statusCode = reply->StatusCode();
    for (const auto& [name, value] : reply->Headers()) response->headers.Set(name, value);
    response->bytes = reply->Body();
    // Replaces a Failed set above: when there is both a failure text and a reply with status 404,
    // the code is ReturnStatusCode4xx and the text stays in exception.
    response->error = ErrorCodeForStatus(reply->StatusCode());
  }
}

void Client::Abort(const std::shared_ptr<IAsyncResult>& abort) {
  auto finishAborted = [](AsyncResult& result) {
    result.state = AsyncResult::State::Finish;
    auto response = std::make_shared<Response>();
    response->error = ResponseErrorCode::Aborted;
    response->statusCode = 0;
    result._response = std::move(response);
  };
  // A result sits in at most one of the lists, so the search stops at the first match. Taking it
  // out of the running list also lets the next request start in Serial order.
  for (auto* list : {&requestExecWaitList, &requestExecList}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& result) { return result == abort; });
    if (it != list->end()) {
      std::shared_ptr<AsyncResult> result = *it;
      list->erase(it);
      finishAborted(*result);
      return;
    }
  }
  // Finished and dropped already: the reply it had counts as aborted.
  if (auto* result = dynamic_cast<AsyncResult*>(abort.get()); result && result->_response) {
    // The reply is changed in place, so a caller that already holds it sees the new code as well;
    // its headers and bytes remain.
    result->_response->error = ResponseErrorCode::Aborted;
    result->_response->statusCode = 0;
  }
}

void Client::OnDestroy() {
  // The platform requests still running would call back into a component that is gone.
  for (const auto& result : requestExecList) {
    if (result->httpWebRequest) Http().Cancel(*result->httpWebRequest);
  }
}

}  // namespace VyWeb::HttpBackend
