#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/HttpResponse.h"

namespace platform {

// One HTTP request for HttpClient: what to send, and after completion what came back.
class HttpRequest {
 public:
  HttpRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

  const std::string& Method() const { return method_; }
  // The address asked for; after a followed redirect, the address that answered.
  const std::string& Url() const { return url_; }

  // How many redirects are followed (0: a redirect reply is the result). Default 0.
  int MaxRedirects() const { return maxRedirects_; }
  void SetMaxRedirects(int count) { maxRedirects_ = count < 0 ? 0 : count; }
  // Whether the client's cookie store is read and written. Default true.
  bool UseCookies() const { return useCookies_; }
  void SetUseCookies(bool use) { useCookies_ = use; }
  // Seconds for the whole exchange, redirect included; 0 or less waits without limit.
  double Timeout() const { return timeout_; }
  void SetTimeout(double seconds) { timeout_ = seconds; }

  void AddHeader(std::string name, std::string value) { headers_.emplace_back(std::move(name), std::move(value)); }
  const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
  void SetBody(std::vector<std::uint8_t> body) { body_ = std::move(body); }
  const std::optional<std::vector<std::uint8_t>>& Body() const { return body_; }

  // --- after completion -------------------------------------------------------------------
  bool IsDone() const { return done_; }
  // Why the exchange failed (no connection, time-out, refused header...); none on success.
  // A reply with any status is a success here.
  const std::optional<std::string>& Failure() const { return failure_; }
  // The reply, none when the exchange failed.
  const HttpResponse* Response() const { return hasResponse_ ? &response_ : nullptr; }

  // --- while it runs (the latest reply's body) -----------------------------------------------
  std::uint64_t BytesReceived() const { return received_; }
  // The announced body length; none until a reply announced one.
  std::optional<std::uint64_t> ExpectedBytes() const { return expected_; }
  // Received over announced, 0 to 1; 0 while the length is unknown.
  float DownloadProgress() const {
    if (!expected_ || *expected_ == 0) return done_ ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(received_ < *expected_ ? received_ : *expected_) /
                              static_cast<double>(*expected_));
  }
  // For the client: a new reply begins, bytes arrived, a length was announced.
  void NoteReplyStarted() { received_ = 0, expected_.reset(); }
  void NoteReceived(std::uint64_t bytes) { received_ += bytes; }
  void NoteExpected(std::uint64_t bytes) { expected_ = bytes; }

 private:
  friend class HttpClient;

  std::string method_;
  std::string url_;
  int maxRedirects_ = 0;
  bool useCookies_ = true;
  double timeout_ = 0;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::optional<std::vector<std::uint8_t>> body_;

  bool done_ = false;
  std::optional<std::string> failure_;
  bool hasResponse_ = false;
  HttpResponse response_;
  std::uint64_t received_ = 0;
  std::optional<std::uint64_t> expected_;
};

}  // namespace platform
