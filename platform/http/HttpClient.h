#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/http/HttpRequest.h"

namespace platform {

// HTTP over libcurl's multi interface, driven from the main thread: Send starts a transfer,
// Poll (once a frame) moves every transfer on without blocking and runs the completions of
// those that ended, on the thread that polls. No thread of its own.
//
// Safe forms: only http and https addresses; header names and values holding CR, LF or NUL
// are refused; peers' certificates are checked. A followed redirect to another origin
// (scheme, host or port) carries none of the request's own headers but the content ones
// (Accept, Accept-Language, Content-Type, User-Agent), so tokens and credentials stay with the
// host they were meant for; a 307/308 to another origin, which would resend the body there,
// is not followed.
class HttpClient {
 public:
  using Completion = std::function<void(HttpRequest&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the game's layers share (one cookie store for the process).
  static HttpClient& Shared();

  // Starts the request. False (with the request done and its failure set, and no completion
  // call) when it cannot start: a bad method, address or header.
  bool Send(const std::shared_ptr<HttpRequest>& request, Completion done);
  // Moves every transfer on; runs the completions of those that ended.
  void Poll();
  // Waits at most `milliseconds` for network activity (tests use it between polls).
  void Wait(int milliseconds);
  // Stops a running transfer; its completion never runs and the request stays not done.
  void Cancel(const HttpRequest& request);
  void CancelAll();
  std::size_t ActiveCount() const;

  // Forgets every stored cookie.
  void ResetCookies();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
