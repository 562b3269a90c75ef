/*
 * Checks which reminders are handed to the device, and when, as the app is paused and resumed, and
 * how the notification manager obtains a device token. Reminders are kept as pending entries by
 * type; a pause sends them with times taken from the device clock, and a resume withdraws them
 * from the device but keeps the entries. A manual clock and a scripted device make fire times and
 * registration results exact. The platform, clock and sender id have to be in place before the
 * reminder singleton is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/notifications/LocalNotification.h"
#include "app/notifications/NotificationManager.h"
#include "app/notifications/NotificationManagerAndroid.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "platform/devices/DeviceServices.h"
#include "platform/devices/LocalNotificationDevice.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using Type = Utility::LocalNotification::NotificationType;

// In Unix milliseconds and a whole number of seconds, so the division by 1000 in SetUp loses
// nothing and fire times can be compared exactly.
constexpr std::int64_t kStartMs = 1'600'000'000'000;

class LocalNotificationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // This clock moves only when a test advances it, so stepping frames does not shift a fire
    // time.
    clock = std::make_shared<platform::ManualDeviceClock>(*DateTime::FromUnixSeconds(kStartMs / 1000));
    platform::DeviceClock::Install(clock);
    app::DeploymentSettings::SetOverride({{"LocalNotification", {{"senderId", "123456789012"}}}});
  }

  // The reminders as the title screen brings them up: the singleton and its start.
  Utility::LocalNotification* Bring() {
    auto* reminders = Utility::LocalNotification::Instance();
    Step();
    // Starting up already cancels both ids and registers with the device. Clearing the logs here
    // leaves only what the test itself causes.
    device().ClearLogs();
    return reminders;
  }

  static platform::devices::LocalNotificationDevice& device() {
    return *platform::devices::DeviceServices::LocalNotifications();
  }
  // Lists ids in the order they were sent, including those withdrawn since, because the sent log
  // is a history and not the current schedule.
  static std::vector<std::int32_t> SentIds() {
    std::vector<std::int32_t> ids;
    for (const auto& n : device().SentLog()) ids.push_back(n.id);
    return ids;
  }

  std::shared_ptr<platform::ManualDeviceClock> clock;
};

TEST_F(LocalNotificationTest, StartMakesTheManagerRegistersBothIdsAndWithdrawsWhatWasScheduled) {
  // Does not go through Bring, which would clear the very log entries this test looks at.
  Utility::LocalNotification::Instance()->Initialize();
  Step();
  auto* manager = VyNotification::NotificationManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject()->Name(), "VyNotification");
  EXPECT_NE(manager->GetSceneObject()->GetComponent<VyNotification::NotificationManagerAndroid>(), nullptr);
  EXPECT_EQ(manager->senderId, "123456789012");
  // Id 1 belongs to the recovery reminder and id 2 to the one for not logging in; both are
  // withdrawn at start even though nothing was scheduled in this run.
  EXPECT_EQ(manager->idList, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(device().CancelLog(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(device().PushCancelCount(), 1);
  EXPECT_EQ(device().Registrations(), (std::vector<std::string>{"123456789012"}));
}

TEST_F(LocalNotificationTest, PauseWithoutRecoveryHandsOneReminderThreeDaysAhead) {
  auto* reminders = Bring();
  engine::Application::Pause(true);

  ASSERT_EQ(device().SentLog().size(), 1u);
  const auto& sent = device().SentLog()[0];
  EXPECT_EQ(sent.id, 2);
  // Three days are 3 x 86,400 s = 259,200 s, or 259,200,000 ms, counted from the moment of the
  // pause.
  EXPECT_EQ(sent.fireTimeUnixMilliseconds, kStartMs + 259'200'000);
  // Missing labels read as the labels themselves.
  EXPECT_EQ(sent.title, "s_notification_not_login_title");
  EXPECT_EQ(sent.message, "s_notification_not_login_message");
  EXPECT_EQ(sent.tickerText, sent.title);
  EXPECT_EQ(sent.subtitle, "");
  EXPECT_EQ(sent.smallIcon, "notification_icon");
  EXPECT_EQ(sent.largeIcon, "");
  EXPECT_EQ(sent.sound, "1");
  EXPECT_EQ(sent.vibrate, "1");
  EXPECT_EQ(sent.lights, "0");
  // Sending does not use the entry up; it stays pending.
  EXPECT_EQ(reminders->notifications().size(), 1u);
}

TEST_F(LocalNotificationTest, ResumeWithdrawsBothIdsAndPushesThenTheNextPauseReArmsFromItsOwnTime) {
  auto* reminders = Bring();
  engine::Application::Pause(true);
  clock->Advance(TimeSpan::FromSeconds(500));
  engine::Application::Pause(false);
  EXPECT_EQ(device().CancelLog(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(device().PushCancelCount(), 1);
  // Scheduled holds what the device would still fire, so it empties on the resume although the
  // entry in the app remains.
  EXPECT_TRUE(device().Scheduled().empty());
  EXPECT_EQ(reminders->notifications().size(), 1u) << "pending entries stay on resume";

  clock->Advance(TimeSpan::FromSeconds(100));
  engine::Application::Pause(true);
  ASSERT_EQ(device().Scheduled().size(), 1u);
  // The second pause comes 500 + 100 = 600 s after the start, and the three days count from there.
  // A fire time kept from the first pause would be 600 s too early.
  EXPECT_EQ(device().Scheduled()[0].fireTimeUnixMilliseconds, kStartMs + (600 + 259'200) * 1000);
}

TEST_F(LocalNotificationTest, OffAndroidThePushNotificationsAreNotTouched) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  Bring();
  engine::Application::Pause(false);
  // Bring cleared the log, so these two cancels come from the resume alone: local reminders are
  // withdrawn on this platform too, and only the push cancel is limited to Android.
  EXPECT_EQ(device().CancelLog(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(device().PushCancelCount(), 0);
}

TEST_F(LocalNotificationTest, RecoveryIsSentOnlyWhenDueInAWholeSecondOrMore) {
  struct Case {
    std::int64_t sec;
    double elapsed;
    bool sent;
    // Counted from the pause, not from the time the reminder was set; it is 0 where nothing is
    // sent.
    std::int64_t firesAfterPauseSeconds;
  };
  const Case cases[] = {
      {3600, 0, true, 3600},   // plain
      {3600, 0.5, true, 3599},  // whole seconds, truncated
      {2, 1, true, 1},          // exactly one second left
      {2, 1.5, false, 0},       // half a second left
      {60, 60, false, 0},       // due now
      {60, 120, false, 0},      // past due
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "sec " << c.sec << " elapsed " << c.elapsed);
    // Each case needs a new world and a new clock at the start time, because the case before has
    // advanced its clock and left entries behind.
    engine::World::Reset();
    SetUp();
    auto* reminders = Bring();
    reminders->SetNotification(Type::RECOVERY, "full", "stamina is full", c.sec);
    clock->Advance(TimeSpan::FromSeconds(c.elapsed));
    engine::Application::Pause(true);
    // The not-logged-in reminder goes out in all cases, so a skipped recovery shows as id 2 alone
    // and not as an empty list.
    EXPECT_EQ(SentIds(), c.sent ? (std::vector<std::int32_t>{1, 2}) : (std::vector<std::int32_t>{2}));
    if (c.sent) {
      // For 3600 s set and 0.5 s elapsed, the pause is at start + 500 ms and 3599.5 s are left,
      // cut to 3599. The reminder fires at start + 3,599,500 ms, half a second before the time
      // first asked for.
      const std::int64_t nowMs = kStartMs + static_cast<std::int64_t>(c.elapsed * 1000);
      EXPECT_EQ(device().SentLog()[0].fireTimeUnixMilliseconds, nowMs + c.firesAfterPauseSeconds * 1000);
      EXPECT_EQ(device().SentLog()[0].title, "full");
      EXPECT_EQ(device().SentLog()[0].message, "stamina is full");
    }
    EXPECT_EQ(reminders->notifications().front().first, Type::RECOVERY) << "a skipped entry is kept";
  }
}

TEST_F(LocalNotificationTest, OneEntryPerTypeAndClearingOneTypeDropsOnlyIt) {
  auto* reminders = Bring();
  reminders->SetNotification(Type::RECOVERY, "a", "first", 100);
  reminders->SetNotification(Type::NOT_LOGIN, "b", "other", 100);
  // Setting a type again replaces its entry, so the list stays at two and the first message is
  // gone.
  reminders->SetNotification(Type::RECOVERY, "c", "second", 200);
  ASSERT_EQ(reminders->notifications().size(), 2u);
  EXPECT_EQ(reminders->notifications()[0].second.message, "second");
  // The entry stores a point in time, not a duration, which is why the current time is subtracted
  // to get the 200 s back.
  EXPECT_EQ((reminders->notifications()[0].second.time - clock->UtcNow()).TotalSeconds(), 200.0);
  reminders->ClearNotification(Type::RECOVERY);
  ASSERT_EQ(reminders->notifications().size(), 1u);
  EXPECT_EQ(reminders->notifications()[0].first, Type::NOT_LOGIN);
}

TEST_F(LocalNotificationTest, ASecondManagerDestroysItselfWhenItWakes) {
  auto* first = engine::SceneObject::Create("VyNotification")->AddComponent<VyNotification::NotificationManager>();
  auto* other = engine::SceneObject::Create("Other");
  // A Ref turns false once its object is destroyed. A raw pointer would be left dangling here,
  // since the component is already gone when AddComponent returns.
  engine::Ref<VyNotification::NotificationManager> second = other->AddComponent<VyNotification::NotificationManager>();
  EXPECT_FALSE(second);
  EXPECT_EQ(VyNotification::NotificationManager::instance(), first);
  // The duplicate must go before it adds the Android component, or the other object would keep a
  // stray one.
  EXPECT_EQ(other->GetComponent<VyNotification::NotificationManagerAndroid>(), nullptr);
}

// --- device token ----------------------------------------------------------------------------

class DeviceTokenTest : public LocalNotificationTest {
 protected:
  // Starts the token routine by hand and runs some frames. It is not part of SetUp, so a test can
  // first choose the platform or script the registration.
  void Run(int frames) {
    manager = engine::SceneObject::Create("VyNotification")->AddComponent<VyNotification::NotificationManager>();
    manager->senderId = "123456789012";
    // Both handlers are attached before the routine starts, so a result that arrives at once is
    // not missed.
    manager->OnGetDeviceTokenSuccess += [this](std::string token) { successes.push_back(token); };
    manager->OnGetDeviceTokenFail += [this](std::string error) { failures.push_back(error); };
    manager->StartRoutine(manager->getDeviceToken());
    Step(frames);
  }
  VyNotification::NotificationManager* manager = nullptr;
  std::vector<std::string> successes, failures;
};

TEST_F(DeviceTokenTest, OffTheDeviceTheTokenFailsWithError) {
  engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
  Run(4);
  EXPECT_TRUE(successes.empty());
  EXPECT_EQ(failures, (std::vector<std::string>{"error"}));
  EXPECT_FALSE(manager->token.has_value());
  EXPECT_TRUE(device().Registrations().empty());
  // The routine has ended and does not go on polling for a registration that was never asked for.
  EXPECT_EQ(manager->RunningRoutineCount(), 0u);
}

TEST_F(DeviceTokenTest, OnTheDeviceTheRegistrationIsPolledUntilItFinishes) {
  // A registration that stays unfinished for some polls, has no error and then yields an id. With
  // 3 it is still open after 2 frames and done after 6.
  device().ScriptRegistration({3, "", "reg-42"});
  Run(2);
  EXPECT_TRUE(successes.empty()) << "still registering";
  Step(4);
  EXPECT_EQ(successes, (std::vector<std::string>{"reg-42"}));
  EXPECT_EQ(manager->token, "reg-42");
  EXPECT_TRUE(failures.empty());
}

TEST_F(DeviceTokenTest, ARegistrationErrorIsKeptAndTheTokenFails) {
  device().ScriptRegistration({0, "SERVICE_NOT_AVAILABLE", ""});
  Run(4);
  auto* android = manager->GetSceneObject()->GetComponent<VyNotification::NotificationManagerAndroid>();
  // The detailed error stays on the Android component, while listeners of the failure event get
  // only the plain word "error".
  EXPECT_EQ(android->errorMessage, "SERVICE_NOT_AVAILABLE");
  EXPECT_TRUE(android->isFinished);
  EXPECT_FALSE(android->regID.has_value());
  EXPECT_EQ(failures, (std::vector<std::string>{"error"}));
}

}  // namespace
