/*
 * Drives the local device services, the web view and the touch keyboard through their own calls
 * and checks what they recorded or reported. Time and outside events are simulated: a manual clock
 * is advanced, a load is finished by hand, and keys and typing are injected, so nothing waits on a
 * real device. The services and the keyboard are reached through static accessors, so their state
 * is shared until the world is reset, while each web view keeps its own. Parsing of web view
 * addresses is tested apart, without the engine fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "platform/devices/DeviceServices.h"
#include "platform/devices/LocalAttributionService.h"
#include "platform/devices/LocalNotificationDevice.h"
#include "platform/devices/LocalPushService.h"
#include "platform/devices/TouchKeyboard.h"
#include "platform/devices/WebView.h"
#include "platform/devices/WebViewMessage.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::devices::DeviceServices;
using platform::devices::WebViewMessage;

class DeviceServicesTest : public engine::testing::EngineTest {};

TEST_F(DeviceServicesTest, PauseAndResumeReachTheServicesAndDueNotificationsAreDeliveredWhileAway) {
  // The clock starts at 1000 s, or 1'000'000 on the millisecond scale of the fire times. Advancing
  // 30 s reaches 1'030'000, which passes the moved notification at 1'020'000 but not the one at
  // 5'000'000.
  auto clock = std::make_shared<platform::ManualDeviceClock>(*platform::DateTime::FromUnixSeconds(1000));
  platform::DeviceClock::Install(clock);
  engine::SceneObject::Create("start-up")->AddComponent<platform::devices::DeviceServicesBehaviour>();
  auto& device = *DeviceServices::LocalNotifications();
  device.SendNotification({.id = 1, .fireTimeUnixMilliseconds = 1'010'000});
  device.SendNotification({.id = 2, .fireTimeUnixMilliseconds = 5'000'000});
  // Sending an id again replaces the pending entry instead of adding a second one, so the later
  // title and time are what gets delivered.
  device.SendNotification({.id = 1, .title = "moved", .fireTimeUnixMilliseconds = 1'020'000});
  ASSERT_EQ(device.Scheduled().size(), 2u) << "one notification per id";

  engine::Application::Pause(true);
  EXPECT_TRUE(device.InBackground());
  clock->Advance(platform::TimeSpan::FromSeconds(30));
  engine::Application::Pause(false);
  EXPECT_FALSE(device.InBackground());
  ASSERT_EQ(device.Delivered().size(), 1u);
  EXPECT_EQ(device.Delivered()[0].title, "moved");
  ASSERT_EQ(device.Scheduled().size(), 1u);
  EXPECT_EQ(device.Scheduled()[0].id, 2);
  EXPECT_EQ(DeviceServices::LocalPush()->Pauses(), (std::vector<bool>{true, false}));
  EXPECT_EQ(DeviceServices::LocalAttribution()->Pauses(), (std::vector<bool>{true, false}));
}

TEST_F(DeviceServicesTest, AWorldResetPutsFreshStandInsBack) {
  DeviceServices::Push().SetTag("a", "b");
  engine::World::Reset();
  // The service is fetched again after the reset; a pointer taken before it should not be relied
  // on.
  EXPECT_TRUE(DeviceServices::LocalPush()->Tags().empty());
}

TEST(WebViewMessageTest, CommandAddressesSplitIntoSchemePathAndArguments) {
  struct Case {
    const char* address;
    const char* scheme;
    const char* path;
    std::map<std::string, std::string> args;
  };
  // The rows fix the parsing rules. Trailing slashes leave the path, but inner ones stay. A
  // repeated key keeps its last value, so id=b&id=c yields c. An argument splits at its first
  // equals sign, so k=v=w gives v=w; one without the sign, like flag, is dropped, while an empty
  // key is kept. Valid percent escapes are decoded, broken ones such as %G1 stay as written, and a
  // plus is not turned into a space.
  const Case cases[] = {
      {"webview://close", "webview", "close", {}},
      {"webview://close/", "webview", "close", {}},
      {"webview://close///?", "webview", "close", {}},
      {"webview://select?type=a&id=b&id=c", "webview", "select", {{"type", "a"}, {"id", "c"}}},
      {"webview://auth?transfer_code=A%2Fb%20c%C3%A9", "webview", "auth", {{"transfer_code", "A/b c\xC3\xA9"}}},
      {"webview://x?flag&k=v=w&=empty&Key=1", "webview", "x", {{"k", "v=w"}, {"", "empty"}, {"Key", "1"}}},
      {"webview://x?bad=%G1%4&plus=a+b", "webview", "x", {{"bad", "%G1%4"}, {"plus", "a+b"}}},
      {"webview://?k=v", "webview", "", {{"k", "v"}}},
      {"other://go/deeper/?a=", "other", "go/deeper", {{"a", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    auto message = WebViewMessage::Parse(c.address);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->rawMessage, c.address);
    EXPECT_EQ(message->scheme, c.scheme);
    EXPECT_EQ(message->path, c.path);
    EXPECT_EQ(message->args, c.args);
  }
  // Without the :// separator there is no message at all, rather than one with empty parts.
  EXPECT_FALSE(WebViewMessage::Parse("webview:close"));
  EXPECT_FALSE(WebViewMessage::Parse(""));
}

TEST_F(DeviceServicesTest, TheWebViewReportsOnlyItsSchemesAndFollowsOtherAddresses) {
  auto* view = engine::SceneObject::Create("WebView")->AddComponent<platform::devices::WebView>();
  view->AddUrlScheme("webview");
  std::vector<std::string> paths;
  std::vector<std::pair<bool, std::string>> loads;
  view->OnMessageReceived() += [&](platform::devices::WebView*, const WebViewMessage& m) { paths.push_back(m.path); };
  view->OnLoadComplete() += [&](platform::devices::WebView*, bool ok, const std::string& e) { loads.emplace_back(ok, e); };
  view->SetUrl("https://docs.example.test/help");
  view->Load();
  EXPECT_TRUE(view->IsLoading());
  view->FinishLoad(false, "offline");
  EXPECT_EQ(loads, (std::vector<std::pair<bool, std::string>>{{false, "offline"}}));
  // An address with a registered scheme becomes a message and leaves the current page alone; the
  // next address has another scheme, so it is followed and raises no message.
  view->Navigate("webview://close/");
  EXPECT_EQ(paths, (std::vector<std::string>{"close"}));
  EXPECT_EQ(view->CurrentPage(), "https://docs.example.test/help");
  view->Navigate("https://elsewhere.example.test/");
  EXPECT_EQ(paths.size(), 1u);
  EXPECT_EQ(view->CurrentPage(), "https://elsewhere.example.test/");
  view->LoadHTMLString("<p>x</p>", "");
  EXPECT_TRUE(view->IsContentPage());
  EXPECT_EQ(view->CurrentPage(), "");
}

TEST_F(DeviceServicesTest, TheWebViewCountsCacheAndCookieClearsPerView) {
  auto* first = engine::SceneObject::Create("WebView")->AddComponent<platform::devices::WebView>();
  auto* second = engine::SceneObject::Create("WebView")->AddComponent<platform::devices::WebView>();
  first->CleanCache();
  first->CleanCache();
  first->ClearCookies();
  EXPECT_EQ(first->CacheCleanCount(), 2);
  EXPECT_EQ(first->CookieClearCount(), 1);
  EXPECT_EQ(second->CacheCleanCount(), 0);
  EXPECT_EQ(second->CookieClearCount(), 0);
}

TEST_F(DeviceServicesTest, KeysAreReportedAndTheBackKeyHidesTheViewOnlyWhileItHandlesItItself) {
  using platform::devices::WebView;
  auto* view = engine::SceneObject::Create("WebView")->AddComponent<WebView>();
  std::vector<int> keys;
  view->OnKeyCodeReceived() += [&](WebView* from, int key) {
    EXPECT_EQ(from, view);
    keys.push_back(key);
  };
  EXPECT_TRUE(view->BackButtonEnabled());
  view->Show(false, WebView::TransitionEdge::None, 0.4f);
  // The key is reported even when the view handles it itself, which is why the final list begins
  // with two 4s: this press and the one made after handling is switched off.
  view->PressKey(WebView::kBackKeyCode);
  EXPECT_FALSE(view->IsShown()) << "its own back handling dismisses the page";

  view->Show(false, WebView::TransitionEdge::None, 0.4f);
  view->SetBackButtonEnabled(false);
  view->PressKey(4);
  view->PressKey(24);
  EXPECT_TRUE(view->IsShown()) << "the application decides";
  EXPECT_EQ(keys, (std::vector<int>{4, 4, 24}));
}

TEST_F(DeviceServicesTest, TheTouchKeyboardRecordsItsOpeningsAndReportsTypingAndItsEnd) {
  using platform::devices::TouchKeyboard;
  std::vector<std::string> log;
  // Both callbacks copy the tag, because they run after this lambda has returned, but they refer
  // to the shared log, which must outlive them. The tag shows which opening an event belongs to.
  auto handlers = [&log](const std::string& tag) {
    return TouchKeyboard::Handlers{[&log, tag](const std::string& t) { log.push_back(tag + " typed " + t); },
                                   [&log, tag](bool submitted) { log.push_back(tag + (submitted ? " submit" : " cancel")); }};
  };
  TouchKeyboard::Type("ignored");  // nothing open
  TouchKeyboard::Submit();
  EXPECT_TRUE(log.empty());

  TouchKeyboard::Open("Ann", TouchKeyboard::Layout::Default, handlers("first"));
  EXPECT_TRUE(TouchKeyboard::IsVisible());
  EXPECT_EQ(TouchKeyboard::Text(), "Ann");
  TouchKeyboard::Type("Anna");
  TouchKeyboard::Submit();
  TouchKeyboard::Submit();  // once
  EXPECT_FALSE(TouchKeyboard::IsVisible());

  TouchKeyboard::Open("", TouchKeyboard::Layout::NumberPad, handlers("second"));
  TouchKeyboard::Cancel();
  EXPECT_EQ(log, (std::vector<std::string>{"first typed Anna", "first submit", "second cancel"}));
  // An opening stays on record after the keyboard closes and keeps its initial text, Ann, although
  // Anna was typed later. The world reset clears the list.
  ASSERT_EQ(TouchKeyboard::Openings().size(), 2u);
  EXPECT_EQ(TouchKeyboard::Openings()[0].text, "Ann");
  EXPECT_EQ(TouchKeyboard::Openings()[1].layout, TouchKeyboard::Layout::NumberPad);

  engine::World::Reset();
  EXPECT_TRUE(TouchKeyboard::Openings().empty());
}

}  // namespace
