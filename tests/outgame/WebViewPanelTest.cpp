#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "app/GameDefine.h"
#include "app/ICommonCanvas.h"
#include "app/ServiceSlot.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "outgame/lobby/CommonWebView.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/NewsItemSelectCommand.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/TransferCommand.h"
#include "platform/devices/WebView.h"
#include "tests/support/EngineTest.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/webview/CloseCommand.h"
#include "ui/webview/WebViewCommandBuilder.h"

namespace {

using GameDefine::GAMEDEFINE;
using OutGame::CommonWebView;
using OutGame::CommonWebViewPanel;
using OutGame::LoadingObjectPool;
using OutGame::NewsItemSelectCommand;
using OutGame::TransferCommand;
using platform::devices::WebView;

// The canvas is held through an engine::Ref, so the service does not keep a raw pointer to a scene
// object that may be destroyed first.
struct CommonCanvas : app::ICommonCanvas {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* commonCanvasObject() override { return object.Get(); }
};

// The lobby as start-up leaves it, on a native 1920 × 1080 device rendering at 1280 × 720.
class WebViewPanelTest : public engine::testing::EngineTest {
 protected:
  // The document host set here is the one whose addresses the panels below load and accept
  // commands from. Native 1920 × 1080 over rendered 1280 × 720 gives a ratio of 1.5, which the
  // inset checks rely on.
  void SetUp() override {
    EngineTest::SetUp();
    app::DeploymentSettings::SetOverride({{"WebView", {{"documentHost", "docs.example.test"}}}});
    OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
    common = std::make_shared<CommonCanvas>();
    common->object = engine::SceneObject::Create("CommonCanvas");
    app::ServiceSlot<app::ICommonCanvas>::Set(common);
    UseScreen(1920, 1080, 1280, 720);
  }

  // Sets the native size and the rendering size together, since the insets depend on the ratio
  // between them. Call it before creating a panel whose insets are checked.
  static void UseScreen(float nativeWidth, float nativeHeight, int width, int height) {
    GAMEDEFINE::OriginalScreenWidth = nativeWidth;
    GAMEDEFINE::OriginalScreenHeight = nativeHeight;
    engine::Screen::SetResolution(width, height, true);
  }
  // IsExist is asked first so that the check does not reach for an instance when there is none; no
  // pool counts as not held.
  static bool UserLoadingHeld() {
    return LoadingObjectPool::IsExist() &&
           OutGame::HasFlags(LoadingObjectPool::Instance()->showStatus(), LoadingObjectPool::ShowStatus::SHOW_USER);
  }
  static std::vector<engine::SceneObject*> WebViewObjects(CommonWebViewPanel* panel) {
    return panel->WebView()->WebViewObjectList();
  }
  static WebView* LastView(CommonWebViewPanel* panel) { return panel->WebView()->detailView(); }

  std::shared_ptr<CommonCanvas> common;
};

// The expected values follow native size over rendered size. At 1920 / 1280 = 1.5 the bottom goes
// from 64 to 97, not 96, so the base margin has a fraction that is cut only after scaling. The
// horizontal safe area is added to left and right after scaling: 326 + 150 = 476. A vertical safe
// area above 0 is added to the bottom and the merge margin taken off: 64 + 60 - 50 = 74, or 97 + 1
// - 50 = 48. With a safe area of 0 nothing is taken off.
TEST(CommonWebViewInsetsTest, MarginsAreTheReferenceProportionsInNativePixels) {
  struct Case {
    const char* what;
    int width, height;
    float nativeWidth, nativeHeight;
    float safeX, safeY, mergeY;
    CommonWebView::Insets expected;  // top, left, bottom, right
  };
  // The last two rows cover sizes of zero on either side of the ratio: the result is all zeros,
  // even where a plain division would be by a rendered size of 0.
  const Case cases[] = {
      {"native 1920x1080 rendered at 1280x720", 1280, 720, 1920, 1080, 0, 0, 50, {179, 326, 97, 326}},
      {"rendered at the native size", 1920, 1080, 1920, 1080, 0, 0, 50, {119, 217, 64, 217}},
      {"the reference screen itself", 1280, 720, 1280, 720, 0, 0, 50, {119, 217, 64, 217}},
      {"rendered at a quarter of the native size", 640, 360, 1920, 1080, 0, 0, 50, {359, 652, 194, 652}},
      {"a wide screen's band starts at x 150", 1560, 720, 2340, 1080, 150, 0, 50, {179, 476, 97, 476}},
      {"a safe area above the bottom gives the merge margin back", 1920, 1080, 1920, 1080, 0, 60, 50,
       {119, 217, 74, 217}},
      {"one pixel above the bottom already counts the merge margin", 1280, 720, 1920, 1080, 0, 1, 50,
       {179, 326, 48, 326}},
      {"a safe area below the merge margin narrows the bottom", 2400, 1080, 2400, 1080, 0, 30, 50,
       {119, 217, 44, 217}},
      {"the native size is truncated before it scales", 1280, 720, 1883.9f, 1075.9f, 0, 0, 50, {179, 319, 96, 319}},
      {"the whole native size", 1280, 720, 1884, 1076, 0, 0, 50, {179, 320, 97, 320}},
      {"before start-up measured the device", 1280, 720, 0, 0, 0, 0, 50, {0, 0, 0, 0}},
      {"a screen of no size", 0, 0, 1920, 1080, 0, 0, 50, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto insets =
        CommonWebView::ComputeInsets(c.width, c.height, c.nativeWidth, c.nativeHeight, c.safeX, c.safeY, c.mergeY);
    // The actual insets are printed field by field so that a failing row can be read without a
    // debugger.
    EXPECT_EQ(insets, c.expected) << insets.top << " " << insets.left << " " << insets.bottom << " " << insets.right;
  }
}

TEST_F(WebViewPanelTest, AnAddressOrInlineHtmlLoadsInANewViewSetUpForThePageArea) {
  struct Case {
    bool isHtml;
    const char* data;
  };
  for (const Case& c : {Case{false, "https://docs.example.test/notice/7"}, Case{true, "<html><p>terms</p></html>"}}) {
    SCOPED_TRACE(c.data);
    CommonWebViewPanel* panel = CommonWebViewPanel::Create("", c.data, c.isHtml);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform()->Parent(), OutGame::OutGameManager::overlayCanvas());
    EXPECT_NE(panel->GetComponent<BaseSystem::UI::OutOfWindowAttacher>(), nullptr);
    WebView* view = LastView(panel);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSceneObject()->Name(), "WebView");
    // Since the view is a root object, destroying the window's hierarchy does not take it along;
    // the panel has to destroy it itself, as later tests check.
    EXPECT_EQ(view->GetSceneObject()->Parent(), nullptr) << "not a child of the window";
    // The same numbers as the first row of the margin table, now reached through the fixture's
    // screen and the panel's safe area.
    EXPECT_EQ(view->GetInsets(), (WebView::Insets{179, 326, 97, 326}));
    EXPECT_EQ(view->CacheCleanCount(), 1);
    EXPECT_EQ(view->CookieClearCount(), 1);
    EXPECT_FALSE(view->BackButtonEnabled());
    EXPECT_TRUE(view->IsLoading());
    if (c.isHtml) {
      EXPECT_EQ(view->Html(), c.data);
      EXPECT_TRUE(view->IsContentPage());
      EXPECT_EQ(view->CurrentPage(), "") << "no base address";
    } else {
      EXPECT_EQ(view->Url(), c.data);
      EXPECT_FALSE(view->IsContentPage());
      EXPECT_EQ(view->Html(), "");
    }
    // The view stays hidden while it loads, and a successful FinishLoad is what shows it, without
    // a fade or an edge transition.
    EXPECT_FALSE(view->IsShown());
    view->FinishLoad(true);
    EXPECT_TRUE(view->IsShown());
    EXPECT_FALSE(view->LastTransitionFaded());
    EXPECT_EQ(view->LastTransitionEdge(), WebView::TransitionEdge::None);
    EXPECT_FLOAT_EQ(view->LastTransitionDuration(), 0.4f);
  }
}

TEST_F(WebViewPanelTest, AWideDeviceMovesTheSidesInByItsSafeArea) {
  // 2340 / 1560 and 1080 / 720 are both 1.5, so top and bottom stay at 179 and 97. Only the sides
  // change, from 326 to 476, by the safe area's 150.
  UseScreen(2340, 1080, 1560, 720);
  CommonWebViewPanel* panel = CommonWebViewPanel::Create("", "https://docs.example.test/a", false);
  ASSERT_NE(panel, nullptr);
  ASSERT_FLOAT_EQ(panel->WebView()->safeAreaPanel()->SafeArea().x, 150);
  EXPECT_EQ(LastView(panel)->GetInsets(), (WebView::Insets{179, 476, 97, 476}));
}

TEST_F(WebViewPanelTest, TheTitleRowShowsOnlyWithATitle) {
  struct Case {
    const char* title;
    bool shown;
  };
  // The text is set in both cases; an empty title additionally hides the arrow and separator and
  // disables the header.
  for (const Case& c : {Case{"Terms of service", true}, Case{"", false}}) {
    SCOPED_TRACE(c.title);
    CommonWebViewPanel* panel = CommonWebViewPanel::Create(c.title, "<p>x</p>", true);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title()->GetText(), c.title);
    EXPECT_EQ(panel->arrow()->ActiveSelf(), c.shown);
    EXPECT_EQ(panel->separater()->ActiveSelf(), c.shown);
    EXPECT_EQ(panel->header()->Enabled(), c.shown);
  }
}

TEST_F(WebViewPanelTest, TheOverlayIsHeldUntilTheLoadEndsAndAFailedPageLeavesThePanelOpen) {
  // The first panel is still open when the second is created. The overlay was given back by then,
  // so the second check sees the hold of the new load alone.
  for (bool success : {true, false}) {
    SCOPED_TRACE(success ? "loaded" : "failed");
    CommonWebViewPanel* panel = CommonWebViewPanel::Create("Notice", "https://docs.example.test/n", false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(UserLoadingHeld());
    Step(30);
    EXPECT_TRUE(UserLoadingHeld()) << "held for as long as the page loads";
    // A failed load gives the overlay back just as a successful one does, otherwise the player
    // would be stuck behind it. Only the view's visibility differs.
    LastView(panel)->FinishLoad(success, success ? "" : "timeout");
    EXPECT_FALSE(UserLoadingHeld());
    EXPECT_EQ(LastView(panel)->IsShown(), success);
    Step(30);
    EXPECT_TRUE(panel->isOpened());
    EXPECT_TRUE(panel->arrow()->ActiveSelf()) << "the title row stays, so the player can leave";
    EXPECT_EQ(WebViewObjects(panel).size(), 1u);
  }
}

TEST_F(WebViewPanelTest, ClosingDuringTheLoadGivesTheOverlayBackAndDestroysTheViews) {
  // The panel and its view are watched through engine::Ref because both are destroyed during the
  // test; the Ref then tests false where a raw pointer would dangle.
  engine::Ref<CommonWebViewPanel> panel = CommonWebViewPanel::Create("Notice", "https://docs.example.test/n", false);
  ASSERT_TRUE(panel);
  Step(30);
  engine::Ref<engine::SceneObject> view = WebViewObjects(panel.Get()).at(0);
  // Closing has three stages: the overlay is released at once, the view object is gone after the
  // next step, and the window itself goes only after more steps.
  panel->Close();
  EXPECT_FALSE(UserLoadingHeld());
  Step();
  EXPECT_FALSE(view);
  Step(60);
  EXPECT_FALSE(panel) << "the window goes once it has closed";
}

TEST_F(WebViewPanelTest, TheBackKeyInsideThePageClosesThePanelAndEveryPageItOpened) {
  engine::Ref<CommonWebViewPanel> panel = CommonWebViewPanel::Create("Notice", "https://docs.example.test/1", false);
  ASSERT_TRUE(panel);
  Step(30);
  // Calling Construct on an open panel adds another view to it instead of replacing the first, so
  // after two calls the panel holds three. The final argument marks inline HTML.
  panel->Construct("Notice", "https://docs.example.test/2", true, false);
  panel->Construct("Notice", "<p>3</p>", true, true);
  std::vector<engine::Ref<engine::SceneObject>> views;
  // The objects are copied into Refs beforehand because closing empties the panel's own list, and
  // they could not be found through it afterwards.
  for (engine::SceneObject* object : WebViewObjects(panel.Get())) views.emplace_back(object);
  ASSERT_EQ(views.size(), 3u);
  // Construct has run three times by now, yet the attacher must not be added again on each run.
  EXPECT_EQ(panel->GetSceneObject()->GetComponents<BaseSystem::UI::OutOfWindowAttacher>().size(), 1u) << "one backdrop attacher";

  LastView(panel.Get())->PressKey(24);
  EXPECT_TRUE(panel->isOpened()) << "only the back key closes";
  // The key is sent to the newest view only, but the whole panel closes. The list and the detail
  // view are cleared immediately; the objects themselves need a step to disappear.
  LastView(panel.Get())->PressKey(WebView::kBackKeyCode);
  EXPECT_TRUE(panel->isClose());
  EXPECT_TRUE(panel->WebView()->WebViewObjectList().empty());
  EXPECT_EQ(panel->WebView()->detailView(), nullptr);
  Step();
  for (const auto& view : views) EXPECT_FALSE(view);
  // None of the three loads ever finished, so closing must give back the hold for all of them.
  EXPECT_FALSE(UserLoadingHeld());
  Step(60);
  EXPECT_FALSE(panel);
}

// With no data there is no load, hence no event that could release the overlay; so it must not be
// taken in the first place.
TEST_F(WebViewPanelTest, EmptyDataOpensAPanelWithoutAWebView) {
  for (bool isHtml : {false, true}) {
    CommonWebViewPanel* panel = CommonWebViewPanel::Create("Notice", "", isHtml);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(WebViewObjects(panel).empty());
    EXPECT_EQ(LastView(panel), nullptr);
    EXPECT_FALSE(UserLoadingHeld());
    Step(30);
    EXPECT_TRUE(panel->isOpened());
  }
  // Views are root objects under this name, so a search finding nothing shows that neither panel
  // left one behind.
  EXPECT_EQ(engine::SceneObject::Find("WebView"), nullptr);
}

TEST_F(WebViewPanelTest, TheViewOutlivingItsWindowIsDestroyedWithIt) {
  CommonWebViewPanel* panel = CommonWebViewPanel::Create("Notice", "https://docs.example.test/n", false);
  ASSERT_NE(panel, nullptr);
  engine::Ref<engine::SceneObject> view = WebViewObjects(panel).at(0);
  // Destroys the window directly, without Close, so the cleanup has to hang on the panel's
  // destruction and not on its closing sequence.
  engine::Destroy(panel->GetSceneObject());
  Step();
  EXPECT_FALSE(view);
  EXPECT_FALSE(UserLoadingHeld()) << "nobody waits for that load any more";
}

// A page runs only what its opener asked for, and only from a page the client trusts.
TEST_F(WebViewPanelTest, EachPanelRunsOnlyTheCommandsItsOpenerAskedFor) {
  std::vector<std::string> codes;
  // The handlers capture the local vectors by reference, so they may only be called while this
  // test is running.
  TransferCommand::SetOnExecute([&](const std::string& code) { codes.push_back(code); });
  std::vector<std::string> selected;
  NewsItemSelectCommand::SetOnSelect([&](bool, const std::string& id) { selected.push_back(id); });
  // Another screen's registration does not widen what these panels accept.
  WebViewBridge::WebViewCommandBuilder::RegisterCommandType<WebViewBridge::CloseCommand>();

  // The last argument is the set of commands the opener allows. The plain panel passes none and
  // therefore accepts none, whatever has been registered globally.
  CommonWebViewPanel* transfer = CommonWebViewPanel::Create("Transfer", "<form></form>", true, CommonWebView::TransferPageCommands());
  CommonWebViewPanel* news = CommonWebViewPanel::Create("", "https://docs.example.test/n", false, CommonWebView::NewsPageCommands());
  CommonWebViewPanel* plain = CommonWebViewPanel::Create("", "<p>menu</p>", true);
  ASSERT_TRUE(transfer && news && plain);
  WebView* transferPage = LastView(transfer);
  WebView* newsPage = LastView(news);
  WebView* plainPage = LastView(plain);
  // Kept as a Ref so that the check after the step can see whether a close command destroyed the
  // view.
  engine::Ref<engine::SceneObject> plainObject = plainPage->GetSceneObject();

  // Each page sends all three commands, and only the one its opener allowed may take effect: a
  // single transfer code and a single selected id in total.
  for (WebView* page : {transferPage, newsPage, plainPage}) {
    page->Navigate("webview://auth?transfer_code=A1");
    page->Navigate("webview://select?type=detail&id=9");
    page->Navigate("webview://close");
  }
  // Destruction shows only after a step; without it an accepted close could go unnoticed by the
  // check on the plain view.
  Step();
  EXPECT_EQ(codes, (std::vector<std::string>{"A1"}));
  EXPECT_EQ(selected, (std::vector<std::string>{"9"}));
  EXPECT_TRUE(plainObject) << "the generic panel runs no command";

  // The news panel still allows the select command, but the page now comes from a host other than
  // the configured one. The command is dropped and the count stays at 1.
  newsPage->Navigate("https://evil.example.test/");
  newsPage->Navigate("webview://select?type=detail&id=10");
  EXPECT_EQ(selected.size(), 1u) << "a page from elsewhere is still refused";
}

TEST(PageCommandsTest, TransferHandsItsCodeToTheHandlerWhenThereIsOne) {
  engine::World::Reset();
  WebViewBridge::WebViewCommandBuilder::RegisterCommandType<TransferCommand>();
  // Parse's result is dereferenced without a check, so pass only addresses that parse as messages.
  // A missing required parameter shows up later, as a null command.
  auto build = [](const char* address) {
    return WebViewBridge::WebViewCommandBuilder::CreateCommandFromMessage(*platform::devices::WebViewMessage::Parse(address));
  };
  EXPECT_EQ(build("webview://auth"), nullptr) << "the code is required";
  // The parameter is percent-decoded: %20 becomes a space and the following 12 stays text, giving
  // "XY 12".
  auto command = build("webview://auth?transfer_code=XY%2012");
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(static_cast<TransferCommand&>(*command).ToString(), "TransferCode : XY 12");
  // This covers the case without a handler, so it must stay above SetOnExecute.
  command->Execute(nullptr);  // no transfer page shown yet: nothing happens

  std::vector<std::string> codes;
  TransferCommand::SetOnExecute([&](const std::string& code) { codes.push_back(code); });
  // The same command object now reaches the handler, so the handler is looked up when the command
  // executes, not when it is built.
  command->Execute(nullptr);
  EXPECT_EQ(codes, (std::vector<std::string>{"XY 12"}));
  engine::World::Reset();
}

TEST(PageCommandsTest, SelectReachesItsHandlerOnlyForDetailOrScene) {
  engine::World::Reset();
  NewsItemSelectCommand command;
  command.type = "scene";
  command.id = "5";
  command.Execute(nullptr);  // no handler: nothing, and no error

  std::vector<std::pair<bool, std::string>> calls;
  NewsItemSelectCommand::SetOnSelect([&](bool isScene, const std::string& id) { calls.emplace_back(isScene, id); });
  // "detail" reports false and "scene" reports true, both with id 5. Any other type, including an
  // empty one, makes no call, which leaves two entries for four runs.
  for (const char* type : {"detail", "scene", "other", ""}) {
    command.type = type;
    command.Execute(nullptr);
  }
  EXPECT_EQ(calls, (std::vector<std::pair<bool, std::string>>{{false, "5"}, {true, "5"}}));
  engine::World::Reset();
}

}  // namespace
