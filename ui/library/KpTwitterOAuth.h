#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Kp {

// The first step of signing in to the social network with OAuth 1.0 (HMAC-SHA1): a signed GET
// for a request token, and the address of the network's authorisation page. The API host is
// configuration (DeploymentSettings "SocialSignIn" "apiHost", an https address).
class KpTwitterOAuth {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static std::string ApiHost();
  static std::string REQUEST_TOKEN_URL() { return ApiHost() + "/oauth/request_token"; }
  static std::string AUTHORIZE_URL() { return ApiHost() + "/oauth/authorize"; }
  static std::string ACCESS_TOKEN_URL() { return ApiHost() + "/oauth/access_token"; }

  static constexpr std::string_view kNonceAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

  void Initialize(std::string iConsumerKey, std::string iConsumerSecret, engine::Behaviour* iSystemBehaviour);
  // Clears the request and access tokens.
  void Reset();
  // Asks for a request token; a failed request clears the tokens, an unreadable reply leaves
  // them empty.
  engine::Routine GenerateRequestToken();
  // AUTHORIZE_URL with the request token, when the token and its secret are both set.
  std::string GetAuthorizeURL() const;
  bool IsValidAccessToken() const { return !AccessToken.empty() && !AccessTokenSecret.empty(); }
  // The access-token step is not part of the game.
  void _GetAccessToken(const std::string&, const std::string&, const std::string&) {}

  // --- the pieces of the signature (RFC 5849) ---------------------------------------------
  // Percent-encodes every byte but the unreserved characters, as two upper-case hex digits.
  static std::string _UrlEncode(std::string_view text);
  // "name=value" pairs joined with "&", in the given order.
  static std::string _JoinParameters(const Parameters& parameters);
  // Base64 of HMAC-SHA1 over "GET&" + enc(url) + "&" + enc(joined parameters), keyed by
  // enc(consumer secret) + "&" + token secret. The parameters must be sorted.
  static std::string Signature(std::string_view url, const Parameters& sortedParameters,
                               std::string_view consumerSecret, std::string_view tokenSecret);
  // Seconds since 1970-01-01 00:00 UTC on the device clock, to the nearest second (a half
  // goes to the even neighbour).
  static std::int64_t Timestamp();
  // Sets RequestToken and RequestTokenSecret from a reply of "name=value" pairs joined by "&";
  // a missing name leaves its field empty, a name given twice leaves both empty.
  void ParseRequestTokenReply(std::string_view reply);

  std::string ConsumerKey, ConsumerSecret;
  std::string RequestToken, RequestTokenSecret;
  std::string AccessToken, AccessTokenSecret;
  std::string UserId, ScreenName;
  engine::Ref<engine::Behaviour> mSystemBehaviour;
  std::string mResponceData;
};

}  // namespace Kp
