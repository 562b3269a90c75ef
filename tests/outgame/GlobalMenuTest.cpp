/*
 * Clicks the lobby's global menu and steps it frame by frame through opening, closing and choosing
 * a scene. A scene is accepted only from an open column; input is then blocked, the column closes,
 * the scene's hook runs and may hold or cancel, and only then is the change requested. Info and
 * Items take a shorter way and open at once through LobbyRouter. The tests read the results from
 * the logs of the fixture's changer and sound, from the menu's flags and from the global
 * InputController.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputController.h"
#include "engine/Scene.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "outgame/lobby/LobbyRouter.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/QoWindow.h"

namespace {

using OutGame::GlobalMenuButton;
using OutGame::LobbyRouter;
using Change = OutGame::testing::ChangerLog::Change;

// Set GAME_REGENERATE_GOLDEN=1 to write the trace afresh on purpose.
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/global_menu_open_close.golden.txt";

class GlobalMenuTest : public OutGame::testing::LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    menu = MakeMenu();
    Step();
  }
  // Entries follow the index of the scene buttons. Only x is read.
  std::vector<float> Scales() const {
    std::vector<float> scales;
    for (int i = 0; i < GlobalMenuButton::BUTTON_COUNT; ++i)
      scales.push_back(menu->sceneButton(i)->GetSceneObject()->GetTransform()->LocalScale().x);
    return scales;
  }
  float Height() const {
    return static_cast<engine::RectTransform*>(menu->GetSceneObject()->GetTransform())->SizeDelta().y;
  }
  // The bound of 60 frames keeps an animation that never ends from hanging the test. Nothing is
  // asserted here, so callers check the state they need.
  void Settle() {
    for (int i = 0; i < 60 && menu->isAnimating(); ++i) Step();
  }
  // The click toggles the menu, so this must start from a closed column.
  void OpenFully() {
    Click(menu);
    Settle();
    ASSERT_TRUE(menu->isOpened());
  }
  // Opens, chooses the core-asset scene and runs the close animation out.
  void ChooseCoreAssets() {
    OpenFully();
    ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::CoreAssets));
    Settle();
  }

  GlobalMenuButton* menu = nullptr;
};

TEST_F(GlobalMenuTest, TheColumnGrowsAndShrinksStaggeredFrameByFrame) {
  std::ostringstream trace;
  // These two counters mark how much of the sound and change logs is already written, so each
  // entry appears once, on the first frame that sees it.
  size_t heard = 0;
  size_t changes = 0;
  auto line = [&](int frame) {
    char buffer[160];
    // Rounding height to one decimal and scales to three keeps tiny floating-point differences out
    // of the text comparison.
    std::snprintf(buffer, sizeof buffer, "%2d open=%d anim=%d mask=%d h=%6.1f touch=%d input=%d s=", frame,
                  menu->isOpened(), menu->isAnimating(), menu->uiMask()->Enabled(), Height(), menu->buttonsGroup()->BlocksRaycasts(), app::InputController::IsEnable());
    trace << buffer;
    for (float s : Scales()) {
      std::snprintf(buffer, sizeof buffer, " %.3f", s);
      trace << buffer;
    }
    for (; heard < sound->played.size(); ++heard)
      trace << " se=" << sound->played[heard].first << "@" << sound->played[heard].second;
    for (; changes < changer->changes.size(); ++changes) trace << " change=" << changer->changes[changes].scene;
    trace << "\n";
  };
  int frame = 0;
  Click(menu);
  for (; frame < 16; ++frame) {
    Step();
    line(frame);
  }
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Gasha));
  for (; frame < 32; ++frame) {
    Step();
    line(frame);
  }

  const char* regenerate = std::getenv("GAME_REGENERATE_GOLDEN");
  // Only the exact value 1 rewrites the file. The test then reports itself as skipped, so a
  // regeneration cannot pass for a successful comparison.
  if (regenerate && std::string(regenerate) == "1") {
    std::ofstream(kGolden, std::ios::binary) << trace.str();
    GTEST_SKIP() << "wrote " << kGolden;
  }
  // Read in binary, as it is written, so line ends are compared byte for byte on any platform.
  std::ifstream in(kGolden, std::ios::binary);
  ASSERT_TRUE(in) << kGolden << " missing; write it on purpose with GAME_REGENERATE_GOLDEN=1";
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(trace.str(), recorded.str());
}

TEST_F(GlobalMenuTest, ASecondTapWithinTheAnimationReversesFromTheSamePose) {
  Click(menu);
  Step(5);
  const std::vector<float> interrupted = Scales();
  const float height = Height();
  // The tap must land in mid-animation; from either end position the reversal would show nothing.
  ASSERT_GT(height, 0);
  ASSERT_LT(height, 600);
  Click(menu);
  EXPECT_FALSE(menu->isOpened());
  // The way back starts at the clock it interrupted, one frame past the pose last drawn, and
  // then passes through the same poses.
  Step();
  // If the column stood at 250 when tapped, the first frame back shows 300 and the second 250
  // again. The clock had already moved on one frame past the drawn pose, and turning round must
  // not make it jump.
  EXPECT_NEAR(Height(), height + 50, 1e-3);
  Step();
  EXPECT_NEAR(Height(), height, 1e-3);
  for (int i = 0; i < GlobalMenuButton::BUTTON_COUNT; ++i) EXPECT_NEAR(Scales()[i], interrupted[i], 1e-5) << i;
  Settle();
  EXPECT_FLOAT_EQ(Height(), 0);
  EXPECT_EQ(Scales(), std::vector<float>(6, 0.0F));
  // At rest the group takes raycasts again and the mask is off, even though the column is closed.
  EXPECT_TRUE(menu->buttonsGroup()->BlocksRaycasts());
  EXPECT_FALSE(menu->uiMask()->Enabled());
  EXPECT_TRUE(changer->changes.empty());
  // Both taps are heard, although the opening was never finished.
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>{{"SE_SYS_SM_OPEN", 3}, {"SE_SYS_SM_CLOSE", 3}}));
}

TEST_F(GlobalMenuTest, AfterEachSceneLoadTheCurrentScenesButtonCannotBeChosen) {
  struct Case {
    // The index of the button that must be locked in that scene. No index equals -1, so for
    // SceneOther all buttons have to be free.
    const char* scene;
    int disabled;  // -1: none
  };
  for (const Case& c : {Case{"SceneCoreAssets", 3}, Case{"SceneBaseCamp", 5}, Case{"SceneGasha", 2}, Case{"SceneOther", -1}}) {
    SCOPED_TRACE(c.scene);
    engine::SceneManager::RegisterScene(c.scene, [](engine::Scene&) {});
    // The deck editor's own switch does not outlive a load.
    menu->GlobalButtonActiveChange(4, false);
    ASSERT_TRUE(engine::SceneManager::LoadScene(c.scene));
    Step();
    ASSERT_TRUE(menu);
    for (int i = 0; i < GlobalMenuButton::BUTTON_COUNT; ++i) EXPECT_EQ(menu->sceneButton(i)->Interactable(), i != c.disabled) << i;
    if (c.disabled >= 0) EXPECT_EQ(menu->lastSelectedButtonIndex(), c.disabled);
  }
}

TEST_F(GlobalMenuTest, AChosenSceneFollowsTheCloseWithInputBlockedMeanwhile) {
  int hooks = 0;
  engine::SceneObject* scene = engine::SceneObject::Create("Scene");
  GlobalMenuButton::SetOnChangeScene([&] { ++hooks; }, scene);
  OpenFully();
  // Drops the opening sound, so that the list below holds what the choice itself played.
  sound->played.clear();
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::CoreAssets));
  // The block is in force as soon as the click returns, before any frame has run.
  EXPECT_FALSE(app::InputController::IsEnable());
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>{{"SE_SYS_SM_CLOSE", 5}}));
  // Three frames in, the column is still closing: neither the hook nor the change may have come
  // yet.
  Step(3);
  EXPECT_TRUE(changer->changes.empty());
  EXPECT_EQ(hooks, 0);
  Settle();
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneCoreAssets", 0.5F, false}}));
  EXPECT_TRUE(app::InputController::IsEnable());
  EXPECT_EQ(menu->lastSelectedButtonIndex(), 3);
  // The pending choice is cleared once it is carried out, while the last selected index keeps
  // pointing at the new scene's button.
  EXPECT_EQ(menu->selectedButtonIndex(), -1);
}

TEST_F(GlobalMenuTest, AHookThatHoldsAndThenCancelsKeepsTheSceneAndDropsTheChoice) {
  int hooks = 0;
  engine::SceneObject* scene = engine::SceneObject::Create("Scene");
  // The hook asks for a hold each time it runs, and the count tells whether the menu consulted it
  // again.
  GlobalMenuButton::SetOnChangeScene([&] {
    ++hooks;
    GlobalMenuButton::Instance()->SetIsSceneChangeWait(true);
  }, scene);
  ChooseCoreAssets();
  EXPECT_EQ(hooks, 1);
  // Held: the scene's own prompt takes touches.
  Step(10);
  EXPECT_TRUE(app::InputController::IsEnable());
  EXPECT_TRUE(changer->changes.empty());
  // The column may open meanwhile, but takes no second choice.
  OpenFully();
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Gasha));
  // The second choice is ignored: accepting it would have started the close and blocked input, as
  // the first one did.
  EXPECT_TRUE(menu->isOpened());
  EXPECT_TRUE(app::InputController::IsEnable());
  Click(menu);
  Settle();
  // Closing the column by hand during the hold does not run the hook a second time.
  EXPECT_EQ(hooks, 1);

  // The refusal is stored before the hold is lifted, so the menu finds the answer already there
  // whenever it resumes.
  menu->SetIsSceneChange(false);
  menu->SetIsSceneChangeWait(false);
  Step(2);
  EXPECT_TRUE(changer->changes.empty());
  EXPECT_TRUE(app::InputController::IsEnable());
  EXPECT_FALSE(menu->isOpened());
  EXPECT_EQ(menu->selectedButtonIndex(), -1);
  // Both switches are back at their defaults, so this cancellation does not carry over to a later
  // choice.
  EXPECT_TRUE(menu->isSceneChange());
  EXPECT_FALSE(menu->isSceneChangeWait());

  // A plain open and close later asks the scene nothing.
  OpenFully();
  Click(menu);
  Settle();
  Step(2);
  EXPECT_EQ(hooks, 1);
  EXPECT_TRUE(changer->changes.empty());
  EXPECT_TRUE(app::InputController::IsEnable());
}

TEST_F(GlobalMenuTest, InformationAndItemsOpenAtOnceEvenWithTheMenuOpen) {
  std::vector<engine::Transform*> infoParents;
  std::vector<std::pair<engine::Transform*, int>> lists;
  auto* list = OutGame::OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>("OptionPanel",
                                                                                         OutGame::OutGameManager::overlayCanvas());
  engine::SceneObject* owner = engine::SceneObject::Create("Screens");
  LobbyRouter::Instance().openMainInfoDialog.Set([&](engine::Transform* parent) { infoParents.push_back(parent); }, owner);
  // The panel returned here is the one the menu has to open; the type it passes is recorded along
  // with the parent.
  LobbyRouter::Instance().createCommonListPanel.Set([&](engine::Transform* parent, int type) {
    lists.emplace_back(parent, type);
    return static_cast<BaseSystem::UI::QoWindow*>(list);
  }, owner);
  OpenFully();
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Info));
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Items));
  EXPECT_EQ(infoParents, std::vector<engine::Transform*>{OutGame::OutGameManager::dialogParent()});
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0], std::make_pair(OutGame::OutGameManager::dialogParent(), 3));
  EXPECT_TRUE(list->isOpen());
  EXPECT_TRUE(menu->isOpened());
  EXPECT_TRUE(app::InputController::IsEnable());
  // Long enough for a close and a scene change, had either click been queued as a scene choice.
  Step(30);
  EXPECT_TRUE(changer->changes.empty());

  // Not while the column moves.
  Click(menu);
  // The click above has set the column moving, so this one is ignored and the count stays at 1.
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Info));
  EXPECT_EQ(infoParents.size(), 1u);
}

TEST_F(GlobalMenuTest, ToBaseCampClosesAnOpenMenuAndGoesEvenFromTheBaseCamp) {
  engine::SceneManager::RegisterScene("SceneBaseCamp", [](engine::Scene&) {});
  // In this scene the column's own base camp button is locked. ToBaseCamp does not depend on it.
  ASSERT_TRUE(engine::SceneManager::LoadScene("SceneBaseCamp"));
  Step();
  OpenFully();
  GlobalMenuButton::ToBaseCamp();
  EXPECT_FALSE(menu->isOpened());
  // The change is requested within the call, without waiting for the close animation as a chosen
  // scene does, and with 1.0 where that passes 0.5.
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneBaseCamp", 1.0F, false}}));
  Settle();
  // The end of the close animation must not request the scene again.
  EXPECT_EQ(changer->changes.size(), 1u);
}

TEST_F(GlobalMenuTest, AClosedColumnTakesNoSceneChoice) {
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Deck));
  // Input staying enabled shows that the choice was turned down at the click and not merely left
  // waiting.
  EXPECT_TRUE(app::InputController::IsEnable());
  EXPECT_EQ(menu->selectedButtonIndex(), -1);
  Step(30);
  EXPECT_TRUE(changer->changes.empty());
}

}  // namespace
