// The game-server set-up and the version check, over loopback.
#include <gtest/gtest.h>

#include "app/GameDefine.h"
#include "app/TimeManager.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Debug.h"
#include "engine/SystemInfo.h"
#include "net/apicore/clients/MockClient.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/api/Versions.h"
#include "tests/net/GameServerFixture.h"
#include "tests/net/TestCalls.h"
#include "tests/support/RawRequestCapture.h"

namespace {

using ApiCore::Api;
using GameDefine::GAMEDEFINE;
using Ostrel::Network::ApiUtility;
using test_support::ScriptedReply;
using namespace gameservertest;

std::string RawReply(const std::string& extraHeaders, const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + extraHeaders +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

std::vector<std::string> Names(const test_support::RawRequest& request) {
  std::vector<std::string> names;
  for (const auto& [name, value] : request.headers) names.push_back(name);
  return names;
}

const std::string* HeaderValue(const test_support::RawRequest& request, const std::string& name) {
  for (const auto& [key, value] : request.headers)
    if (key == name) return &value;
  return nullptr;
}

class ApiUtilitySetupTest : public GameServerTest {};

TEST_F(ApiUtilitySetupTest, RequestsCarryTheCommonHeadersInOrderAndTheCommonForm) {
  test_support::RawRequestCapture capture(RawReply("X-App-Custom-Token: \r\n", R"({"error_code":0})"));
  engine::SystemInfo::SetDeviceModel("Pixel Test");
  engine::SystemInfo::SetOperatingSystem("Android OS 13 / API-33");
  ApiUtility::Setup(capture.BaseUrl(), "7");
  app::TimeManager::Initialize(app::TimeManager::Mode::Absolute, "2017-03-02T09:05:03Z");

  nettest::Status first;
  ASSERT_TRUE(Run(first));
  ASSERT_TRUE(first.IsSuccess()) << first.Error();
  nettest::Status second;
  ASSERT_TRUE(Run(second));
  ASSERT_TRUE(capture.WaitForRequests(2));

  const auto requests = capture.Requests();
  const std::vector<std::string> common{"X-oXa-Application-Platform", "X-oXa-Application-Device-Model",
                                        "X-oXa-Application-Os-Version"};
  std::vector<std::string> firstNames = Names(requests[0]);
  auto at = std::search(firstNames.begin(), firstNames.end(), common.begin(), common.end());
  EXPECT_NE(at, firstNames.end()) << "the three common headers, in this order";
  EXPECT_EQ(HeaderValue(requests[0], "X-App-Custom-Token"), nullptr) << "no token before a reply gave one";
  EXPECT_EQ(*HeaderValue(requests[0], "X-oXa-Application-Platform"), "google");
  EXPECT_EQ(*HeaderValue(requests[0], "X-oXa-Application-Device-Model"), "Pixel Test");
  EXPECT_EQ(*HeaderValue(requests[0], "X-oXa-Application-Os-Version"), "Android OS 13 / API-33");
  EXPECT_EQ(requests[0].body, R"({"proto_ver":"7","request_time":"2017-03-02T09:05:03"})")
      << "no asset_ver before the first version check";

  const std::string* token = HeaderValue(requests[1], "X-App-Custom-Token");
  ASSERT_NE(token, nullptr) << "an empty token is sent, empty";
  EXPECT_EQ(*token, "");
  std::vector<std::string> secondNames = Names(requests[1]);
  auto tokenAt = std::find(secondNames.begin(), secondNames.end(), "X-App-Custom-Token");
  auto osAt = std::find(secondNames.begin(), secondNames.end(), "X-oXa-Application-Os-Version");
  EXPECT_LT(osAt, tokenAt) << "the token follows the device headers";
}

TEST_F(ApiUtilitySetupTest, RepliesSetTheGameClockAndTheTokenForLaterCalls) {
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}})
                                                          .WithHeader("X-App-Time", "2030-01-02T03:04:05Z")
                                                          .WithHeader("X-App-Custom-Token", "tok-1"));
  server.Always("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  nettest::Status first;
  ASSERT_TRUE(Run(first));
  ASSERT_TRUE(first.IsSuccess()) << first.Error();
  EXPECT_EQ(app::TimeManager::GetMode(), app::TimeManager::Mode::Relative);
  EXPECT_EQ(ApiUtility::RequestTime().substr(0, 16), "2030-01-02T03:04");

  nettest::Status second;
  ASSERT_TRUE(Run(second));
  EXPECT_EQ(server.Requests().at(1).Header("X-App-Custom-Token"), "tok-1");
  EXPECT_EQ(server.Requests().at(1).JsonBody()["request_time"].get<std::string>().substr(0, 16), "2030-01-02T03:04");
}

class RecordingBanner : public Ostrel::Network::Services::IEmergencyMessage {
 public:
  void Create(const std::vector<std::string>& messages) override {
    shown = messages;
    exists = !messages.empty();
  }
  void Destroy() override {
    exists = false;
    ++destroyed;
  }
  bool IsExist() const override { return exists; }
  std::vector<std::string> shown;
  bool exists = false;
  int destroyed = 0;
};

TEST_F(ApiUtilitySetupTest, TheEmergencyBannerStaysWhileRepliesCarryItAndGoesWithTheFirstWithout) {
  auto banner = std::make_shared<RecordingBanner>();
  Ostrel::Network::Services::NetServices::SetEmergencyMessage(banner);
  const nlohmann::ordered_json notice{{"error_code", 0}, {"emergency_message", {{"messages", {"servers are slow"}}}}};
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack(notice));
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack(notice));
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  for (int i = 0; i < 3; ++i) {
    nettest::Status call;
    ASSERT_TRUE(Run(call));
    ASSERT_TRUE(call.IsSuccess()) << call.Error();
    EXPECT_EQ(banner->exists, i < 2) << "reply " << i;
  }
  EXPECT_EQ(banner->shown, (std::vector<std::string>{"servers are slow"}));
  EXPECT_EQ(banner->destroyed, 1);
}

TEST_F(ApiUtilitySetupTest, SetupTwiceRebuildsWithoutStackingAndKeepsTokenAndAssetVersion) {
  ApiUtility::SetCustomToken("kept");
  Api<>::CommonForm()["asset_ver"] = "a1";
  const auto client = ApiUtility::client();
  ASSERT_TRUE(client);
  ApiUtility::Setup(server.BaseUrl(), "4");
  EXPECT_EQ(ApiUtility::client(), client) << "the client adapter is made once";

  server.Always("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  nettest::Status call;
  EXPECT_EQ(Api<>::GetFilters(call).size(), 2u) << "the common filter and the error check, once each";
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess()) << call.Error();
  EXPECT_EQ(overlay->opened, 1) << "one start-of-connection callback";
  EXPECT_EQ(overlay->closed, 1);
  const auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.Header("X-App-Custom-Token"), "kept");
  EXPECT_EQ(seen.JsonBody()["asset_ver"], "a1");
  EXPECT_EQ(seen.JsonBody()["proto_ver"], "4");
  EXPECT_EQ(Api<>::DefaultTimeout(), 30.0);
}

TEST_F(ApiUtilitySetupTest, SetupTwiceOffersAFailureToOneHandlerOnly) {
  ApiUtility::Setup(server.BaseUrl(), "3");
  server.Script("/game_server/api/users/status.mpac", ScriptedReply::Dropped());
  nettest::Status call;
  ASSERT_TRUE(PollUntil(call, [&] { return !dialogue->shown.empty(); }));
  for (int i = 0; i < 5; ++i) {
    call.KeepWaiting();
    Step();
  }
  EXPECT_EQ(dialogue->shown.size(), 1u);
}

TEST_F(ApiUtilitySetupTest, DebugUserSwitchExistsOnlyInDevelopmentBuilds) {
  ApiUtility::EnableDebugUserId("");
  EXPECT_FALSE(ApiUtility::DebugUserIdEnabled());
  ApiUtility::EnableDebugUserId("u42");
  ASSERT_TRUE(ApiUtility::DebugUserIdEnabled());
  EXPECT_EQ(Api<>::CommonQuery(), "?message[debug_user_id]=u42");
  ApiUtility::DisableDebugUserId();
  EXPECT_FALSE(ApiUtility::DebugUserIdEnabled());

  UseEnvironment(false);
  ApiUtility::EnableDebugUserId("u42");
  EXPECT_FALSE(ApiUtility::DebugUserIdEnabled()) << "a release build never signs in as someone else";
}

TEST(ApiUtilityUpdateUrlTest, OnlyHttpsOrTheStoreSchemeMayBeOpened) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"https://store.test/app", true},         {"HTTPS://store.test/app", true},
      {"market://details?id=game.client", true}, {"http://store.test/app", false},
      {"javascript:alert(1)", false},            {"file:///data/x", false},
      {"intent://x#Intent;end", false},          {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ApiUtility::IsOpenableUpdateUrl(c.url), c.openable) << c.url;
}

// --- the version check ----------------------------------------------------------------------

class Screen : public engine::Behaviour {};

class CheckVersionsTest : public GameServerTest {
 protected:
  nlohmann::ordered_json Target(const std::string& apiUrl) {
    return {{"proto_ver", 3},
            {"api_url", apiUrl},
            {"asset_url", "https://assets.test/bundles/"},
            {"asset_ver", "a9"},
            {"document_url", "https://docs.test/"},
            {"help_ver", "h2"},
            {"tos_url", "https://docs.test/tos.html"},
            {"privacy_url", "https://docs.test/privacy.html"},
            {"update_url", "https://store.test/app"}};
  }
  void ScriptVersionReply(nlohmann::ordered_json message, int errorCode = 0) {
    server.Script("/game_server/api/versions/info.mpac",
                  ScriptedReply::MsgPack({{"error_code", errorCode}, {"message", std::move(message)}}));
  }
  // Runs the check on a screen's routine; the result once it reported.
  std::optional<bool> Check(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto result = std::make_shared<std::optional<bool>>();
    auto* screen = engine::SceneObject::Create("screen")->AddComponent<Screen>();
    screen->StartRoutine(ApiUtility::CheckVersions([result](bool ok) { *result = ok; }));
    auto until = std::chrono::steady_clock::now() + limit;
    while (!*result && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *result;
  }
};

TEST_F(CheckVersionsTest, SuccessAppliesTheAddressesAndLaterRequestsGoToTheNewServer) {
  test_support::ScriptedServer next;
  UseEnvironment(true, {"assets.test", "docs.test"});
  ScriptVersionReply({{"status_code", "0"}, {"target_version", Target(next.BaseUrl())}});
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(Api<>::BaseURL(), next.BaseUrl());
  EXPECT_TRUE(AssetBundles::AssetBundleManager::BaseDownloadingURL().starts_with("https://assets.test/bundles/a9/"))
      << AssetBundles::AssetBundleManager::BaseDownloadingURL();
  EXPECT_EQ(GAMEDEFINE::URL_TERMS_OF_SERVICE, "https://docs.test/tos.html");
  EXPECT_EQ(GAMEDEFINE::URL_PRIVACY_POLICY, "https://docs.test/privacy.html");
  EXPECT_EQ(GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW, "https://docs.test/info/google/commerce.html");
  EXPECT_EQ(GAMEDEFINE::URL_FUND_SETTLEMENT_LAW, "https://docs.test/info/google/settlement.html");
  EXPECT_EQ(GAMEDEFINE::URL_MANUAL, "https://docs.test/help/h2/index.html");
  EXPECT_EQ(GAMEDEFINE::URL_APP_STORE, "https://store.test/app");

  next.Always("/game_server/api/users/status.mpac", ScriptedReply::MsgPack({{"error_code", 0}}));
  nettest::Status call;
  ASSERT_TRUE(Run(call));
  ASSERT_EQ(next.RequestCount(), 1u);
  EXPECT_EQ(next.Requests().at(0).JsonBody()["asset_ver"], "a9");

  // A repeated set-up goes back to the build's address until the next check.
  ApiUtility::Setup(server.BaseUrl(), "3");
  EXPECT_EQ(Api<>::BaseURL(), server.BaseUrl());
}

TEST_F(CheckVersionsTest, EmptyFieldsKeepTheirDefaults) {
  UseEnvironment(true, {"docs.test"});
  AssetBundles::AssetBundleManager::SetSourceAssetBundleURL("https://assets.test/old/");
  const std::string assetsBefore = AssetBundles::AssetBundleManager::BaseDownloadingURL();
  auto target = Target(server.BaseUrl());
  target["asset_url"] = "";
  target["help_ver"] = "";
  target["tos_url"] = "";
  target["update_url"] = "";
  ScriptVersionReply({{"target_version", target}});
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(AssetBundles::AssetBundleManager::BaseDownloadingURL(), assetsBefore);
  EXPECT_EQ(Api<>::CommonForm()["asset_ver"], "a9") << "asset_ver is set without an asset address";
  EXPECT_EQ(GAMEDEFINE::URL_MANUAL, GAMEDEFINE::DEFAULT_URL_MANUAL) << "no help version, no manual link";
  EXPECT_EQ(GAMEDEFINE::URL_FUND_SETTLEMENT_LAW, "https://docs.test/info/google/settlement.html");
  EXPECT_EQ(GAMEDEFINE::URL_TERMS_OF_SERVICE, GAMEDEFINE::DEFAULT_URL_TERMS_OF_SERVICE);
  EXPECT_EQ(GAMEDEFINE::URL_APP_STORE, GAMEDEFINE::DEFAULT_URL_APP_STORE);
}

TEST_F(CheckVersionsTest, RefusedRepliesFailTheCheckAndApplyNothing) {
  struct Case {
    const char* name;
    bool development;
    nlohmann::ordered_json message;
    int errorCode;
  };
  const std::string own = server.BaseUrl();  // http on 127.0.0.1
  auto with = [&](const char* key, const std::string& value) {
    auto target = Target("https://127.0.0.1/");
    target[key] = value;
    return nlohmann::ordered_json{{"target_version", target}};
  };
  const Case cases[] = {
      {"no target version", true, {{"status_code", "0"}}, 0},
      {"http outside development", false, {{"target_version", Target(own)}}, 0},
      {"foreign server host", true, with("api_url", "https://evil.test/"), 0},
      {"host hidden behind user information", true, with("api_url", "https://127.0.0.1@evil.test/"), 0},
      {"foreign asset host", true, with("asset_url", "https://evil.test/b/"), 0},
      {"no address at all", true, with("api_url", ""), 0},
      {"document page over http outside development", false, with("document_url", "http://127.0.0.1/"), 0},
  };
  for (const auto& c : cases) {
    UseEnvironment(c.development, {"assets.test", "docs.test"});
    ApiUtility::Setup(own, "3");
    Api<>::CommonForm().erase("asset_ver");
    ScriptVersionReply(c.message, c.errorCode);
    EXPECT_EQ(Check(), false) << c.name;
    EXPECT_EQ(Api<>::BaseURL(), own) << c.name;
    EXPECT_FALSE(Api<>::CommonForm().contains("asset_ver")) << c.name;
    EXPECT_EQ(GAMEDEFINE::URL_MANUAL, GAMEDEFINE::DEFAULT_URL_MANUAL) << c.name;
  }
}

TEST_F(CheckVersionsTest, ReleaseBuildAcceptsHttpsOnAnAllowedHost) {
  UseEnvironment(false, {"assets.test", "docs.test", "api.test"});
  ScriptVersionReply({{"target_version", Target("https://api.test/")}});
  EXPECT_EQ(Check(), true);
  EXPECT_EQ(Api<>::BaseURL(), "https://api.test/");
}

TEST_F(CheckVersionsTest, TimeOutOffersOnlyARetryAndTheRetryCompletesTheCheck) {
  UseEnvironment(true, {"assets.test", "docs.test"});
  Api<>::SetDefaultTimeout(0.25);
  server.Script("/game_server/api/versions/info.mpac",
                ScriptedReply::MsgPack({{"error_code", 0}}).WithDelay(std::chrono::milliseconds(1500)));
  ScriptVersionReply({{"target_version", Target(server.BaseUrl())}});

  auto result = std::make_shared<std::optional<bool>>();
  auto* screen = engine::SceneObject::Create("screen")->AddComponent<Screen>();
  screen->StartRoutine(ApiUtility::CheckVersions([result](bool ok) { *result = ok; }));
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (dialogue->shown.empty() && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(dialogue->shown.size(), 1u);
  EXPECT_EQ(dialogue->shown[0].type, CommonDialogueType::OK);
  EXPECT_EQ(dialogue->shown[0].title, "e_connection_error_forceretry");
  EXPECT_EQ(dialogue->shown[0].sound, CommonDialogueSoundType::NORMAL);
  Step(30);
  EXPECT_FALSE(*result) << "the routine keeps waiting while the dialog is open";

  Api<>::SetDefaultTimeout(60);
  dialogue->Press(0);
  until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!*result && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(*result, true);
  EXPECT_GE(server.RequestCount(), 2u) << "the same call was sent again";
}

}  // namespace
