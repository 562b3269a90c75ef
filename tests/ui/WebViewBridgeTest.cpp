/*
 * Checks how an address sent by a web page becomes a command object and when that command runs.
 * Build covers the first half alone: it parses an address into a message and hands that to the
 * builder, which looks up the registered types and converts the arguments. The later tests send
 * the same addresses through Navigate on a real view, so the loaded page and the view's receiver
 * also take part. Registrations, the settings override and the execution counter outlive a single
 * command, so the tests depend on starting with an empty registry and register what they need
 * before navigating.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/DateTime.h"
#include "platform/devices/WebView.h"
#include "ui/webview/CloseCommand.h"
#include "ui/webview/LoadSceneCommand.h"
#include "ui/webview/WebViewCommandBuilder.h"
#include "ui/webview/WebViewExtensions.h"
#include "ui/webview/WebViewManager.h"
#include "ui/webview/devtest/CommandFromWebView.h"
#include "ui/webview/devtest/CommandInvoker.h"
#include "ui/webview/devtest/CustomCommand.h"
#include "ui/webview/devtest/TestWebViewManager.h"
#include "tests/support/EngineTest.h"


namespace {

using namespace WebViewBridge;
using platform::devices::WebView;
using platform::devices::WebViewMessage;

// Like the notice list's command: two required texts, keyed by their property names.
class SelectCommand : public WebViewCommand {
 public:
  static std::optional<WebViewCommandAttribute> Attribute() { return WebViewCommandAttribute("select"); }
  // The true in each entry makes the key required: an address that gives type but no id builds no
  // command at all, rather than one with an empty id.
  static void DescribeArgs(WebViewCommandType::Args<SelectCommand>& args) {
    args.Arg("type", &SelectCommand::type, {"", true});
    args.Arg("id", &SelectCommand::id, {"", true});
  }
  void Execute(WebView*) override { ++executed; }
  std::string type, id;
  // Static because the bridge creates the command objects itself and the tests that navigate hold
  // no pointer to them. SetUp puts it back to zero, so a count from one test cannot leak into the
  // next.
  static inline int executed = 0;
};

// An argument of a type no converter reads.
class FloatCommand : public WebViewCommand {
 public:
  static std::optional<WebViewCommandAttribute> Attribute() { return WebViewCommandAttribute("float"); }
  static void DescribeArgs(WebViewCommandType::Args<FloatCommand>& args) {
    // The key is optional, yet the missing converter still prevents the command from being built,
    // whether or not the address carries a scale.
    args.Arg("Scale", &FloatCommand::Scale, {"scale", false});
  }
  void Execute(WebView*) override {}
  float Scale = 1;
};

// Declares no Attribute of its own, so it has no name under which it could be registered.
class Undeclared : public WebViewCommand {
 public:
  void Execute(WebView*) override {}
};

// The reverse case: it has a valid name but does not derive from WebViewCommand, so registering it
// must add no entry.
struct NotACommand {
  static std::optional<WebViewCommandAttribute> Attribute() { return WebViewCommandAttribute("not_a_command"); }
};

// Returns null both when the address does not parse as a message and when the builder refuses the
// message, so a null result does not tell which step stopped it. The caller owns the command that
// comes back.
std::unique_ptr<WebViewCommand> Build(const std::string& address) {
  auto message = WebViewMessage::Parse(address);
  return message ? WebViewCommandBuilder::CreateCommandFromMessage(*message) : nullptr;
}

class WebViewBridgeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SelectCommand::executed = 0;
    // Names the one server host whose pages may send commands in these tests. The test for a
    // missing host replaces this override with an empty object.
    app::DeploymentSettings::SetOverride({{"WebView", {{"documentHost", "docs.example.test"}}}});
  }
  // Called by the tests that need the full set; the others register single types, so that an
  // unregistered name can be seen to fail. FloatCommand is left out because it can never be built.
  static void RegisterAll() {
    WebViewCommandBuilder::RegisterCommandType<CloseCommand>();
    WebViewCommandBuilder::RegisterCommandType<LoadSceneCommand>();
    WebViewCommandBuilder::RegisterCommandType<_Test_WebViewManager::CustomCommand>();
    WebViewCommandBuilder::RegisterCommandType<SelectCommand>();
  }
};

TEST_F(WebViewBridgeTest, MessagesBuildTheirCommandsOrNothing) {
  RegisterAll();
  // The temporary unique_ptr lives until the end of this full expression, so the raw pointer may
  // be compared here but must not be kept. The two lines also show that the trailing slash makes
  // no difference.
  EXPECT_NE(dynamic_cast<CloseCommand*>(Build("webview://close/").get()), nullptr);
  EXPECT_NE(dynamic_cast<CloseCommand*>(Build("webview://close").get()), nullptr);

  auto title = Build("webview://load_scene?scene_name=Title");
  // Points into the object owned by title, which therefore has to stay in scope while load is
  // used.
  auto* load = dynamic_cast<LoadSceneCommand*>(title.get());
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->SceneName, "Title");
  EXPECT_FALSE(load->Additive);
  // The %20 is decoded to a space before the name is stored, and the capitalised True is accepted
  // as a bool.
  auto additive = Build("webview://load_scene?scene_name=Battle%20Map&additive=True");
  ASSERT_NE(additive, nullptr);
  EXPECT_EQ(static_cast<LoadSceneCommand&>(*additive).SceneName, "Battle Map");
  EXPECT_TRUE(static_cast<LoadSceneCommand&>(*additive).Additive);

  auto one = Build("webview://custom_command?value=1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(static_cast<_Test_WebViewManager::CustomCommand&>(*one).Value, 1);

  auto select = Build("webview://select?type=a&id=b&id=c");
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(static_cast<SelectCommand&>(*select).type, "a");
  EXPECT_EQ(static_cast<SelectCommand&>(*select).id, "c") << "a later key replaces an earlier one";
  // Three pairs arrive but two arguments remain, because both id pairs share one key.
  EXPECT_EQ(select->CommandArgs().size(), 2u);

  // One refusal per row, each differing from a buildable address in a single respect. In the
  // overflow row, 99999999999 exceeds 2147483647, the largest 32-bit int, and the whole command is
  // refused instead of the value being clipped.
  const char* nothing[] = {
      "webview://load_scene?additive=true",               // required name missing
      "webview://load_scene?scene_name=T&additive=yes",  // not a bool
      "webview://custom_command?value=abc",              // not an int
      "webview://custom_command?value=99999999999",      // beyond an int
      "webview://custom_command?Value=1",                // keys keep their case
      "webview://custom_command",                        // required value missing
      "webview://Close",                                 // command names keep their case
      "other://close",                                   // another scheme
      "webview://select?type=a",                         // id missing
      "webview://unknown?x=1",                           // nobody registered it
  };
  for (const char* address : nothing) EXPECT_EQ(Build(address), nullptr) << address;
}

TEST_F(WebViewBridgeTest, OnlyRegisteredCommandsBuild) {
  // Runs before anything is registered; the same address is tried again below with another command
  // present, so a non-empty registry alone is not enough.
  EXPECT_EQ(Build("webview://close"), nullptr);
  WebViewCommandBuilder::RegisterCommandType<SelectCommand>();
  EXPECT_EQ(Build("webview://close"), nullptr);
  EXPECT_EQ(Build("webview://load_scene?scene_name=Title"), nullptr) << "no screen registers scene loads";
  EXPECT_NE(Build("webview://select?type=a&id=b"), nullptr);
}

TEST_F(WebViewBridgeTest, RegistrationKeepsOneEntryPerDeclarationAndIgnoresUndeclaredClasses) {
  WebViewCommandBuilder::RegisterCommandType<SelectCommand>();
  WebViewCommandBuilder::RegisterCommandType<SelectCommand>();
  WebViewCommandBuilder::RegisterCommandType<Undeclared>();
  // Goes through the type descriptor because the class is no WebViewCommand. Of the four
  // registrations here, the repeated one, the undeclared one and this one add nothing, which
  // leaves a single entry.
  WebViewCommandBuilder::RegisterCommandType(WebViewCommandType::Of<NotACommand>());
  ASSERT_EQ(WebViewCommandBuilder::commands().size(), 1u);
  // Comparing with an explicitly given scheme shows that SelectCommand, which passes just a name,
  // ends up under the webview scheme.
  EXPECT_EQ(WebViewCommandBuilder::commands()[0].first, WebViewCommandAttribute("select", "webview"));
  EXPECT_EQ(WebViewCommandAttribute("x", "").Scheme, "webview");
}

TEST_F(WebViewBridgeTest, AnArgumentWithoutConverterBuildsNothingEvenWhenAbsent) {
  WebViewCommandBuilder::RegisterCommandType<FloatCommand>();
  EXPECT_EQ(Build("webview://float"), nullptr);
  EXPECT_EQ(Build("webview://float?scale=2"), nullptr);
}

TEST_F(WebViewBridgeTest, ConvertersReadThePlatformNotations) {
  // Dereferences the converter at once, so it may be called only for types that have one; float is
  // therefore checked through GetConverter directly at the end. A converter reports unreadable
  // text with an empty result, which must not be dereferenced either.
  auto convert = [](std::type_index type, const char* text) {
    return (*WebViewCommandBuilder::GetConverter(type))(text);
  };
  EXPECT_EQ(std::any_cast<bool>(*convert(typeid(bool), "True")), true);
  // Spaces around a bool are ignored, as they are for the integer further down, whereas a char
  // takes a lone space as its value.
  EXPECT_EQ(std::any_cast<bool>(*convert(typeid(bool), " false ")), false);
  EXPECT_FALSE(convert(typeid(bool), "1"));
  // 255 is the largest value a byte holds, so 256 and -1 are refused rather than wrapped to 0 and
  // 255.
  EXPECT_EQ(std::any_cast<std::uint8_t>(*convert(typeid(std::uint8_t), "255")), 255);
  EXPECT_FALSE(convert(typeid(std::uint8_t), "256"));
  EXPECT_FALSE(convert(typeid(std::uint8_t), "-1"));
  EXPECT_EQ(std::any_cast<std::int32_t>(*convert(typeid(std::int32_t), " -42 ")), -42);
  EXPECT_EQ(std::any_cast<std::int32_t>(*convert(typeid(std::int32_t), "+7")), 7);
  // The 0x prefix switches to base 16, which makes 10 read as 16.
  EXPECT_EQ(std::any_cast<std::int32_t>(*convert(typeid(std::int32_t), "0x10")), 16);
  EXPECT_FALSE(convert(typeid(std::int32_t), "1.5"));
  EXPECT_FALSE(convert(typeid(std::int32_t), ""));
  EXPECT_EQ(std::any_cast<double>(*convert(typeid(double), "1.5e3")), 1500.0);
  // NaN compares unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(std::any_cast<double>(*convert(typeid(double), "NaN"))));
  EXPECT_FALSE(convert(typeid(double), "1,5"));
  EXPECT_EQ(std::any_cast<char>(*convert(typeid(char), "a")), 'a');
  EXPECT_EQ(std::any_cast<char>(*convert(typeid(char), " ")), ' ');
  EXPECT_FALSE(convert(typeid(char), "ab"));
  EXPECT_EQ(std::any_cast<std::string>(*convert(typeid(std::string), "")), "");
  // The trailing Z has to give a Utc time, since the expected value is built with that kind.
  EXPECT_EQ(std::any_cast<platform::DateTime>(*convert(typeid(platform::DateTime), "2020-01-02T03:04:05Z")),
            *platform::DateTime::FromParts(2020, 1, 2, 3, 4, 5, 0, platform::DateTimeKind::Utc));
  EXPECT_FALSE(convert(typeid(platform::DateTime), "yesterday"));
  EXPECT_FALSE(WebViewCommandBuilder::GetConverter(typeid(float)));
}

TEST_F(WebViewBridgeTest, ACloseFromAPackedPageDestroysTheWebViewObject) {
  RegisterAll();
  // Held through Ref instead of a raw pointer because the view is destroyed during the test: a Ref
  // then tests false, while a raw pointer would dangle.
  engine::Ref<WebView> view = WebViewManager::OpenFromFile("/WebViewDemo/command.html");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Url(), "file:///android_asset/WebViewDemo/command.html");
  EXPECT_TRUE(view->IsShown());
  // Taken before the close, as the view can no longer be asked for its object afterwards.
  engine::Ref<engine::SceneObject> object = view->GetSceneObject();
  view->Navigate("webview://close/");
  // The checks wait for one frame, so the close may finish its destruction within that frame.
  Step();
  EXPECT_FALSE(view);
  EXPECT_FALSE(object);
}

TEST_F(WebViewBridgeTest, CommandsAreTakenOnlyFromTheDocumentHostOverHttpsOrTheApplicationsOwnPages) {
  RegisterAll();
  WebView* view = WebViewManager::Open("https://docs.example.test/notice/1");
  struct Case {
    const char* page;
    bool acted;
  };
  // The scheme, the whole host and the port must all match. Letter case in the host and an
  // explicit 443, the https default, change nothing, but another port does. A host that merely
  // begins with the configured name is a different host, and text before an @ is user information,
  // not the host. Among file pages, those inside the packed assets count, and a path that climbs
  // out with two dots does not.
  const Case cases[] = {
      {"https://docs.example.test/notice/1", true},
      {"https://DOCS.example.test:443/help", true},
      {"http://docs.example.test/notice/1", false},
      {"https://evil.example.test/", false},
      {"https://docs.example.test.evil.test/", false},
      {"https://docs.example.test@evil.test/", false},
      {"https://docs.example.test:8443/", false},
      {"file:///android_asset/help/index.html", true},
      {"file:///android_asset/../data/page.html", false},
      {"file:///sdcard/page.html", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Loads the page first, because a command is judged by the page showing when it arrives.
    view->Navigate(c.page);
    // Compares against the count before the command, so an earlier row cannot hide a wrong result
    // in a later one.
    const int before = SelectCommand::executed;
    view->Navigate("webview://select?type=notice&id=9");
    EXPECT_EQ(SelectCommand::executed - before, c.acted ? 1 : 0);
  }
  view->LoadHTMLString("<a href='webview://select?type=a&id=b'>x</a>", "");
  view->Navigate("webview://select?type=a&id=b");
  // Three accepted rows in the table plus this one make four.
  EXPECT_EQ(SelectCommand::executed, 4) << "HTML the application loads itself is its own page";
}

TEST_F(WebViewBridgeTest, WithoutAConfiguredHostNoServerPageIsTrusted) {
  app::DeploymentSettings::SetOverride(nlohmann::json::object());
  RegisterAll();
  WebView* view = WebViewManager::Open("https://docs.example.test/notice/1");
  // The same page and a registered command were accepted with the host configured, so the missing
  // setting is what stops it here.
  view->Navigate("webview://select?type=a&id=b");
  EXPECT_EQ(SelectCommand::executed, 0);
}

TEST_F(WebViewBridgeTest, AScreensHandlerReceivesTheBuiltCommandWithItsWebView) {
  WebViewCommandBuilder::RegisterCommandType<SelectCommand>();
  auto* view = engine::SceneObject::Create("page")->AddComponent<WebView>();
  // This view is not made by the manager, which adds the scheme to its own views, so the test has
  // to add it before any command can be reported.
  view->AddUrlScheme("webview");
  std::vector<std::string> ids;
  WebViewExtensions::RegisterReceivedCommand(view, [&](WebView* from, WebViewCommand& command) {
    EXPECT_EQ(from, view);
    // Copies the id out of the command, so nothing here depends on how long the command object
    // lives.
    ids.push_back(static_cast<SelectCommand&>(command).id);
  });
  view->LoadHTMLString("", "");
  view->Navigate("webview://select?type=a&id=b");
  // Neither this address, which lacks the id, nor the next, whose command is unregistered, builds
  // a command, so the handler is not called and ids keeps its single entry.
  view->Navigate("webview://select?type=a");
  view->Navigate("webview://close");
  EXPECT_EQ(ids, (std::vector<std::string>{"b"}));
  EXPECT_EQ(SelectCommand::executed, 0) << "the handler decides; nothing executes by itself";
}

TEST_F(WebViewBridgeTest, AViewBoundToSomeCommandsRunsOnlyThoseAndStillOnlyFromTrustedPages) {
  RegisterAll();
  engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("page");
  auto* view = object->AddComponent<WebView>();
  view->AddUrlScheme("webview");
  // The list narrows what this view accepts; a type still has to be registered with the builder as
  // well.
  WebViewExtensions::InvokeCommandOnReceived(view, {&WebViewCommandType::Of<SelectCommand>()});
  view->SetUrl("https://docs.example.test/notice/1");
  view->Load();
  view->Navigate("webview://select?type=a&id=b");
  EXPECT_EQ(SelectCommand::executed, 1);
  view->Navigate("webview://close");
  // Gives a wrongly accepted close a frame to take effect, so the check below would notice it.
  Step();
  EXPECT_TRUE(object) << "registered by another screen, not accepted by this one";
  view->Navigate("https://evil.example.test/");
  view->Navigate("webview://select?type=a&id=b");
  EXPECT_EQ(SelectCommand::executed, 1);

  auto* silent = engine::SceneObject::Create("silent")->AddComponent<WebView>();
  silent->AddUrlScheme("webview");
  // An empty list means that no command is accepted, not that there is no restriction.
  WebViewExtensions::InvokeCommandOnReceived(silent, {});
  silent->LoadHTMLString("", "");
  silent->Navigate("webview://select?type=a&id=b");
  EXPECT_EQ(SelectCommand::executed, 1) << "a view bound to no command runs none";
}

TEST_F(WebViewBridgeTest, TheManagerSetsUpViewsAndShowsThemOnlyAfterASuccessfulLoad) {
  WebViewOption option;
  // Four different numbers expose any mix-up of sides. The option and the view order them
  // differently: the option's first value, 1, stands second in the view, 2 stands fourth, 3 first
  // and 4 third.
  option.Insets = {1, 2, 3, 4};
  option.ShowToolbar = true;
  WebView* first = WebViewManager::Open("https://docs.example.test/a", option);
  EXPECT_EQ(first->GetInsets(), (WebView::Insets{3, 1, 4, 2}));
  EXPECT_TRUE(first->ShowToolbar());
  EXPECT_TRUE(first->ReportsScheme("webview"));
  EXPECT_EQ(first->GetSceneObject()->Name(), "WebView");
  EXPECT_FALSE(first->IsShown());
  first->FinishLoad(false, "timeout");
  EXPECT_FALSE(first->IsShown());

  // Opening again reuses the same object but takes nothing over from the earlier options: the
  // insets are back to their defaults.
  WebView* second = WebViewManager::Open("https://docs.example.test/b");
  EXPECT_EQ(second->GetSceneObject(), first->GetSceneObject()) << "one WebView object";
  EXPECT_EQ(second->GetInsets(), WebView::Insets{});
  second->FinishLoad(true);
  EXPECT_TRUE(second->IsShown());
  EXPECT_FALSE(second->LastTransitionFaded());
  EXPECT_EQ(second->LastTransitionEdge(), WebView::TransitionEdge::None);
  EXPECT_FLOAT_EQ(second->LastTransitionDuration(), 0.4f);

  WebView* content = WebViewManager::OpenFromContent("<html><body><p>text</p></body></html>");
  EXPECT_EQ(content->Html(), "<html><body><p>text</p></body></html>");
  // Content handed over directly is visible at once, without the FinishLoad call a server page
  // waits for.
  EXPECT_TRUE(content->IsShown());
}

TEST_F(WebViewBridgeTest, LoadSceneLoadsByNameAndAnEmptyNameDoesNothing) {
  int built = 0;
  engine::SceneManager::RegisterScene("AdditiveScene", [&](engine::Scene&) { ++built; });
  LoadSceneCommand command;
  // The command makes do without a web view, so null is passed in both calls.
  command.Execute(nullptr);
  EXPECT_EQ(built, 0);
  command.SceneName = "AdditiveScene";
  command.Additive = true;
  const int scenes = engine::SceneManager::SceneCount();
  command.Execute(nullptr);
  EXPECT_EQ(built, 1);
  // An additive load keeps the scenes already open, which is why the count grows by one instead of
  // staying the same.
  EXPECT_EQ(engine::SceneManager::SceneCount(), scenes + 1);
}

TEST_F(WebViewBridgeTest, TheInvokerRunsItsAddressesAndClosesItsViewAfterThreeSeconds) {
  WebViewCommandBuilder::RegisterCommandType<CloseCommand>();
  int built = 0;
  // The scene exists although it must not be loaded, so that a load slipping through would raise
  // built.
  engine::SceneManager::RegisterScene("AdditiveScene", [&](engine::Scene&) { ++built; });
  engine::SceneObject::Create("invoker")->AddComponent<_Test_WebViewManager::CommandInvoker>();
  Step();
  EXPECT_EQ(built, 0) << "load_scene is not registered";
  engine::Ref<engine::SceneObject> view = engine::SceneObject::Find("WebView");
  ASSERT_TRUE(view);
  // With the first frame this makes 171 frames, and the next call brings it to 191. The two checks
  // bracket frame 180, which is three seconds at sixty frames a second.
  Step(170);
  EXPECT_TRUE(view);
  Step(20);
  EXPECT_FALSE(view);
}

TEST_F(WebViewBridgeTest, WithoutACloseRegistrationTheInvokerMakesNoView) {
  engine::SceneObject::Create("invoker")->AddComponent<_Test_WebViewManager::CommandInvoker>();
  Step();
  EXPECT_EQ(engine::SceneObject::Find("WebView"), nullptr);
}

TEST_F(WebViewBridgeTest, TheDeveloperScreensOpenPagesAndTheCommandPageRunsItsCommands) {
  RegisterAll();
  auto* labelObject = engine::SceneObject::Create("label");
  auto* label = labelObject->AddComponent<engine::Text>();
  // A non-empty start value, so that the cleared label below proves the screen wrote to it.
  label->SetText("old");
  auto* screen = engine::SceneObject::Create("screen")->AddComponent<_Test_WebViewManager::TestWebViewManager>();
  screen->result = label;
  screen->OpenFromContents();
  EXPECT_EQ(label->GetText(), "");
  EXPECT_EQ(engine::SceneObject::Find("WebView")->GetComponent<WebView>()->Html(), screen->htmlContent);

  auto* commands = engine::SceneObject::Create("commands")->AddComponent<_Test_WebViewManager::CommandFromWebView>();
  commands->LoadFromFile();
  ASSERT_TRUE(commands->webView);
  WebView* page = commands->webView.Get();
  EXPECT_EQ(page->Url(), "file:///android_asset/WebViewDemo/command.html");
  EXPECT_TRUE(page->ShowToolbar());
  EXPECT_EQ(page->GetInsets().bottom, engine::Screen::Height() / 2);
  // A second request while the first view is alive must not load again, so the load count stays at
  // 1.
  commands->LoadFromFile();
  EXPECT_EQ(page->LoadCount(), 1) << "nothing while its web view exists";
  page->Navigate("webview://select?type=a&id=b");
  EXPECT_EQ(SelectCommand::executed, 1);
}

}  // namespace
