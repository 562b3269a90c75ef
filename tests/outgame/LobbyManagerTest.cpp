/*
 * Exercises the lobby manager from start-up through template cloning, the dialog parent,
 * background routines and the return to the title. Most tests call StartLobby, which has
 * CreateOnStartup build the manager under a fresh root object, and then work through the manager's
 * static calls or through the interfaces held in ServiceSlot and NetServices. Clones mostly go
 * under the overlay canvas, so the child count of a parent transform shows what was made or
 * destroyed. Two tests need no manager: one registers templates on a bare list, the other compares
 * name constants.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/Debug.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/CommonCloseButton.h"
#include "outgame/lobby/CommonWebViewPanel.h"
#include "outgame/lobby/ItemToCostDialogue.h"
#include "outgame/lobby/LoadingController.h"
#include "outgame/lobby/LobbyServices.h"
#include "outgame/lobby/OtherMenuDialog.h"
#include "outgame/title/FirstStartDialogs.h"
#include "outgame/title/TitleMenuDialog.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "outgame/lobby/ScrollTextPanel.h"
#include "engine/animation/Animation.h"
#include "ui/TEMPLATE_TYPE.h"
#include "outgame/lobby/TapEffect.h"
#include "app/TouchBlocker.h"
#include "outgame/lobby/BadgeIcon.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "tests/support/EngineTest.h"
#include "ui/MirrorImage.h"
#include "ui/OutOfWindow.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/ExSelectable.h"
#include "engine/ui/Button.h"

namespace {

using OutGame::OutGameManager;
using OutGame::OutGameTemplateList;
using OutGame::TEMPLATE_TYPE;

// Start-up is left to each test instead of a SetUp override, because one test has to look at the
// state before any manager exists and another does its own registration without one.
class LobbyManagerTest : public engine::testing::EngineTest {
 protected:
  void StartLobby() {
    startup = engine::SceneObject::Create("GameApp");
    manager = OutGameManager::CreateOnStartup(startup->GetTransform());
  }
  // Both pointers are null until StartLobby runs. They do not own their objects, so after a test
  // destroys the manager this pointer must not be followed.
  engine::SceneObject* startup = nullptr;
  OutGameManager* manager = nullptr;
};

TEST_F(LobbyManagerTest, StartUpBuildsTheManagerWithItsLobbyCanvasAt600) {
  StartLobby();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject()->Name(), "OutGameManager");
  EXPECT_EQ(manager->GetSceneObject()->GetTransform()->Parent(), startup->GetTransform());
  ASSERT_NE(manager->canvas(), nullptr);
  EXPECT_EQ(manager->canvas()->SortingOrder(), 600);
  // The static accessor gives the transform of the same canvas object, so code without a manager
  // pointer parents its dialogs under the canvas sorted at 600.
  EXPECT_EQ(OutGameManager::overlayCanvas(), manager->canvas()->GetSceneObject()->GetTransform());
  EXPECT_EQ(manager->templateList()->GetSceneObject()->GetTransform()->Parent(), manager->GetSceneObject()->GetTransform());
}

// Each row pairs a template name with a check of its clone. To cover a new template, add a row
// whose check tests the root component first and then the references that component holds.
TEST_F(LobbyManagerTest, EveryCommittedTemplateClonesWithItsComponents) {
  StartLobby();
  engine::Transform* parent = OutGameManager::overlayCanvas();
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas below cannot capture anything and must judge from
    // the clone alone.
    bool (*check)(engine::SceneObject*);
  };
  for (const Case& c : {
           Case{TEMPLATE_TYPE::OverlayCanvas, [](engine::SceneObject* o) { return o->GetComponent<engine::Canvas>() != nullptr; }},
           Case{TEMPLATE_TYPE::DialogParent, [](engine::SceneObject* o) { return o->GetComponent<engine::RectTransform>() != nullptr; }},
           Case{TEMPLATE_TYPE::OutOfWindow,
                [](engine::SceneObject* o) {
                  auto* backdrop = o->GetComponent<BaseSystem::UI::OutOfWindow>();
                  // Being non-null is not enough: the safe area has to lie inside this clone. A
                  // reference still aimed at the template's own child would pass the null test but
                  // fail IsChildOf.
                  return backdrop && backdrop->safeArea() && backdrop->safeArea()->IsChildOf(o->GetTransform());
                }},
           Case{TEMPLATE_TYPE::CommonLoading,
                [](engine::SceneObject* o) {
                  auto* panel = o->GetComponent<OutGame::LoadingController>();
                  return panel && panel->nowLoading() && panel->loading();
                }},
           Case{TEMPLATE_TYPE::TouchEffect, [](engine::SceneObject* o) { return o->GetComponent<OutGame::TapEffect>() != nullptr; }},
           Case{TEMPLATE_TYPE::MirrorImage,
                [](engine::SceneObject* o) { return o->GetComponent<BaseSystem::UI::MirrorImage>() != nullptr; }},
           Case{TEMPLATE_TYPE::CommonWebView,
                [](engine::SceneObject* o) {
                  auto* panel = o->GetComponent<OutGame::CommonWebViewPanel>();
                  if (!panel || !panel->title() || !panel->arrow() || !panel->header() || !panel->separater()) return false;
                  OutGame::CommonWebView* holder = panel->WebView();
                  // The web view holder and its safe area panel are both tested for being under
                  // the clone, for the same reason as the backdrop's safe area above.
                  return holder && holder->GetTransform()->IsChildOf(o->GetTransform()) && holder->safeAreaPanel() &&
                         holder->safeAreaPanel()->GetTransform()->IsChildOf(o->GetTransform());
                 }},
           Case{TEMPLATE_TYPE::CommonHeader,
                [](engine::SceneObject* o) {
                  auto* h = o->GetComponent<OutGame::CommonHeader>();
                  // The order matters where one field is reached through another: the outer
                  // _EXP_BAR is tested before the _EXP_BAR inside it, so a missing bar makes the
                  // check fail instead of dereferencing null.
                  if (!h || !h->_ROOT_PANEL || !h->_FOR_COMMON || !h->_FOR_BASECAMP || !h->_BACK_BUTTON || !h->_ADD_GEM ||
                      !h->_ADD_SP || !h->_PLAYER_ICON || !h->_RANK || !h->_EXP_BAR || !h->_EXP_BAR->_EXP_BAR ||
                      !h->_SCENE_NAME || !h->_TEXT_SP || !h->_TEXT_SP_NEXT || !h->_SP_BAR || !h->_TEXT_GEM ||
                      !h->_TEXT_COIN || !h->SelfCanvasGroup() || !h->_UI_MASK)
                    return false;
                  // Where the global menu and back button components go.
                  engine::SceneObject* menu = h->_GLOBAL_MENU ? h->_GLOBAL_MENU->GetSceneObject() : nullptr;
                  // The badge is searched for from the clone's root, and its kind is compared too,
                  // so a badge set up for another place fails even though it is present.
                  auto* badge = o->GetComponentInChildren<OutGame::BadgeIcon>(true);
                  return menu && menu->Name() == "GlobalMenu" && h->_GLOBAL_MENU->GetImage() &&
                         h->_BACK_BUTTON->Name() == "BackButton" && badge &&
                         badge->Kind() == OutGame::BadgeIcon::BadgeKind::Header;
                }},
           Case{TEMPLATE_TYPE::CommonFooter,
                [](engine::SceneObject* o) {
                  auto* f = o->GetComponent<OutGame::CommonFooter>();
                  return f && f->_ROOT_PANEL && f->_TEXT_TIME && f->_TEXT_CHAT;
                }},
           Case{TEMPLATE_TYPE::TouchBlocker,
                [](engine::SceneObject* o) {
                  return o->GetComponent<app::TouchBlocker>() != nullptr && o->GetComponent<engine::CanvasGroup>() != nullptr;
                }},
           Case{TEMPLATE_TYPE::ItemToCostDialogue,
                [](engine::SceneObject* o) {
                  auto* d = o->GetComponent<OutGame::ItemToCostDialogue>();
                  if (!d || !d->FSLButton() || !d->LawButton() || !d->NoButton() || !d->YesButton() || !d->Message() ||
                      !d->SubMessage() || !d->ExchangeItemContentPanel() || !d->CoinShopContent() ||
                      !d->CostUseCheckContentPanel() || !d->GemCostCheckContentPanel() || !d->UICollider())
                    return false;
                  // Both panels were found non-null by the test above, so their own fields can be
                  // read here without another check.
                  OutGame::CostUseCheckContent* cost = d->CostUseCheckContentPanel();
                  OutGame::GemCostCheckContent* gems = d->GemCostCheckContentPanel();
                  // Besides the inner references, the clone must start with its UICollider
                  // disabled; a template committed with it enabled fails on the last term.
                  return cost->costImage() && cost->beforeText() && cost->beforeValue() && cost->afterText() &&
                         cost->afterValue() && gems->gemTotal() && gems->payGem() && gems->freeGem() &&
                         d->YesButton()->GetComponentInChildren<engine::Text>(true) &&
                         o->GetComponent<BaseSystem::UI::OutOfWindowAttacher>() && !d->UICollider()->Enabled();
                }},
           Case{TEMPLATE_TYPE::CommonCloseButton,
                [](engine::SceneObject* o) { return o->GetComponent<OutGame::CommonCloseButton>() != nullptr; }},
           Case{TEMPLATE_TYPE::OtherMenuDialog,
                [](engine::SceneObject* o) {
                  auto* menu = o->GetComponent<OutGame::OtherMenuDialog>();
                  // The size is compared exactly, and the loop then looks at each slot, because a
                  // list of the right length can still hold empty references.
                  if (!menu || !menu->scrollRect() || menu->menuButtons().size() != OutGame::OtherMenuDialog::MENU_COUNT) return false;
                  for (const auto& button : menu->menuButtons())
                    if (!button) return false;
                  return o->GetComponent<BaseSystem::UI::OutOfWindowAttacher>() != nullptr &&
                         o->GetComponentInChildren<OutGame::CommonCloseButton>() != nullptr;
                }},
           Case{TEMPLATE_TYPE::ToSDialogue,
                [](engine::SceneObject* o) {
                  // The buttons are counted over the whole clone, so adding or removing one
                  // anywhere in this dialog means changing the 3.
                  return o->GetComponent<OutGame::ToSDialogue>() && o->GetComponent<BaseSystem::UI::OutOfWindowAttacher>() &&
                         o->GetComponentsInChildren<engine::Button>(true).size() == 3;
                }},
           Case{TEMPLATE_TYPE::StartDialogue,
                [](engine::SceneObject* o) {
                  auto* d = o->GetComponent<OutGame::StartDialogue>();
                  // The size comes first in the chain, so a list with fewer than two entries fails
                  // there and is never indexed out of range.
                  return d && d->buttons().size() == 2 && d->buttons()[0] && d->buttons()[1];
                }},
           Case{TEMPLATE_TYPE::StartGraphicDialogue,
                [](engine::SceneObject* o) {
                  auto* d = o->GetComponent<OutGame::StartGraphicDialog>();
                  // The dialog starts on entry 0, which is a valid index only because the list is
                  // also required to have entries.
                  return d && d->nameList() && !d->nameList()->list.empty() && d->select() == 0;
                }},
           Case{TEMPLATE_TYPE::TitleMenuDialog,
                [](engine::SceneObject* o) {
                  auto* m = o->GetComponent<OutGame::TitleMenuDialog>();
                  return m && m->videoBack() && m->videoRendererTexture() && o->GetTransform()->Find("VideoPlayer");
                }},
           Case{TEMPLATE_TYPE::ClearCachePanel,
                [](engine::SceneObject* o) {
                  auto* p = o->GetComponent<OutGame::ClearCachePanel>();
                  return p && p->text();
                }},
           Case{TEMPLATE_TYPE::SupportPanel,
                [](engine::SceneObject* o) {
                  auto* p = o->GetComponent<OutGame::SupportPanel>();
                  return p && p->text() && p->idText();
                 }},
           Case{OutGame::ScrollTextPanel::TEMPLATE_NAME,
                [](engine::SceneObject* o) {
                  auto* panel = o->GetComponent<OutGame::ScrollTextPanel>();
                  return panel && panel->title() && panel->text() && panel->scrollBar() &&
                         panel->text()->GetTransform()->IsChildOf(o->GetTransform());
                }},
           Case{TEMPLATE_TYPE::ScenarioFadeSheet,
                [](engine::SceneObject* o) {
                  auto* animation = o->GetComponent<engine::Animation>();
                  // The clips are looked up by these exact names, so renaming one in the asset
                  // breaks the row even if the animation itself is unchanged.
                  return animation && animation->ClipLength("fadeout") && animation->ClipLength("fadein") &&
                         o->GetComponent<engine::Image>() != nullptr;
                }},
       }) {
    // Puts the template's name into each failure message, since all rows share the same assertion
    // lines.
    SCOPED_TRACE(c.name);
    // The ASSERT lines leave the whole test, so a missing template also stops the rows after it.
    // The EXPECT lines further down let the remaining rows run.
    ASSERT_NE(manager->GetTemplateObject(c.name), nullptr);
    engine::SceneObject* clone = OutGameManager::InstantiateTemplateObject(c.name, parent);
    ASSERT_NE(clone, nullptr);
    // A clone carries its template's name plus a suffix: TouchEffect, whose string is
    // "TouchEffectLayer", gives "TouchEffectLayer(Clone)". Code that searches for clones by name
    // has to include the suffix.
    EXPECT_EQ(clone->Name(), std::string(c.name) + "(Clone)");
    EXPECT_EQ(clone->GetTransform()->Parent(), parent);
    EXPECT_TRUE(c.check(clone));
  }
}

TEST_F(LobbyManagerTest, WithoutAManagerOrAnameNothingIsMade) {
  auto* parent = engine::SceneObject::Create("Parent");
  // Runs before StartLobby on purpose: with no manager the static calls must answer null instead
  // of failing or creating one.
  EXPECT_EQ(OutGameManager::InstantiateTemplate<engine::Canvas>(TEMPLATE_TYPE::OverlayCanvas, parent), nullptr);
  EXPECT_EQ(OutGameManager::overlayCanvas(), nullptr);
  EXPECT_FALSE(OutGameManager::IsExist()) << "asking does not make a manager";
  StartLobby();
  EXPECT_EQ(OutGameManager::InstantiateTemplate<engine::Canvas>("", parent), nullptr);
  EXPECT_EQ(manager->GetTemplateObject(""), nullptr);
  // Counted last, so it covers the calls made both before and after start-up: neither left a stray
  // object under the parent.
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

TEST_F(LobbyManagerTest, AnUnknownNameGivesNullAndALogLine) {
  StartLobby();
  // Drops whatever start-up logged, so the warning found below can only come from the lookup that
  // follows.
  engine::Debug::ClearMessages();
  EXPECT_EQ(OutGameManager::InstantiateTemplateObject("NoSuchDialog", OutGameManager::overlayCanvas()), nullptr);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "NoSuchDialog"));
  EXPECT_EQ(manager->GetTemplateObject("NoSuchDialog"), nullptr);
}

TEST_F(LobbyManagerTest, ARootWithoutTheAskedComponentStillMakesTheClone) {
  StartLobby();
  engine::Transform* parent = OutGameManager::overlayCanvas();
  const int before = parent->ChildCount();
  // Null here means the root lacks the asked component, not that nothing was made. The clone stays
  // under the parent, so a caller that retries on null would pile up objects.
  EXPECT_EQ(OutGameManager::InstantiateTemplate<engine::Image>(TEMPLATE_TYPE::DialogParent, parent), nullptr);
  EXPECT_EQ(parent->ChildCount(), before + 1);
}

TEST_F(LobbyManagerTest, OneDialogParentAtATime) {
  StartLobby();
  OutGameManager::OverlayCanvasDialogParentCreate();
  engine::Transform* first = OutGameManager::dialogParent();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), OutGameManager::overlayCanvas());
  OutGameManager::OverlayCanvasDialogParentCreate();
  // A second create keeps the existing parent, so dialogs already under it stay where they are.
  // The child count of 1 shows that no spare object was made either.
  EXPECT_EQ(OutGameManager::dialogParent(), first);
  EXPECT_EQ(OutGameManager::overlayCanvas()->ChildCount(), 1);

  // The destroy call clears the static reference at once, while the object itself lasts until the
  // frame ends. That is why a new parent can be created straight away.
  OutGameManager::OverlayCanvasDialogParentDestroy();
  EXPECT_EQ(OutGameManager::dialogParent(), nullptr);
  OutGameManager::OverlayCanvasDialogParentCreate();
  ASSERT_NE(OutGameManager::dialogParent(), nullptr);
  // The pointer comparison is meaningful because the old object has not been freed yet, so the new
  // one cannot have been given the same address.
  EXPECT_NE(OutGameManager::dialogParent(), first);
  // Until this step the canvas holds both the old and the new parent, so counting the children
  // earlier would give 2.
  Step();
  EXPECT_EQ(OutGameManager::overlayCanvas()->ChildCount(), 1) << "the old one is gone at the end of the frame";
}

TEST_F(LobbyManagerTest, StretchingFillsTheParent) {
  StartLobby();
  engine::SceneObject* clone = manager->templateList()->InstantiateAndStretch(TEMPLATE_TYPE::TouchEffect, OutGameManager::overlayCanvas());
  ASSERT_NE(clone, nullptr);
  // GetTransform returns the base type; only a RectTransform has the anchors and offsets read
  // below.
  auto* rt = dynamic_cast<engine::RectTransform*>(clone->GetTransform());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->AnchorMin(), engine::Vector2(0, 0));
  // Anchors from (0, 0) to (1, 1) with zero offsets make the clone's edges those of its parent.
  // Under an 800 by 600 parent the right edge is 1 * 800 + 0 = 800 and the top is 1 * 600 + 0 =
  // 600.
  EXPECT_EQ(rt->AnchorMax(), engine::Vector2(1, 1));
  EXPECT_EQ(rt->OffsetMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rt->OffsetMax(), engine::Vector2(0, 0));
  EXPECT_EQ(manager->templateList()->InstantiateAndStretch("Missing", OutGameManager::overlayCanvas()), nullptr);
}

TEST_F(LobbyManagerTest, ADuplicateTemplateNameStopsRegistration) {
  auto* a = engine::SceneObject::CreateTemplate("Twice");
  auto* b = engine::SceneObject::CreateTemplate("Twice");
  auto* c = engine::SceneObject::CreateTemplate("AfterIt");
  auto* holder = engine::SceneObject::Create("Templates");
  // The holder is inactive before the component is added, so registration waits until the list has
  // been filled and the log cleared; SetActive(true) below then triggers it.
  holder->SetActive(false);
  auto* list = holder->AddComponent<OutGameTemplateList>();
  // Registration goes in list order: a takes the name "Twice", the null entry is passed over, b
  // repeats the name and logs the error, and c is never reached. That leaves "Twice" pointing at a
  // and "AfterIt" unknown.
  list->SetTemplateList({a, nullptr, b, c});
  engine::Debug::ClearMessages();
  holder->SetActive(true);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "Twice"));
  EXPECT_EQ(list->GetTemplate("Twice"), a);
  EXPECT_EQ(list->GetTemplate("AfterIt"), nullptr);
}

// Counts once before its first wait and once more each time it is resumed. It never ends by
// itself, and the counter must stay valid for as long as the routine is being stepped.
engine::Routine CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await engine::WaitForNextFrame{};
  }
}

TEST_F(LobbyManagerTest, BackgroundRoutinesOutliveTheirStarter) {
  StartLobby();
  auto* screen = engine::SceneObject::Create("Screen");
  int frames = 0;
  (void)screen;
  manager->StartRoutineBackGround(CountFrames(&frames));
  engine::Destroy(screen);
  Step(3);
  // Four after three steps: one count when the routine starts, before its first wait, and one for
  // each step.
  EXPECT_EQ(frames, 4);
}

TEST_F(LobbyManagerTest, TheToolkitFindsTheLobbyCanvasThroughTheServiceSlot) {
  StartLobby();
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  ASSERT_NE(lobby, nullptr);
  ASSERT_NE(OutGameManager::overlayCanvas(), nullptr);
  EXPECT_EQ(lobby->OverlayCanvas(), OutGameManager::overlayCanvas());
  // Destroys the manager at once, without waiting for a frame to end. The service pointer fetched
  // earlier stays usable and answers null, so holders of it must test each answer.
  engine::DestroyImmediate(manager);
  EXPECT_EQ(lobby->OverlayCanvas(), nullptr);
}

TEST_F(LobbyManagerTest, TheLobbyIsInstalledInTheServiceSlots) {
  StartLobby();
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->RoutineHost(), manager);
  EXPECT_FALSE(lobby->IsLoadingShown());
  engine::SceneObject* made = lobby->InstantiateTemplate(TEMPLATE_TYPE::DialogParent, OutGameManager::overlayCanvas());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(lobby->InstantiateTemplate("Missing", nullptr), nullptr);

  // The network layer reaches the lobby through its own interface, apart from the one in
  // ServiceSlot; both must name the same manager as routine host.
  auto* net = Ostrel::Network::Services::NetServices::LobbyManager();
  ASSERT_NE(net, nullptr);
  EXPECT_TRUE(net->Exists());
  EXPECT_EQ(net->RoutineHost(), manager);
  EXPECT_NE(Ostrel::Network::Services::NetServices::LoadingOverlay(), nullptr);

  engine::DestroyImmediate(manager);
  // Both interfaces look the manager up when asked, so they report its loss without being
  // reinstalled.
  EXPECT_FALSE(net->Exists());
  EXPECT_EQ(lobby->RoutineHost(), nullptr);
}

// A plain TEST without the engine fixture, since only constants are compared.
TEST(TemplateTypeTest, NinetySevenUniqueNamesWithTheRenamedFields) {
  // A set drops repeats, so if two of 97 entries shared a string the size would be 96.
  std::set<std::string> names(TEMPLATE_TYPE::ALL.begin(), TEMPLATE_TYPE::ALL.end());
  EXPECT_EQ(names.size(), 97u);
  EXPECT_STREQ(TEMPLATE_TYPE::OverlayCanvas, "UIOverlayCanvas");
  // The string is the key used for template lookup, and it may differ from the field's name, as
  // here. Changing a string to match its field would break the lookup.
  EXPECT_STREQ(TEMPLATE_TYPE::SctollGashaHotViewPanel, "ScrollGashaHotViewPanel");
  EXPECT_STREQ(TEMPLATE_TYPE::CASortSettingDialog, "SortSettingDialog");
  EXPECT_STREQ(TEMPLATE_TYPE::TouchEffect, "TouchEffectLayer");
  EXPECT_STREQ(TEMPLATE_TYPE::FriendProfilePanel, "FriendProfile");
  EXPECT_STREQ(TEMPLATE_TYPE::CommonLoading, "CommonLoading");
}

TEST_F(LobbyManagerTest, ReturnToTitleRunsTheInstalledTitleFlow) {
  StartLobby();
  int runs = 0;
  OutGame::LobbyServices::SetReturnToTitle([&runs] { ++runs; });
  Ostrel::Network::Services::NetServices::LobbyManager()->ReturnToTitle();
  EXPECT_EQ(runs, 1);
  // The handler is held statically and captures a local by reference, so it has to be removed
  // before the test returns. Removing it also sets up the second case, where the call only logs a
  // warning.
  OutGame::LobbyServices::SetReturnToTitle(nullptr);
  engine::Debug::ClearMessages();
  Ostrel::Network::Services::NetServices::LobbyManager()->ReturnToTitle();
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "title"));
}

TEST_F(LobbyManagerTest, ASelectedButtonGrowsAMirrorFromTheLobbyTemplate) {
  StartLobby();
  engine::Sprite icon("icon", 10, 10);
  engine::RectTransform* rt = engine::RectTransform::Create("Press", OutGameManager::overlayCanvas());
  auto* image = rt->GetSceneObject()->AddComponent<engine::Image>();
  image->SetSprite(&icon);
  auto* button = rt->GetSceneObject()->AddComponent<engine::Button>();
  BaseSystem::EngineExtensions::ExSelectable::StartSelectedAnimation(button, button, 0.5F);
  // The mirror is made during the call itself, as a child of the button, before any frame has run.
  ASSERT_EQ(rt->ChildCount(), 1);
  auto* mirror = rt->GetChild(0)->GetComponent<BaseSystem::UI::MirrorImage>();
  ASSERT_NE(mirror, nullptr);
  // The sprite is compared only after the mirror has had frames in which to take it over from the
  // button's image.
  Step(2);
  EXPECT_EQ(mirror->GetSprite(), &icon);
  // With the two steps above this makes 42, which at 60 frames a second is 0.7 seconds, past the
  // 0.5 given to the animation.
  Step(40);
  EXPECT_EQ(rt->ChildCount(), 0) << "the mirror goes after half a second";
}

}  // namespace
