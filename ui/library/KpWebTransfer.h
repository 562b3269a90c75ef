#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "platform/http/HttpRequest.h"

namespace Kp {

// The HTTP exchange under the library's web request and sign-in: https addresses only (plain
// http to the loopback host only while a test allows it), polled once a frame on the main
// thread, replies bounded in size.
class KpWebTransfer {
 public:
  static constexpr std::size_t kMaxReplyBytes = 1 << 20;

  // Whether a request may go to this address.
  static bool IsAllowedAddress(std::string_view url);
  // Tests talk to a loopback server over plain http; a world reset turns it off again.
  static void SetLoopbackHttpAllowedForTests(bool allowed);

  // The scheme and authority of an absolute address, lower-cased; empty when it has none.
  static std::string Origin(std::string_view url);

  // Sends the request and waits until it completes; a request that cannot start completes at
  // once with its failure set.
  static engine::Routine Exchange(std::shared_ptr<platform::HttpRequest> request);

  // The reply's text when the exchange succeeded with a 2xx status and a body within the
  // bound; none otherwise.
  static std::optional<std::string> SuccessfulReply(const platform::HttpRequest& request);
};

}  // namespace Kp
