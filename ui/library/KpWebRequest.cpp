#include "ui/library/KpWebRequest.h"

#include <cstring>

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "ui/library/KpWebTransfer.h"

namespace Kp {
namespace {

void AppendFormEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
}

}  // namespace

std::string KpWebRequest::EncodeForm(const Form& form) {
  std::string body;
  for (const auto& [name, value] : form) {
    if (!body.empty()) body.push_back('&');
    AppendFormEncoded(body, name);
    body.push_back('=');
    AppendFormEncoded(body, value);
  }
  return body;
}

std::vector<std::string> KpWebRequest::ExtractReturnValues(std::string_view reply) {
  // One pass: `kept` is the text with every collected value taken out. It never holds a whole
  // tag, so the first tag of the remaining text is the one `kept` ends with, and a tag that
  // only forms once a value is taken out is found as well.
  std::vector<std::string> values;
  std::string kept;
  kept.reserve(reply.size());
  const size_t tagSize = kReturnTag.size();
  for (size_t i = 0; i < reply.size(); ++i) {
    kept.push_back(reply[i]);
    if (reply[i] != '(' || kept.size() < tagSize) continue;
    if (std::memcmp(kept.data() + kept.size() - tagSize, kReturnTag.data(), tagSize) != 0) continue;
    const size_t close = reply.find(')', i + 1);
    if (close == std::string_view::npos) break;
    values.emplace_back(reply.substr(i + 1, close - i - 1));
    kept.resize(kept.size() - tagSize);
    i = close;
  }
  return values;
}

engine::Routine KpWebRequest::Request(ReturnValues oReturnValList, std::string iURL, std::optional<Form> iParam) {
  Form form = iParam ? std::move(*iParam) : Form{};
  if (form.empty()) form.emplace_back("Dummy", "");
  const std::string url = mHeaderPath + iURL;
  // The address below the prefix may add a path, never change the host.
  if (!KpWebTransfer::IsAllowedAddress(mHeaderPath) || KpWebTransfer::Origin(url) != KpWebTransfer::Origin(mHeaderPath)) {
    co_return;
  }
  auto request = std::make_shared<platform::HttpRequest>("POST", url);
  request->AddHeader("Content-Type", "application/x-www-form-urlencoded");
  const std::string body = EncodeForm(form);
  request->SetBody(std::vector<std::uint8_t>(body.begin(), body.end()));
  co_await KpWebTransfer::Exchange(request);
  const auto reply = KpWebTransfer::SuccessfulReply(*request);
  if (!reply || reply->empty()) co_return;
  if (!oReturnValList) co_return;
  *oReturnValList = ExtractReturnValues(*reply);
}

ENGINE_REGISTER_TYPE(KpWebRequest);

}  // namespace Kp
