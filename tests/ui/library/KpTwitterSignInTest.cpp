/*
 * Runs the sign-in component against a scripted server, then checks the signing helper on its own
 * with fixed inputs. In the fixture tests the settings are overridden first, Initialize and
 * RegistAccount then run to their end in that order, and the outcome is read from ErrorMessage,
 * ReturnData and the requests the server recorded. CheckSignature plays the server's part and
 * rebuilds the signature from the received query with its own encoder, so the helper's encoding is
 * not used to check itself.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Hmac.h"
#include "tests/ui/library/KpNetworkFixture.h"
#include "ui/library/KpTwitterOAuth.h"
#include "ui/library/KpTwitterSystem.h"

namespace {

using Kp::KpTwitterOAuth;
using Kp::KpTwitterSystem;
using test_support::RecordedRequest;
using test_support::ScriptedReply;

// Both values hold letters only, which percent-encoding leaves unchanged. CheckSignature relies on
// this when it compares the key with the raw query text and puts the secret into the signing key
// unencoded.
constexpr const char* kKey = "abcdefghijklmnopqrstuvwxy";
constexpr const char* kSecret = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx";

// Turns each %XX into its byte: "%2B" becomes "+". A "%" with fewer than two characters after it
// is copied as it stands, and std::stoi throws if what follows is not hexadecimal. A "+" stays a
// "+", which matters because Base64 text can contain one.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// What the network's server checks of a request-token call: the six parameters in order and
// a signature made with the consumer secret over the address it was sent to.
ScriptedReply CheckSignature(const RecordedRequest& request, const std::string& url) {
  std::vector<std::pair<std::string, std::string>> query;
  // The "<=" lets the loop see an empty last piece, so an empty query or a trailing "&" yields a
  // pair with an empty name and fails the name check below. Setting start to one past the end
  // stops the loop.
  for (size_t start = 0; start <= request.query.size();) {
    size_t amp = request.query.find('&', start);
    if (amp == std::string::npos) amp = request.query.size();
    const std::string pair = request.query.substr(start, amp - start);
    const size_t eq = pair.find('=');
    query.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
    start = amp + 1;
  }
  const std::vector<std::string> names = {"oauth_consumer_key", "oauth_nonce",     "oauth_signature",
                                          "oauth_signature_method", "oauth_timestamp", "oauth_version"};
  std::vector<std::string> sent;
  for (const auto& p : query) sent.push_back(p.first);
  // This has to come before the lines below, which index query[0] to query[5] and are only valid
  // once all six names have matched.
  if (request.method != "GET" || sent != names) return ScriptedReply::Raw("bad parameters", "text/plain", 400);
  // The base string takes the values still escaped, as they were sent, and leaves out query[2],
  // since a signature cannot cover itself.
  std::string base = "oauth_consumer_key=" + query[0].second + "&oauth_nonce=" + query[1].second +
                     "&oauth_signature_method=" + query[3].second + "&oauth_timestamp=" + query[4].second +
                     "&oauth_version=" + query[5].second;
  // The unsigned char keeps bytes above 0x7F valid for std::isalnum and makes "%02X" print two
  // digits; the buffer holds "%", those digits and the terminator.
  auto enc = [](const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
        out.push_back(static_cast<char>(c));
      } else {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
      }
    }
    return out;
  };
  // The joined parameters are encoded as a whole, so their "=" and "&" become "%3D" and "%26", and
  // a "%" already in a value becomes "%25".
  const std::string signed_ = "GET&" + enc(url) + "&" + enc(base);
  // The "&" stays although nothing follows it: the token secret belongs after it, and there is
  // none yet at the request-token step.
  const std::string key = std::string(kSecret) + "&";
  const std::string expected = platform::crypto::Base64Encode(
      platform::crypto::HmacSha1(platform::crypto::AsBytes(key), platform::crypto::AsBytes(signed_)));
  // The signature is unescaped first because Base64 can contain "+", "/" and "=", which travel
  // escaped in a query.
  if (Unescape(query[2].second) != expected || query[0].second != kKey) {
    return ScriptedReply::Raw("invalid signature", "text/plain", 401);
  }
  return ScriptedReply::Raw("oauth_token=a&oauth_token_secret=b&oauth_callback_confirmed=true", "text/plain");
}

class KpTwitterSignInTest : public kptest::KpNetworkTest {
 protected:
  void SetUp() override {
    KpNetworkTest::SetUp();
    Configure(true);
    system = host->AddComponent<KpTwitterSystem>();
  }
  // The host is given with a trailing slash here, while the expected addresses have a single slash
  // before "oauth", so the component must not double it. Tests that need other settings replace
  // these before they run Initialize.
  void Configure(bool enabled) {
    app::DeploymentSettings::SetOverride({{"SocialSignIn",
                                           {{"enabled", enabled},
                                            {"apiHost", server.BaseUrl() + "/"},
                                            {"consumerKey", kKey},
                                            {"consumerSecret", kSecret}}}});
  }
  void RespondWithSignatureCheck() {
    // The address is captured by value because the handler runs after this method has returned.
    const std::string url = server.BaseUrl() + "/oauth/request_token";
    server.Respond("/oauth/request_token", [url](const RecordedRequest& r) { return CheckSignature(r, url); });
  }
  KpTwitterSystem* system = nullptr;
};

TEST_F(KpTwitterSignInTest, ASignedRequestGetsTheTokenAndTheAuthorisationAddress) {
  RespondWithSignatureCheck();
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  EXPECT_FALSE(system->IsError()) << system->ErrorMessage;
  EXPECT_EQ(system->ReturnData, server.BaseUrl() + "/oauth/authorize?oauth_token=a");
  ASSERT_EQ(server.RequestCount(), 1u);
  const std::string query = server.Requests()[0].query;
  // 12 is the length of "oauth_nonce=", so this is the index of the value's first character.
  const size_t nonce = query.find("oauth_nonce=") + 12;
  const std::string value = query.substr(nonce, query.find('&', nonce) - nonce);
  EXPECT_EQ(value.size(), 16u);
  EXPECT_TRUE(std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isalnum(c); }));
}

TEST_F(KpTwitterSignInTest, ASignatureUnderAnotherSecretIsRefusedByTheServer) {
  RespondWithSignatureCheck();
  // Only the first letter of the secret differs, "Z" for "A", so the request is well formed and
  // gets as far as the signature comparison, which answers 401.
  app::DeploymentSettings::SetOverride({{"SocialSignIn",
                                         {{"enabled", true},
                                          {"apiHost", server.BaseUrl()},
                                          {"consumerKey", kKey},
                                          {"consumerSecret", std::string(kSecret).replace(0, 1, "Z")}}}});
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(system->ErrorMessage, "Failure Generate Request Token");
}

TEST_F(KpTwitterSignInTest, NoncesDifferBetweenAttempts) {
  RespondWithSignatureCheck();
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  ASSERT_EQ(server.RequestCount(), 2u);
  // 28 characters are the 12 of "oauth_nonce=" and the 16 of the value.
  auto nonce = [](const std::string& q) { return q.substr(q.find("oauth_nonce="), 28); };
  EXPECT_NE(nonce(server.Requests()[0].query), nonce(server.Requests()[1].query));
}

TEST_F(KpTwitterSignInTest, ANetworkFailureSetsTheErrorAndKeepsTheLastAddress) {
  server.Script("/oauth/request_token", ScriptedReply::Status(503));
  // A value set beforehand shows that a failed attempt does not clear or overwrite the address.
  system->ReturnData = "previous";
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  EXPECT_TRUE(system->IsError());
  EXPECT_EQ(system->ErrorMessage, "Failure Generate Request Token");
  EXPECT_EQ(system->ReturnData, "previous");
}

TEST_F(KpTwitterSignInTest, AReplyWithoutTheTokenNamesFails) {
  // The status is a success and the token is present, but "secret" is not the expected name, so
  // half a reply counts as a failure.
  server.Script("/oauth/request_token", ScriptedReply::Raw("oauth_token=a&secret=b", "text/plain"));
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  EXPECT_EQ(system->ErrorMessage, "Failure Generate Request Token");
}

TEST_F(KpTwitterSignInTest, WhileTheFeatureIsOffNothingIsSent) {
  // With the feature off the routines still run to their end; the key stays empty after
  // Initialize, and RegistAccount reports an error without contacting the server.
  Configure(false);
  RespondWithSignatureCheck();
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  EXPECT_EQ(system->mConsumerKey, "");
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  EXPECT_TRUE(system->IsError());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(KpTwitterSignInTest, PlainHttpIsRefusedOutsideTheTestSwitch) {
  RespondWithSignatureCheck();
  Kp::KpWebTransfer::SetLoopbackHttpAllowedForTests(false);
  ASSERT_TRUE(RunToEnd(*system, system->Initialize()));
  ASSERT_TRUE(RunToEnd(*system, system->RegistAccount()));
  EXPECT_TRUE(system->IsError());
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Works on bytes, so a two-byte UTF-8 character gives two escapes. A space becomes "%20", not the
// "+" of form encoding, and an empty value keeps its "=".
TEST(KpTwitterOAuthTest, EncodingKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(KpTwitterOAuth::_UrlEncode("azAZ09-_.~"), "azAZ09-_.~");
  EXPECT_EQ(KpTwitterOAuth::_UrlEncode("a b/c"), "a%20b%2Fc");
  EXPECT_EQ(KpTwitterOAuth::_UrlEncode("\xC3\xA9"), "%C3%A9");
  EXPECT_EQ(KpTwitterOAuth::_UrlEncode("+=&%*"), "%2B%3D%26%25%2A");
  EXPECT_EQ(KpTwitterOAuth::_JoinParameters({{"a", "1"}, {"b", ""}}), "a=1&b=");
  EXPECT_EQ(KpTwitterOAuth::_JoinParameters({}), "");
}

// Fixed nonce and timestamp make the digest repeatable. The second secret is written as two
// adjacent literals because the "c" of "cret" would otherwise be read as part of the \xA9 escape.
TEST(KpTwitterOAuthTest, SignatureMatchesAnIndependentComputation) {
  const KpTwitterOAuth::Parameters parameters = {{"oauth_consumer_key", "xvz1evFS4wEEPTGEFPHBog"},
                                                 {"oauth_nonce", "kYjzVBB8Y0ZFabxS"},
                                                 {"oauth_signature_method", "HMAC-SHA1"},
                                                 {"oauth_timestamp", "1318622958"},
                                                 {"oauth_version", "1.0"}};
  const std::string url = "https://api.social.example/oauth/request_token";
  EXPECT_EQ(KpTwitterOAuth::Signature(url, parameters, "kAcSOqF21Fu85e7zjz7ZN2U4ZRhfV3WpwPAoE3Z7kBw", ""),
            "992r0Tlfl6+p9ZddYJgfsqkwZhY=");
  // The secret is encoded byte by byte before it keys the digest.
  EXPECT_EQ(KpTwitterOAuth::Signature(url, parameters, "s\xC3\xA9" "cret/+", ""), "1nOVJwSqrgd+rEFAUu8PWg3AD8s=");
}

TEST(KpTwitterOAuthTest, TheTimestampRoundsHalvesToEven) {
  struct Case {
    std::int64_t ticksAfterEpoch;
    std::int64_t seconds;
  };
  // A tick is 100 ns, so 105'000'000 ticks are 10.5 s and go down to 10, while 115'000'000 are
  // 11.5 s and go up to 12. Truncation would fail the second case and rounding halves up the
  // first; the neighbours one tick either side of 11.5 round normally.
  const Case cases[] = {{105'000'000, 10}, {115'000'000, 12}, {114'999'999, 11}, {115'000'001, 12}, {0, 0}};
  for (const auto& c : cases) {
    platform::DeviceClock::Install(
        std::make_shared<platform::ManualDeviceClock>(platform::DateTime::UnixEpoch().AddTicks(c.ticksAfterEpoch)));
    EXPECT_EQ(KpTwitterOAuth::Timestamp(), c.seconds) << c.ticksAfterEpoch;
  }
  engine::World::Reset();
}

TEST(KpTwitterOAuthTest, TheReplyGivesTheTokenAndItsSecret) {
  struct Case {
    const char* reply;
    const char* token;
    const char* secret;
  };
  // Names are matched in any order and a pair splits at its first "=", so "oauth_token=a=c" gives
  // "a=c". A repeated name voids the whole reply, the secret included.
  const Case cases[] = {
      {"oauth_token=a&oauth_token_secret=b&oauth_callback_confirmed=true", "a", "b"},
      {"oauth_token_secret=b&oauth_token=a=c", "a=c", "b"},
      {"oauth_token&oauth_token_secret=", "", ""},
      {"oauth_token=a&oauth_token_secret=b&oauth_token=c", "", ""},
      {"garbage", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // A new object for each case keeps values from an earlier reply out of the next check.
    KpTwitterOAuth oauth;
    oauth.ParseRequestTokenReply(c.reply);
    EXPECT_EQ(oauth.RequestToken, c.token) << c.reply;
    EXPECT_EQ(oauth.RequestTokenSecret, c.secret) << c.reply;
  }
  KpTwitterOAuth oauth;
  EXPECT_EQ(oauth.GetAuthorizeURL(), "");
  oauth.RequestToken = "a";
  EXPECT_EQ(oauth.GetAuthorizeURL(), "") << "the secret is needed too";
  EXPECT_FALSE(oauth.IsValidAccessToken());
}

}  // namespace
