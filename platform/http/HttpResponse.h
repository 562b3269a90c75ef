#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What the server answered to one HttpRequest (after the redirect, when one was followed).
class HttpResponse {
 public:
  int StatusCode() const { return statusCode_; }
  // The status line as received, "HTTP/1.1 200 OK".
  const std::string& StatusLine() const { return statusLine_; }
  // Header names in the order first received, spelled as the server wrote them.
  std::vector<std::string> HeaderNames() const;
  // The value of a header, names compared without regard to case; repeated headers are joined
  // with ", ".
  std::optional<std::string> Header(std::string_view name) const;
  const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
  const std::vector<std::uint8_t>& Body() const { return body_; }

  // --- filled by the client -------------------------------------------------------------
  void Reset();
  void SetStatus(int code, std::string line);
  void AddHeader(std::string name, std::string value);
  std::vector<std::uint8_t>& MutableBody() { return body_; }

 private:
  int statusCode_ = 0;
  std::string statusLine_;
  std::vector<std::pair<std::string, std::string>> headers_;  // one entry per name
  std::vector<std::uint8_t> body_;
};

}  // namespace platform
