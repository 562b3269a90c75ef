/*
 * Obtains an OAuth request token and builds the authorisation address from it.
 * GenerateRequestToken collects the parameters, signs them with Signature, sends the GET through
 * KpWebTransfer and hands the reply to ParseRequestTokenReply; GetAuthorizeURL then has a token to
 * work with. Initialize must come first, since it supplies the consumer key and secret. Failure
 * shows only as empty token fields, which GetAuthorizeURL turns into an empty address.
 */
#include "ui/library/KpTwitterOAuth.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/DeploymentSettings.h"
#include "platform/DateTime.h"
#include "platform/DeviceClock.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "platform/crypto/SecureRandom.h"
#include "ui/library/KpWebTransfer.h"

namespace Kp {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

// Trailing slashes are dropped because the address functions append a path that starts with one; a
// setting of only slashes ends up empty.
std::string KpTwitterOAuth::ApiHost() {
  std::string host = app::DeploymentSettings::Text("SocialSignIn", "apiHost");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

void KpTwitterOAuth::Initialize(std::string iConsumerKey, std::string iConsumerSecret,
                                engine::Behaviour* iSystemBehaviour) {
  ConsumerKey = std::move(iConsumerKey);
  ConsumerSecret = std::move(iConsumerSecret);
  mSystemBehaviour = iSystemBehaviour;
  Reset();
}

void KpTwitterOAuth::Reset() {
  RequestToken.clear();
  RequestTokenSecret.clear();
  AccessToken.clear();
  AccessTokenSecret.clear();
}

std::string KpTwitterOAuth::GetAuthorizeURL() const {
  if (RequestToken.empty() || RequestTokenSecret.empty()) return {};
  return AUTHORIZE_URL() + "?oauth_token=" + RequestToken;
}

std::string KpTwitterOAuth::_UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      // The byte is unsigned, so both halves index within the 16 digits: '/' is 0x2F and gives
      // %2F.
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string KpTwitterOAuth::_JoinParameters(const Parameters& parameters) {
  std::string joined;
  for (const auto& [name, value] : parameters) joined += "&" + name + "=" + value;
  return joined.empty() ? joined : joined.substr(1);
}

std::string KpTwitterOAuth::Signature(std::string_view url, const Parameters& sortedParameters,
                                      std::string_view consumerSecret, std::string_view tokenSecret) {
  // The joined parameters are encoded as one piece, so their own '=' and '&' become %3D and %26
  // and cannot be mistaken for the separators of the base string.
  const std::string base = "GET&" + _UrlEncode(url) + "&" + _UrlEncode(_JoinParameters(sortedParameters));
  const std::string key = _UrlEncode(consumerSecret) + "&" + std::string(tokenSecret);
  const auto digest = platform::crypto::HmacSha1(platform::crypto::AsBytes(key), platform::crypto::AsBytes(base));
  return platform::crypto::Base64Encode(digest);
}

std::int64_t KpTwitterOAuth::Timestamp() {
  const std::int64_t ticks = (platform::DeviceClock::UtcNow() - platform::DateTime::UnixEpoch()).Ticks();
  constexpr std::int64_t kPerSecond = platform::DateTime::kTicksPerSecond;
  std::int64_t seconds = ticks / kPerSecond;
  std::int64_t rest = ticks % kPerSecond;
  // Division truncates toward zero, so a clock before 1970 leaves a negative rest: -1 tick becomes
  // second -1 with a rest of kPerSecond - 1, which then rounds up to 0.
  if (rest < 0) rest += kPerSecond, --seconds;
  // 2.5 seconds gives 2 and 3.5 gives 4.
  if (rest * 2 > kPerSecond || (rest * 2 == kPerSecond && seconds % 2 != 0)) ++seconds;
  return seconds;
}

void KpTwitterOAuth::ParseRequestTokenReply(std::string_view reply) {
  RequestToken.clear();
  RequestTokenSecret.clear();
  // A reply that names a pair twice is ambiguous and cannot be read: both stay empty.
  std::optional<std::string> token, secret;
  while (true) {
    const size_t amp = reply.find('&');
    const std::string_view pair = reply.substr(0, amp);
    const size_t eq = pair.find('=');
    const std::string_view name = pair.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
    for (auto [wanted, field] : {std::pair{"oauth_token", &token}, std::pair{"oauth_token_secret", &secret}}) {
      if (name != wanted) continue;
      // Returning here leaves the members cleared above, because they are assigned only after the
      // whole reply is read.
      if (*field) return;
      *field = std::string(value);
    }
    if (amp == std::string_view::npos) break;
    reply.remove_prefix(amp + 1);
  }
  RequestToken = token.value_or("");
  RequestTokenSecret = secret.value_or("");
}

engine::Routine KpTwitterOAuth::GenerateRequestToken() {
  // The routine may outlive nothing it needs: it copies what it reads before the first wait.
  const std::string url = REQUEST_TOKEN_URL();
  auto nonce = platform::crypto::SecureRandomText(16, kNonceAlphabet);
  if (!nonce || !KpWebTransfer::IsAllowedAddress(url) || ApiHost().empty()) {
    Reset();
    co_return;
  }
  Parameters parameters = {
      {"oauth_consumer_key", ConsumerKey},
      {"oauth_nonce", *nonce},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", std::to_string(Timestamp())},
      {"oauth_version", "1.0"},
  };
  std::sort(parameters.begin(), parameters.end());
  // No token secret exists yet, so the signing key ends in a bare "&".
  const std::string signature = Signature(url, parameters, ConsumerSecret, "");
  // Base64 can contain '+', '/' and '=', which need encoding before they go into a query.
  parameters.emplace_back("oauth_signature", _UrlEncode(signature));
  std::sort(parameters.begin(), parameters.end());

  auto request = std::make_shared<platform::HttpRequest>("GET", url + "?" + _JoinParameters(parameters));
  // After this wait the routine writes members, so the object must live until it finishes;
  // KpTwitterSystem holds it in a unique_ptr meanwhile.
  co_await KpWebTransfer::Exchange(request);
  const auto reply = KpWebTransfer::SuccessfulReply(*request);
  if (!reply) {
    Reset();
    co_return;
  }
  mResponceData = *reply;
  ParseRequestTokenReply(mResponceData);
}

}  // namespace Kp
