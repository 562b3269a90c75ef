// Replies of the in-house form post: the tagged return values. Each value holds no ")", the
// values never hold more bytes than the reply, and the one-pass reading agrees with taking each
// first tag out of the text and looking again from the start.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "ui/library/KpWebRequest.h"

namespace {

// The plain reading, quadratic, for replies small enough to afford it.
std::vector<std::string> Reference(std::string text) {
  const std::string tag(Kp::KpWebRequest::kReturnTag);
  std::vector<std::string> values;
  while (true) {
    const size_t start = text.find(tag);
    if (start == std::string::npos) break;
    const size_t close = text.find(')', start + tag.size());
    if (close == std::string::npos) break;
    values.push_back(text.substr(start + tag.size(), close - start - tag.size()));
    text.erase(start, close + 1 - start);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = fuzz::AsText(data, size);
  const auto values = Kp::KpWebRequest::ExtractReturnValues(reply);
  std::size_t total = 0;
  for (const auto& value : values) {
    FUZZ_REQUIRE(value.find(')') == std::string::npos);
    total += value.size() + Kp::KpWebRequest::kReturnTag.size() + 1;
  }
  FUZZ_REQUIRE(total <= reply.size());
  if (size <= 4096) FUZZ_REQUIRE(values == Reference(std::string(reply)));
  return 0;
}
