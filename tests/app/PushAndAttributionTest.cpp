/*
 * Checks that the push and attribution services turn deployment settings and the build environment
 * into the right calls on the local device fakes. The fixture installs the settings JSON, some
 * tests add an environment resource, and the calls that the fakes recorded are then compared. The
 * push manager finishes its start over engine frames, so those tests call Step() before they look,
 * while the attribution tests read their results right after Initialize(). The last test stands
 * apart and checks the decimal price conversion alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/DeploymentSettings.h"
#include "app/ISignedInUser.h"
#include "app/ServiceSlot.h"
#include "app/push/PushServiceManager.h"
#include "app/push/PushServiceNotificator.h"
#include "app/push/PushServiceUtility.h"
#include "app/tracking/TrackingAdsFactory.h"
#include "app/tracking/TrackingDummuy.h"
#include "app/tracking/TrackingTarn.h"
#include "engine/SceneObject.h"
#include "platform/devices/DeviceServices.h"
#include "platform/devices/LocalAttributionService.h"
#include "platform/devices/LocalPushService.h"
#include "tests/app/TextTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using app::PushServiceManager;
using platform::devices::IAttributionService;
using Tracked = platform::devices::LocalPushService::TrackedEvent;

// The two environments have different ids, so the application id and sender id alone show which
// entry was picked. They are numbered 0 and 1 here, while the started service is expected to
// report 1 and 2.
nlohmann::json Settings() {
  return {{"PushServiceSettings",
           {{"credentialId", "CRED"},
            {"environments",
             {{{"environment", 0}, {"info", {{"applicationId", "DEV-APP"}, {"senderId", "111111111111"}}}},
              {{"environment", 1}, {"info", {{"applicationId", "REL-APP"}, {"senderId", "2222222222222"}}}}}}}},
          {"Attribution", {{"appToken", "apptoken0001"}, {"eventPayment", "pay001"}, {"eventTutorial", "tut001"}}}};
}

// A build environment resource of its own, with or without the production certificates.
void WriteEnvironment(texttest::TempResources& resources, bool production) {
  // IsDevelopmentBuild is false in both variants, so a difference between two tests comes from
  // UseProductionCertification alone. The file lies in the temporary root and can be read only
  // while that TempResources lives.
  resources.Write("ApplicationEnvironmentRecipe.json",
                  nlohmann::json{{"GameServer", {{"Name", "t"}, {"ApiUrl", "https://api.example.test/"}}},
                                 {"IsDevelopmentBuild", false},
                                 {"UseProductionCertification", production}}
                      .dump());
}

class SignedIn : public app::ISignedInUser {
 public:
  std::optional<std::string> signedInUserId() const override { return "user-7"; }
};

class PushServiceTest : public engine::testing::EngineTest {
 protected:
  // The override goes in before a test body creates a service. Tests of missing settings replace
  // it with an empty object before they start anything.
  void SetUp() override {
    EngineTest::SetUp();
    app::DeploymentSettings::SetOverride(Settings());
  }
  // Returns the fake itself and not a copy, so a test can assign a new LocalPushService to it and
  // so drop the calls recorded up to then.
  static platform::devices::LocalPushService& push() { return *platform::devices::DeviceServices::LocalPush(); }
};

TEST_F(PushServiceTest, StartsInDevelopmentSendsLaunchAndTagsTheSignedInUser) {
  texttest::TempResources resources;
  WriteEnvironment(resources, false);
  // The slot is filled before the manager exists because the start itself sends the user_id tag.
  // The next test expects no tag, so the slot must not carry over from one test to another.
  app::ServiceSlot<app::ISignedInUser>::Set(std::make_shared<SignedIn>());
  PushServiceManager* manager = PushServiceManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject()->Name(), "PushServiceManager");
  EXPECT_EQ(PushServiceManager::Instance(), manager);
  // One frame is enough for the start to run to its end, including the Launch event and the tag.
  Step();
  EXPECT_TRUE(manager->IsInitializedAndSuccess());
  ASSERT_EQ(push().Starts().size(), 1u);
  EXPECT_EQ(push().Starts()[0].applicationId, "DEV-APP");
  EXPECT_EQ(push().Starts()[0].credentialId, "CRED");
  // The entry stored as environment 0 is started as 1; the release entry goes from 1 to 2 in the
  // same way.
  EXPECT_EQ(push().Starts()[0].environment, 1);
  EXPECT_TRUE(push().Starts()[0].collectAdvertisingInfo);
  EXPECT_EQ(push().TokenRequests(), (std::vector<std::string>{"111111111111"}));
  // Launch is sent without a value, which is recorded as nullopt and not as an empty string.
  EXPECT_EQ(push().Events(), (std::vector<Tracked>{{"Launch", std::nullopt}}));
  EXPECT_EQ(push().Tags(), (std::vector<std::pair<std::string, std::string>>{{"user_id", "user-7"}}));
}

TEST_F(PushServiceTest, ProductionCertificatesPickTheReleaseEntry) {
  texttest::TempResources resources;
  WriteEnvironment(resources, true);
  PushServiceManager::Instance();
  Step();
  ASSERT_EQ(push().Starts().size(), 1u);
  EXPECT_EQ(push().Starts()[0].applicationId, "REL-APP");
  EXPECT_EQ(push().Starts()[0].environment, 2);
  // The sender id has to come from the same entry as the application id; a mix of the two entries
  // would fail here.
  EXPECT_EQ(push().TokenRequests(), (std::vector<std::string>{"2222222222222"}));
  EXPECT_TRUE(push().Tags().empty()) << "nobody is signed in";
}

// A start without settings still ends. Finished and succeeded are separate answers, so a routine
// waiting on Initialize() resumes instead of hanging.
TEST_F(PushServiceTest, MissingSettingsEndTheStartUnsuccessfullyAndDropEverything) {
  app::DeploymentSettings::SetOverride(nlohmann::json::object());
  PushServiceManager* manager = PushServiceManager::Instance();
  bool waited = false;
  struct Waiter {
    // The coroutine takes its pointers as parameters because parameters are copied into its frame.
    // The manager and the flag both have to outlive the frames stepped below.
    static engine::Routine Run(PushServiceManager* m, bool* done) {
      co_await m->Initialize();
      *done = true;
    }
  };
  manager->StartRoutine(Waiter::Run(manager, &waited));
  Step(2);
  EXPECT_TRUE(waited);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_FALSE(manager->IsInitializedAndSuccess());
  // Calls after a failed start are dropped without an error, and nothing reaches the device
  // service.
  manager->SetTag("user_id", "u");
  manager->TrackEvent("Launch");
  EXPECT_TRUE(push().Starts().empty());
  EXPECT_TRUE(push().Tags().empty());
  EXPECT_TRUE(push().Events().empty());
}

TEST_F(PushServiceTest, TagsNeedNameAndValueEventsOnlyAName) {
  PushServiceManager* manager = PushServiceManager::Instance();
  Step();
  ASSERT_TRUE(manager->IsInitializedAndSuccess());
  // A new fake forgets the Launch event sent by the start, so the lists below hold only what this
  // test sends.
  push() = platform::devices::LocalPushService();
  // A tag needs both parts: the first two calls are dropped, and only rank with 5 arrives.
  manager->SetTag("rank", "");
  manager->SetTag("", "5");
  manager->SetTag("rank", "5");
  manager->TrackEvent("", "x");
  // An event with an empty value is still sent, with nullopt as its value; only an empty name, as
  // in the call above, drops it.
  manager->TrackEvent("Open", "");
  manager->TrackEvent("Buy", "gem");
  // An empty user id would make a tag without a value, so no user_id tag appears in the list.
  app::PushServiceUtility::SetUserId("");
  app::PushServiceUtility::TrackLaunch();
  EXPECT_EQ(push().Tags(), (std::vector<std::pair<std::string, std::string>>{{"rank", "5"}}));
  EXPECT_EQ(push().Events(), (std::vector<Tracked>{{"Open", std::nullopt}, {"Buy", "gem"}, {"Launch", std::nullopt}}));
}

TEST_F(PushServiceTest, TheDeveloperScreenWaitsForTheStartAndSendsOnlyFilledPairs) {
  auto* screen = engine::SceneObject::Create("screen");
  auto text = [&](const char* value) {
    auto* t = engine::SceneObject::Create(value)->AddComponent<engine::Text>();
    t->SetText(value);
    return t;
  };
  auto* notificator = screen->AddComponent<app::PushServiceNotificator>();
  // The buttons and inputs are wired before the first Step, so the component's first frame already
  // finds them.
  notificator->tagButton = engine::SceneObject::Create("tag")->AddComponent<engine::Button>();
  notificator->eventButton = engine::SceneObject::Create("event")->AddComponent<engine::Button>();
  notificator->tagNameInput = text("rank");
  notificator->tagValueInput = text("");
  notificator->eventNameInput = text("Open");
  notificator->eventValueInput = text("home");
  Step();
  // The buttons stay locked while the push start is still running, and two more frames unlock
  // them.
  EXPECT_FALSE(notificator->tagButton->Interactable());
  Step(2);
  EXPECT_TRUE(notificator->tagButton->Interactable());
  EXPECT_TRUE(notificator->eventButton->Interactable());
  push() = platform::devices::LocalPushService();
  notificator->SetTag();
  EXPECT_TRUE(push().Tags().empty()) << "the tag value is empty";
  notificator->tagValueInput->SetText("5");
  notificator->SetTag();
  notificator->TrackEvent();
  // Without a value field the screen sends nothing, so the list keeps its single Open event. This
  // is stricter than the manager, which sends an event that has only a name.
  notificator->eventValueInput = nullptr;
  notificator->TrackEvent();
  EXPECT_EQ(push().Tags(), (std::vector<std::pair<std::string, std::string>>{{"rank", "5"}}));
  EXPECT_EQ(push().Events(), (std::vector<Tracked>{{"Open", "home"}}));
}

// --- attribution -------------------------------------------------------------------------------

class AttributionTest : public PushServiceTest {
 protected:
  static platform::devices::LocalAttributionService& attribution() {
    return *platform::devices::DeviceServices::LocalAttribution();
  }
  // The price is 120 units with scale 0, so 120 yen. The last text is expected back as the third
  // field of the payment event.
  static platform::devices::StoreProduct Gems120() { return {"gem_120", {120, 0}, "JPY", "GPA.1234"}; }
};

// Sending before Initialize() is allowed: the calls are dropped, not kept for later, and they do
// not create a tracker.
TEST_F(AttributionTest, NothingIsReportedBeforeTheStart) {
  app::TrackingTarn::SendFinishTutorial();
  app::TrackingTarn::SendPayment(Gems120());
  EXPECT_EQ(app::TrackingTarn::trackingAds(), nullptr);
  EXPECT_TRUE(attribution().Events().empty());
}

TEST_F(AttributionTest, StartsOnceInTheSandboxOfADevelopmentBuild) {
  texttest::TempResources resources;
  WriteEnvironment(resources, false);
  app::TrackingTarn::Initialize();
  auto* tracker = app::TrackingTarn::trackingAds();
  ASSERT_NE(tracker, nullptr);
  // A second Initialize() keeps the same tracker and does not start the service again, so Starts()
  // still holds one entry.
  app::TrackingTarn::Initialize();
  EXPECT_EQ(app::TrackingTarn::trackingAds(), tracker);
  ASSERT_EQ(attribution().Starts().size(), 1u);
  EXPECT_EQ(attribution().Starts()[0].appToken, "apptoken0001");
  EXPECT_EQ(attribution().Starts()[0].environment, IAttributionService::Environment::Sandbox);
  EXPECT_EQ(attribution().Starts()[0].logLevel, IAttributionService::LogLevel::Suppress);
  EXPECT_NE(engine::SceneObject::Find(IAttributionService::kHostObjectName), nullptr);
  EXPECT_EQ(TrackingAds::TrackingAdsFactory::Create(), nullptr) << "the factory makes one tracker";
}

TEST_F(AttributionTest, ProductionCertificatesReportToProduction) {
  texttest::TempResources resources;
  WriteEnvironment(resources, true);
  app::TrackingTarn::Initialize();
  ASSERT_EQ(attribution().Starts().size(), 1u);
  EXPECT_EQ(attribution().Starts()[0].environment, IAttributionService::Environment::Production);
}

TEST_F(AttributionTest, APaymentOf120YenAndTheTutorialReachTheirTokens) {
  app::TrackingTarn::Initialize();
  app::TrackingTarn::SendPayment(Gems120());
  app::TrackingTarn::SendFinishTutorial();
  using Event = IAttributionService::Event;
  // Each event goes out under its configured token, in call order. The tutorial event has no
  // revenue, and its third field stays empty.
  EXPECT_EQ(attribution().Events(),
            (std::vector<Event>{{"pay001", IAttributionService::Revenue{120.0, "JPY"}, "GPA.1234"},
                                {"tut001", std::nullopt, ""}}));
}

// The app token decides whether tracking runs at all. Without it Initialize() stops before asking
// the factory, so created() stays false.
TEST_F(AttributionTest, WithoutAConfiguredTokenTrackingStaysOff) {
  app::DeploymentSettings::SetOverride(nlohmann::json::object());
  app::TrackingTarn::Initialize();
  EXPECT_EQ(app::TrackingTarn::trackingAds(), nullptr);
  EXPECT_TRUE(attribution().Starts().empty());
  EXPECT_FALSE(TrackingAds::TrackingAdsFactory::created());
}

// The dummy accepts the same settings and calls as a real tracker but passes nothing on to the
// attribution service.
TEST_F(AttributionTest, TheDummyOnlyMakesTheHostObject) {
  TrackingAds::TrackingDummuy dummy;
  dummy.Initialize({"apptoken0001", "pay001", true, false});
  dummy.SendEvent("tut001");
  dummy.SendPayment(Gems120());
  EXPECT_NE(engine::SceneObject::Find(IAttributionService::kHostObjectName), nullptr);
  EXPECT_TRUE(attribution().Starts().empty());
  EXPECT_TRUE(attribution().Events().empty());
}

// A value is its units divided by ten to the power of its scale: 99 with scale 2 is 0.99, and 12
// with scale -2 is 1200. The comparison is exact, so a result one rounding step away from the
// literal, for example from 1.1, fails.
TEST(StoreDecimalTest, PricesConvertThroughTheirDecimalText) {
  struct Case {
    platform::devices::StoreDecimal value;
    double expected;
  };
  const Case cases[] = {{{120, 0}, 120.0}, {{99, 2}, 0.99}, {{110, 2}, 1.1}, {{-5, 1}, -0.5}, {{12, -2}, 1200.0},
                        {{7, 3}, 0.007}};
  for (const auto& c : cases) EXPECT_EQ(c.value.ToDouble(), c.expected) << c.value.units << "e-" << c.value.scale;
}

}  // namespace
