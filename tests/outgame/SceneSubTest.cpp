/*
 * Builds the sub scene for each of its types and checks the panel it puts on its front canvas, how
 * back presses and disabling close that panel, and how the terms of service get their text. The
 * type is static and chosen before the scene object is made; the scene reads it when it starts and
 * then creates, opens and later closes one panel or none. List panels come from a router hook that
 * the fixture replaces with a recording one, and the terms text comes from a served bundle that
 * stays unanswered until a test answers it.
 */
#include "outgame/lobby/SceneSub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/ScrollTextPanel.h"
#include "platform/devices/WebView.h"
#include "tests/support/OneServedBundle.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"
#include "ui/ZoomInPanel.h"

namespace {

using OutGame::GlobalBackButton;
using OutGame::SceneSub;
using Type = OutGame::SceneSub::SceneSubType;
using Change = OutGame::testing::ChangerLog::Change;

class SceneSubTest : public OutGame::testing::LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    // Stands in for the real list panel: it records the type asked for and returns a plain zoom
    // window under the given parent, so the scene can open and close it like its other panels.
    OutGame::LobbyRouter::Instance().createCommonListPanel.Set([this](engine::Transform* parent, int type) {
      listTypes.push_back(type);
      engine::RectTransform* made = engine::RectTransform::Create("CommonListPanel", parent);
      return static_cast<BaseSystem::UI::QoWindow*>(made->GetSceneObject()->AddComponent<BaseSystem::UI::ZoomInPanel>());
    });
  }

  // The scene as its scene file makes it: the scene object with its own canvas.
  SceneSub* MakeScene(Type type) {
    // Type and canvas are both in place before the first step, since the start routine needs the
    // type to choose the panel and the canvas as its parent.
    SceneSub::SetSceneType(type);
    engine::SceneObject* root = engine::SceneObject::Create("SceneSub");
    engine::RectTransform* front = engine::RectTransform::Create("FrontCanvas", root->GetTransform());
    auto* canvas = front->GetSceneObject()->AddComponent<engine::Canvas>();
    auto* scene = root->AddComponent<SceneSub>();
    scene->SetFrontCanvas(canvas);
    return scene;
  }
  static engine::Transform* Front(SceneSub* scene) { return scene->frontCanvas()->GetSceneObject()->GetTransform(); }

  std::vector<int> listTypes;
};

TEST_F(SceneSubTest, EachTypeBuildsItsPanelOnTheSceneCanvasReportsReadyAndOpensIt) {
  struct Case {
    Type type;
    const char* objectName;  // none: no panel
    int listType;            // 0: not a common list
  };
  for (const Case& c : {
           Case{Type::PresentBox, "CommonListPanel", 1},
           Case{Type::Achievement, "CommonListPanel", 2},
           Case{Type::ItemList, "CommonListPanel", 3},
           Case{Type::Option, "OptionPanel(Clone)", 0},
           Case{Type::PurchaseHistory, "PurchaseHistoryPanel(Clone)", 0},
           Case{Type::Help, "CommonWebViewPanel(Clone)", 0},
           Case{Type::Credit, "CommonWebViewPanel(Clone)", 0},
           Case{Type::FrinedList, nullptr, 0},
       }) {
    SCOPED_TRACE(static_cast<int>(c.type));
    listTypes.clear();
    // Reset for each row, so that a count of 1 means this scene reported ready exactly once.
    changer->readies = 0;
    SceneSub* scene = MakeScene(c.type);
    Step(3);
    EXPECT_EQ(changer->readies, 1);
    BaseSystem::UI::QoWindow* panel = scene->panel();
    // A type without a panel still has to report ready; it just leaves the canvas empty.
    if (!c.objectName) {
      EXPECT_EQ(panel, nullptr);
      EXPECT_EQ(Front(scene)->ChildCount(), 0);
    } else {
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(panel->GetSceneObject()->Name(), c.objectName);
      // The dim backdrop of a zoom window may sit between.
      EXPECT_TRUE(panel->GetTransform()->IsChildOf(Front(scene)));
      EXPECT_TRUE(panel->isOpen());
    }
    // The whole list is compared. PresentBox must give {1}, one request and no more, while Option
    // must give an empty list, which shows that it does not go through the list hook.
    EXPECT_EQ(listTypes, c.listType ? std::vector<int>{c.listType} : std::vector<int>{});
    if (c.type == Type::Help || c.type == Type::Credit) {
      // The panel cannot be null here: both web types name an object above, and a failed ASSERT
      // there would have ended the test.
      auto* web = panel->GetSceneObject()->GetComponent<OutGame::CommonWebViewPanel>();
      EXPECT_EQ(web->title()->GetText(), c.type == Type::Help ? "m_help_title" : "m_credit_title");
      // No address yet: an empty page.
      platform::devices::WebView* view = web->WebView()->detailView();
      EXPECT_TRUE(!view || view->Url().empty());
      EXPECT_EQ(web->GetComponent<BaseSystem::UI::OutOfWindowAttacher>(), nullptr);
    }
    engine::Destroy(scene->GetSceneObject());
    // Frames for the old scene and its panel to go away before the next row builds its own.
    Step(40);
  }
}

TEST_F(SceneSubTest, BackClosesThePanelFirstAndASecondBackAfterTheGuardGoesToTheBaseCamp) {
  MakeMenu();
  SceneSub* scene = MakeScene(Type::Option);
  // Long enough for the opening animation to finish; the check below asks for isOpened, not merely
  // isOpen.
  Step(40);
  // Held as a Ref, and tested before each use, because closing may take the panel away while the
  // test still looks at it.
  engine::Ref<BaseSystem::UI::QoWindow> panel = scene->panel();
  ASSERT_TRUE(panel && panel->isOpened());
  Click(GlobalBackButton::Instance());
  EXPECT_TRUE(panel && panel->isClose());
  // The first press is used up by the panel. Only the second, after the pause, asks for a scene
  // change.
  EXPECT_TRUE(changer->changes.empty());
  Step(40);
  Click(GlobalBackButton::Instance());
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneBaseCamp", 1.0F, false}}));
}

TEST_F(SceneSubTest, TheScenesOwnBackClosesAnOpenPanelOnlyAndADisabledSceneClosesItToo) {
  MakeMenu();
  SceneSub* scene = MakeScene(Type::PurchaseHistory);
  Step(3);
  engine::Ref<BaseSystem::UI::QoWindow> panel = scene->panel();
  ASSERT_TRUE(panel);
  // Called on the scene itself, not through the button, so the two presses can follow each other
  // with no frames between: the first closes the panel and the second, finding none open, leaves
  // for the base camp.
  scene->OnPressBack();
  EXPECT_TRUE(panel && panel->isClose());
  EXPECT_TRUE(changer->changes.empty());
  scene->OnPressBack();
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneBaseCamp", 1.0F, false}}));

  engine::Destroy(scene->GetSceneObject());
  Step(40);
  // Emptied so that the final check speaks only of disabling, which must close the panel without
  // changing the scene.
  changer->changes.clear();
  scene = MakeScene(Type::Option);
  Step(3);
  panel = scene->panel();
  ASSERT_TRUE(panel && panel->isOpen());
  scene->SetEnabled(false);
  EXPECT_TRUE(panel && panel->isClose());
  // The scene lets go of its panel in the same call, before any frame has passed.
  EXPECT_EQ(scene->panel(), nullptr);
  EXPECT_TRUE(changer->changes.empty());
}

// --- terms of service from their bundle -------------------------------------------------------

class TermsOfServiceTest : public SceneSubTest {
 protected:
  // Serves one bundle holding one text. Nothing arrives until Answer() succeeds, which lets a test
  // look at the panel before its text is there.
  void SetUp() override {
    SceneSubTest::SetUp();
    bundle = std::make_unique<test_support::OneServedBundle>("etc/termsofservice.bundle", "TermsOfService.txt",
                                                             "Article 1. Play fair.");
  }
  bool Answer() { return bundle->Answer(); }
  bool BundleLoaded() const { return bundle->Loaded(); }

  std::unique_ptr<test_support::OneServedBundle> bundle;
};

TEST_F(TermsOfServiceTest, TheTitleShowsAtOnceAndTheTextWhenItArrivesScrolledToTheStart) {
  SceneSub* scene = MakeScene(Type::TermsOfService);
  Step(3);
  auto* panel = dynamic_cast<OutGame::ScrollTextPanel*>(scene->panel());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetTransform()->Parent(), Front(scene));
  EXPECT_EQ(panel->title()->GetText(), "c_terms_of_service");
  // The title needs no download, so the panel opens with the title set and the text still empty.
  EXPECT_EQ(panel->text()->GetText(), "");
  EXPECT_TRUE(panel->isOpen());
  // The reader scrolled away before the text came.
  Step(40);
  // Moved away from the start, which is 1.0 on this bar, so that the jump back when the text
  // arrives can be seen.
  panel->scrollBar()->SetValue(0.2F);

  bool answered = false;
  // The result is stored inside the condition, so a step is taken only after an unsuccessful
  // answer, and the loop gives up after twenty tries.
  for (int i = 0; i < 20 && !(answered = Answer()); ++i) Step();
  ASSERT_TRUE(answered);
  for (int i = 0; i < 20 && panel->text()->GetText().empty(); ++i) Step();
  EXPECT_EQ(panel->text()->GetText(), "Article 1. Play fair.");
  EXPECT_EQ(panel->scrollBar()->Value(), 1.0F);
  EXPECT_TRUE(panel->isOpen());
  Step(3);
  // The bundle is let go a few frames after its text has been taken.
  EXPECT_FALSE(BundleLoaded());
}

TEST_F(TermsOfServiceTest, AfterTheOpeningAnimationThePanelShowsTheStartOfTheText) {
  SceneSub* scene = MakeScene(Type::TermsOfService);
  Step(2);
  auto* panel = dynamic_cast<OutGame::ScrollTextPanel*>(scene->panel());
  ASSERT_NE(panel, nullptr);
  // The bundle is never answered in this test, so a return to 1.0 can come only from the end of
  // the opening animation and not from arriving text.
  panel->scrollBar()->SetValue(0.3F);
  for (int i = 0; i < 60 && !panel->isOpened(); ++i) Step();
  ASSERT_TRUE(panel->isOpened());
  EXPECT_EQ(panel->scrollBar()->Value(), 1.0F);
}

}  // namespace
