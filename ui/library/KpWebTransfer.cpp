/*
 * Checks addresses, drives HTTP requests from the frame loop and filters their replies. Callers
 * test IsAllowedAddress themselves before Exchange, which sends without looking at the address,
 * and read the result through SuccessfulReply once it returns.
 */
#include "ui/library/KpWebTransfer.h"

#include <algorithm>
#include <cctype>

#include "engine/Time.h"
#include "engine/World.h"
#include "platform/http/HttpClient.h"

namespace Kp {
namespace {

bool& LoopbackAllowed() {
  static bool allowed = false;
  static engine::ResetHookRegistration reset([] { allowed = false; });
  return allowed;
}

void PollOncePerFrame() {
  static std::int64_t polled = -1;
  static engine::ResetHookRegistration reset([] { polled = -1; });
  // Several exchanges can wait in the same frame; the first to resume polls the shared client for
  // all of them.
  if (polled == engine::Time::FrameCount()) return;
  polled = engine::Time::FrameCount();
  platform::HttpClient::Shared().Poll();
}

}  // namespace

std::string KpWebTransfer::Origin(std::string_view url) {
  const size_t separator = url.find("://");
  if (separator == std::string_view::npos || separator == 0) return {};
  // Stopping at a backslash too keeps what follows it out of the authority.
  const size_t end = url.find_first_of("/?#\\", separator + 3);
  std::string origin(url.substr(0, end));
  std::transform(origin.begin(), origin.end(), origin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return origin;
}

bool KpWebTransfer::IsAllowedAddress(std::string_view url) {
  const std::string origin = Origin(url);
  if (origin.find('@') != std::string::npos) return false;
  if (origin.starts_with("https://") && origin.size() > 8) return true;
  if (!LoopbackAllowed() || !origin.starts_with("http://")) return false;
  std::string_view host = std::string_view(origin).substr(7);
  // Cuts a port at the last colon: localhost:8080 becomes localhost. A bracketed IPv6 host stays
  // whole and matches neither name below.
  host = host.substr(0, host.rfind(':') == std::string_view::npos || host.starts_with("[") ? host.size() : host.rfind(':'));
  return host == "127.0.0.1" || host == "localhost";
}

void KpWebTransfer::SetLoopbackHttpAllowedForTests(bool allowed) { LoopbackAllowed() = allowed; }

engine::Routine KpWebTransfer::Exchange(std::shared_ptr<platform::HttpRequest> request) {
  if (!platform::HttpClient::Shared().Send(request, nullptr)) co_return;
  while (!request->IsDone()) {
    co_await engine::WaitForNextFrame{};
    PollOncePerFrame();
  }
}

std::optional<std::string> KpWebTransfer::SuccessfulReply(const platform::HttpRequest& request) {
  if (!request.IsDone() || request.Failure()) return std::nullopt;
  const platform::HttpResponse* reply = request.Response();
  if (!reply || reply->StatusCode() < 200 || reply->StatusCode() > 299) return std::nullopt;
  // Exactly 1048576 bytes still pass; a larger body is refused whole, not cut.
  if (reply->Body().size() > kMaxReplyBytes) return std::nullopt;
  return std::string(reply->Body().begin(), reply->Body().end());
}

}  // namespace Kp
