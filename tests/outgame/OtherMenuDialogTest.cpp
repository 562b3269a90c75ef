/*
 * Checks the lobby's other menu, from its opening to the effect of its entries. OpenMenu creates
 * the dialog and steps until it is fully open, and Tap then fires one entry's button. The effects
 * are read from the objects that appear in the scene, or from handlers that a test places in
 * LobbyRouter or LobbyServices before it taps. Most checks follow the tap directly; where a panel
 * opens over time, a few frames are stepped first. The credits test builds on the same fixture but
 * adds a served bundle, because that text arrives only after a download.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/IDisplayRouteTargets.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "app/GameDefine.h"
#include "app/ICommonCanvas.h"
#include "outgame/lobby/CommonWebView.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "platform/devices/WebView.h"
#include "tests/support/OneServedBundle.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/LobbyServices.h"
#include "outgame/lobby/OtherMenuDialog.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/CommonDialogue.h"

namespace {

using OutGame::LobbyRouter;
using OutGame::OtherMenuDialog;
using OutGame::OutGameManager;
using Menu = OtherMenuDialog::MenuCategry;
using Utility::CommonDialogue;

class OtherMenuDialogTest : public OutGame::testing::LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    // Passed along with each handler set on the router. Made after the shell's own SetUp, once the
    // engine is running.
    screens = engine::SceneObject::Create("Screens");
  }
  OtherMenuDialog* OpenMenu() {
    OtherMenuDialog* menu = OtherMenuDialog::Create(nullptr, nullptr);
    // EXPECT and not ASSERT, because the fatal macros can't be used in a function that returns a
    // value; the null check below does the leaving.
    EXPECT_NE(menu, nullptr);
    if (!menu) return nullptr;
    menu->Open();
    // Stops at the frame in which the opening finishes. If 120 frames aren't enough, the check
    // below records it and the menu is returned all the same.
    for (int i = 0; i < 120 && !menu->isOpened(); ++i) Step();
    EXPECT_TRUE(menu->isOpened());
    return menu;
  }
  static void Tap(OtherMenuDialog* menu, Menu entry) {
    // The entry's enum value is the index of its button, so the two orders have to match.
    menu->menuButtons()[static_cast<size_t>(entry)]->onClick().Invoke();
  }
  // Panels are moved into the dim backdrop while it holds them, so they are counted anywhere.
  static int Clones(const std::string& name) {
    int n = 0;
    // The suffix is what instantiating adds to a name, so the templates themselves aren't counted.
    for (auto* panel : engine::FindObjectsOfType<BaseSystem::UI::ZoomInPanel>())
      if (panel->GetSceneObject()->Name() == name + "(Clone)") ++n;
    return n;
  }
  static CommonDialogue* FindDialogue() {
    // Gives one dialogue, or null if there is none, so a test that opens several has to destroy
    // each box before it looks for the next.
    return OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<CommonDialogue>();
  }

  engine::SceneObject* screens = nullptr;
};

TEST_F(OtherMenuDialogTest, ItIsMadeOnTheDialogParentAndScrollsOnlyOnceOpen) {
  // A different parent is passed to show that the argument doesn't decide where the dialog ends
  // up.
  engine::Transform* elsewhere = engine::RectTransform::Create("Elsewhere", OutGameManager::overlayCanvas());
  OtherMenuDialog* menu = OtherMenuDialog::Create(elsewhere, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetSceneObject()->GetTransform()->Parent(), OutGameManager::dialogParent());
  ASSERT_NE(menu->scrollRect(), nullptr);
  EXPECT_EQ(menu->menuButtons().size(), static_cast<size_t>(OtherMenuDialog::MENU_COUNT));
  EXPECT_FALSE(menu->scrollRect()->Enabled());
  menu->Open();
  // The opening is still under way after two frames, so scrolling has to be off yet.
  Step(2);
  EXPECT_FALSE(menu->scrollRect()->Enabled());
  for (int i = 0; i < 120 && !menu->isOpened(); ++i) Step();
  EXPECT_TRUE(menu->scrollRect()->Enabled());
}

TEST_F(OtherMenuDialogTest, TheDisplayRouteOfThePlayerProfileReachesTheRealDialog) {
  app::IDisplayRouteTargets* targets = app::ServiceSlot<app::IDisplayRouteTargets>::Get();
  ASSERT_EQ(targets, &LobbyRouter::Instance());
  BaseSystem::UI::QoWindow* made = targets->CreateOtherMenuDialog(OutGameManager::dialogParent(), nullptr);
  // The cast gives null for a missing window as well as for one of another type, so this one check
  // covers both.
  EXPECT_NE(dynamic_cast<OtherMenuDialog*>(made), nullptr);
}

TEST_F(OtherMenuDialogTest, AnEntryFiresOnceASecondWhileAnotherEntryStillFires) {
  OtherMenuDialog* menu = OpenMenu();
  Tap(menu, Menu::Option);
  // After 30 frames the entry is still blocked and the second tap adds no panel. The 35 frames
  // further down make 65 since the first tap, which is past the second.
  Step(30);
  Tap(menu, Menu::Option);
  EXPECT_EQ(Clones("OptionPanel"), 1);
  // The block is kept per entry: this one hasn't been tapped yet, so it fires while Option is
  // still waiting.
  Tap(menu, Menu::PurchaseHistory);
  EXPECT_EQ(Clones("PurchaseHistoryPanel"), 1);
  Step(35);
  Tap(menu, Menu::Option);
  EXPECT_EQ(Clones("OptionPanel"), 2);
  // Lets the newer panel open; the loop then expects both option panels to be open.
  Step(2);
  for (auto* panel : engine::FindObjectsOfType<BaseSystem::UI::ZoomInPanel>())
    if (panel->GetSceneObject()->Name() == "OptionPanel(Clone)") EXPECT_TRUE(panel->isOpen());
}

TEST_F(OtherMenuDialogTest, GoingToTheTitleAsksFirstAndNoLeavesTheMenuOpen) {
  int returns = 0;
  OutGame::LobbyServices::SetReturnToTitle([&] { ++returns; });
  struct Case {
    int answer;
    int returns;
    bool menuOpen;
  };
  // Answer 0 is no: nothing returns to the title and the menu stays. Answer 1 is yes: one return,
  // and the menu is no longer open.
  for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}}) {
    SCOPED_TRACE(c.answer);
    returns = 0;
    OtherMenuDialog* menu = OpenMenu();
    Tap(menu, Menu::GoToTitle);
    CommonDialogue* box = FindDialogue();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type(), CommonDialogue::Type::YesNo);
    EXPECT_EQ(box->textTitle()->GetText(), "m_other_go_to_title");
    Step(5);
    box->OnPress(c.answer);
    // No frame passes after the answer, so both the return and the menu's state have to change
    // within OnPress.
    EXPECT_EQ(returns, c.returns);
    EXPECT_EQ(menu->isOpened(), c.menuOpen);
    // Removed at once and not at the end of a frame, so the next round can't find this box or this
    // menu again.
    engine::DestroyImmediate(box->GetSceneObject());
    engine::DestroyImmediate(menu->GetSceneObject());
  }
}

TEST_F(OtherMenuDialogTest, TheEncyclopediaEntriesNeedTheBaseCamp) {
  struct Case {
    Menu entry;
    bool baseCamp;
    std::vector<std::string> calls;
    bool menuOpen;
  };
  // Without a base camp handler nothing may be called, not even the picture book switch. With one,
  // the switch comes first and the scene second; the bool prints as 1 for the picture book and 0
  // for the terms.
  for (const Case& c : {Case{Menu::pictureBook, false, {}, true},
                        Case{Menu::pictureBook, true, {"pictureBook 1", "SceneDataBase"}, false},
                        Case{Menu::termsDictionary, true, {"pictureBook 0", "SceneDataBase"}, false}}) {
    std::vector<std::string> calls;
    LobbyRouter& router = LobbyRouter::Instance();
    // Set again in every round, because the handler refers to that round's own list of calls.
    router.setDataBaseIsPictureBook.Set([&](bool on) { calls.push_back("pictureBook " + std::to_string(on)); }, screens);
    if (c.baseCamp)
      router.baseCampMainMenu.Set([&](const std::string& scene) {
        calls.push_back(scene);
        return true;
      }, screens);
    else
      router.baseCampMainMenu.Clear();
    OtherMenuDialog* menu = OpenMenu();
    Tap(menu, c.entry);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(menu->isOpened(), c.menuOpen);
    engine::DestroyImmediate(menu->GetSceneObject());
  }
}

TEST_F(OtherMenuDialogTest, TheProfileClosesTheMenuToOnlyWhenItEndsInAnError) {
  for (bool isError : {false, true}) {
    SCOPED_TRACE(isError);
    // Keeps the callback that the menu passes to the router, so the test can end the profile
    // itself, with or without an error.
    std::function<void(bool)> onClosed;
    BaseSystem::UI::ZoomInPanel* profile = nullptr;
    engine::Transform* asked = nullptr;
    LobbyRouter::Instance().createUserProfile.Set([&](engine::Transform* parent, std::function<void(bool)> closed) {
      onClosed = std::move(closed);
      asked = parent;
      profile = OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("UserProfile", parent);
      return static_cast<BaseSystem::UI::QoWindow*>(profile);
    }, screens);
    OtherMenuDialog* menu = OpenMenu();
    Tap(menu, Menu::AccountInfo);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(asked, OutGameManager::dialogParent());
    Step(2);
    EXPECT_TRUE(profile->isOpen());
    // With false the menu stays open, with true it closes, in both cases without another frame.
    onClosed(isError);
    EXPECT_EQ(menu->isOpened(), !isError);
    engine::DestroyImmediate(menu->GetSceneObject());
  }
}

TEST_F(OtherMenuDialogTest, FriendsOpenTheFriendListOnTheOverlay) {
  std::vector<std::pair<engine::Transform*, int>> lists;
  // Any zoom window will do as the friend list. It is made here and handed over unopened, so
  // finding it open at the end shows that the menu opened it.
  auto* list = OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OptionPanel", OutGameManager::overlayCanvas());
  LobbyRouter::Instance().createCommonListPanel.Set([&](engine::Transform* parent, int type) {
    lists.emplace_back(parent, type);
    return static_cast<BaseSystem::UI::QoWindow*>(list);
  }, screens);
  OtherMenuDialog* menu = OpenMenu();
  Tap(menu, Menu::Friend);
  // The parent is the overlay canvas here, whereas the profile goes to the dialog parent.
  EXPECT_EQ(lists, (std::vector<std::pair<engine::Transform*, int>>{{OutGameManager::overlayCanvas(), 0}}));
  EXPECT_TRUE(list->isOpen());
}

TEST_F(OtherMenuDialogTest, ThePurchaseLimitNoticeIsAnOkBox) {
  OtherMenuDialog* menu = OpenMenu();
  Tap(menu, Menu::PurchaceLimit);
  CommonDialogue* box = FindDialogue();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->type(), CommonDialogue::Type::OK);
  EXPECT_EQ(box->textTitle()->GetText(), "m_age_approval_purchase_lomit");
  // Looks at the last sound only, as opening the menu may have logged others before it.
  EXPECT_EQ(sound->played.back().first, "SE_SYS_WINDOW2");
  box->OnPress(0);
  EXPECT_TRUE(menu->isOpened());
}

struct CommonCanvas : app::ICommonCanvas {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* commonCanvasObject() override { return object.Get(); }
};

TEST_F(OtherMenuDialogTest, TheDocumentEntriesOpenTheirPagesInTheWebViewPanel) {
  struct Case {
    Menu entry;
    const char* title;
    // Points at the global address itself, so each case can overwrite it before the menu is
    // opened.
    std::string* url;
  };
  using GameDefine::GAMEDEFINE;
  for (const Case& c : {Case{Menu::Help, "m_help_title", &GAMEDEFINE::URL_MANUAL},
                        Case{Menu::TermsOfService, "c_terms_of_service", &GAMEDEFINE::URL_TERMS_OF_SERVICE},
                        Case{Menu::SpecifiedCommercialTransactionsLaw, "c_specified_commercial_transaction_law_button",
                             &GAMEDEFINE::URL_SPECIFIED_COMMERCIAL_TRANSACTIONS_LAW},
                        Case{Menu::PaymentServicesAct, "c_payment_services_act_button", &GAMEDEFINE::URL_FUND_SETTLEMENT_LAW},
                        Case{Menu::PrivacyPolicy, "e_privacypolicy", &GAMEDEFINE::URL_PRIVACY_POLICY}}) {
    SCOPED_TRACE(c.title);
    // Every case gets an empty world and a rebuilt shell. Otherwise the panels of earlier cases
    // would still be there and the count of one below would fail.
    engine::World::Reset();
    SetUp();
    auto common = std::make_shared<CommonCanvas>();
    common->object = engine::SceneObject::Create("CommonCanvas");
    app::ServiceSlot<app::ICommonCanvas>::Set(common);
    // The version check's address, not a default.
    const std::string address = "https://docs.example.test/" + std::string(c.title) + ".html";
    *c.url = address;
    OtherMenuDialog* menu = OpenMenu();
    Tap(menu, c.entry);
    std::vector<OutGame::CommonWebViewPanel*> panels = engine::FindObjectsOfType<OutGame::CommonWebViewPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->title()->GetText(), c.title);
    platform::devices::WebView* view = panels[0]->WebView()->detailView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Url(), address);
    // A page opened by address has no inline text; for the credits it is the inline text that gets
    // checked.
    EXPECT_EQ(view->Html(), "");
    Step(2);
    EXPECT_TRUE(panels[0]->isOpen());
    EXPECT_TRUE(menu->isOpen());
  }
}

// --- credits from their bundle ----------------------------------------------------------------

class CreditTest : public OtherMenuDialogTest {
 protected:
  void SetUp() override {
    OtherMenuDialogTest::SetUp();
    // The download completes only when the test calls Answer, which lets it decide when the text
    // arrives.
    bundle = std::make_unique<test_support::OneServedBundle>("etc/copyright.bundle", "copyright.html", "<p>credits</p>");
  }
  bool Answer() { return bundle->Answer(); }
  bool BundleLoaded() const { return bundle->Loaded(); }

  std::unique_ptr<test_support::OneServedBundle> bundle;
};

TEST_F(CreditTest, TheCreditsOpenAsInlineHtmlOnceTheirTextArrivesAndGiveTheBundleBack) {
  OtherMenuDialog* menu = OpenMenu();
  Tap(menu, Menu::Credit);
  bool answered = false;
  // The assignment inside the condition is intended: the loop ends with the first request that
  // could be answered, and a frame is stepped only after a failed try.
  for (int i = 0; i < 20 && !(answered = Answer()); ++i) Step();
  ASSERT_TRUE(answered);
  OutGame::CommonWebViewPanel* panel = nullptr;
  for (int i = 0; i < 20 && !panel; ++i) {
    Step();
    // The argument includes inactive objects, so the panel is found even before it shows.
    panel = OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<OutGame::CommonWebViewPanel>(true);
  }
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->title()->GetText(), "m_credit_title");
  ASSERT_NE(panel->WebView()->detailView(), nullptr);
  EXPECT_EQ(panel->WebView()->detailView()->Html(), "<p>credits</p>");
  EXPECT_NE(panel->GetComponent<BaseSystem::UI::OutOfWindowAttacher>(), nullptr);
  Step(2);
  EXPECT_TRUE(panel->isOpen());
  // The bundle need not be gone the moment the page opens, but five frames after the panel was
  // found it has to be unloaded.
  Step(3);
  EXPECT_FALSE(BundleLoaded());
  EXPECT_TRUE(menu->isOpened());
}

}  // namespace
