/*
 * Checks how the shared header and footer are created, faded and handed to other code. The bars
 * are built on the lobby's overlay canvas, so without a lobby Create and the fades leave nothing
 * behind. Fades advance with the frame lengths the tests pass in, two units of alpha per second,
 * so each expected alpha can be worked out from the frames before it. The later tests cover the
 * service slot that publishes the bars and the menu and back button that live inside the header.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ICommonStatusBar.h"
#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "engine/ui/Button.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/GlobalBackButton.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "tests/outgame/StatusBarFixture.h"

namespace statusbar {
namespace {

using OutGame::CommonFooter;
using OutGame::CommonHeader;
using OutGame::CommonStatusBar;
using OutGame::OutGameManager;

// Names come back in sibling order, so comparing the list checks the order of the children as well
// as their presence. A parent without children gives an empty list.
std::vector<std::string> ChildNames(engine::Transform* parent) {
  std::vector<std::string> names;
  for (int i = 0; i < parent->ChildCount(); ++i) names.push_back(parent->GetChild(i)->GetSceneObject()->Name());
  return names;
}

TEST_F(StatusBarTest, CreateMakesEachPartOnceInSiblingOrder) {
  StartLobby();
  CommonStatusBar::Create();
  // The second call must add nothing; a repeated clone would lengthen the exact list compared
  // below.
  CommonStatusBar::Create();
  engine::Transform* canvas = OutGameManager::overlayCanvas();
  EXPECT_EQ(ChildNames(canvas), (std::vector<std::string>{"CommonHeader(Clone)", "CommonFooter(Clone)", "DialogParent(Clone)",
                                                          "TouchBlocker(Clone)"}));
  ASSERT_TRUE(CommonHeader::IsExist());
  ASSERT_TRUE(CommonFooter::IsExist());
  ASSERT_TRUE(app::TouchBlocker::IsExist());
  // Index 2 ties the manager's dialog parent to the clone listed third, so an equal name on some
  // other object would not pass.
  EXPECT_EQ(OutGameManager::dialogParent(), canvas->GetChild(2));
  app::TouchBlocker::Disable();
  EXPECT_FALSE(app::TouchBlocker::IsEnable()) << "the cloned blocker counts blocks";
}

TEST_F(StatusBarTest, WithoutALobbyNothingIsMadeAndFadesAreSkipped) {
  CommonStatusBar::Create();
  CommonStatusBar::FadeIn();
  CommonStatusBar::FadeOut();
  EXPECT_FALSE(CommonHeader::IsExist());
  EXPECT_FALSE(CommonFooter::IsExist());
}

TEST_F(StatusBarTest, AFullFadeTakesHalfASecondAndAFadedOutBarSleeps) {
  CreateBars();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(header->isFadedOut()) << "alpha starts at 0";
  EXPECT_TRUE(footer->isFadedOut());
  CommonStatusBar::FadeIn();
  EXPECT_TRUE(header->SelfCanvasGroup()->BlocksRaycasts());
  Frame();
  EXPECT_FALSE(header->isFadedOut());
  Frame(0.25F);
  // One short frame and a quarter second give 2 * kFrame + 2 * 0.25. The next quarter second would
  // pass 1, so the value is clamped there and can be compared exactly.
  EXPECT_NEAR(header->alpha(), 0.5F + 2 * kFrame, 1e-5);
  Frame(0.25F);
  EXPECT_EQ(header->alpha(), 1.0F);
  EXPECT_EQ(header->transitionState(), 0u);
  EXPECT_EQ(header->SelfCanvasGroup()->Alpha(), 1.0F);

  CommonStatusBar::FadeOut();
  EXPECT_FALSE(header->SelfCanvasGroup()->BlocksRaycasts()) << "touches stop at once";
  Frame(0.25F);
  Frame(0.25F);
  EXPECT_EQ(header->alpha(), 0.0F) << "exactly zero is not yet below it";
  EXPECT_TRUE(header->GetSceneObject()->ActiveSelf());
  // The bar is put to sleep by a frame that would take alpha below 0, so the frame that lands on 0
  // needs this one after it.
  Frame();
  EXPECT_TRUE(header->isFadedOut());
  EXPECT_FALSE(header->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(footer->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(header->transitionState(), 0u);

  CommonStatusBar::FadeIn();
  EXPECT_TRUE(header->GetSceneObject()->ActiveSelf()) << "a fade-in wakes the bar";
  Frame();
  EXPECT_NEAR(header->alpha(), 2 * kFrame, 1e-6);
}

// Two frames of 0.3 s would give 1.2 and stop at 1; two of 0.1 s going out leave 0.6; one of 0.1 s
// coming back gives 0.8.
TEST_F(StatusBarTest, FadingOutAndBackWithinHalfASecondNeverDeactivates) {
  CreateBars();
  CommonStatusBar::FadeIn();
  Frame(0.3F);
  Frame(0.3F);
  CommonStatusBar::FadeOut();
  Frame(0.1F);
  Frame(0.1F);
  EXPECT_NEAR(header->alpha(), 0.6F, 1e-5);
  CommonStatusBar::FadeIn();
  // Comparing the whole state, not one flag, shows that starting the fade-in also ended the
  // fade-out.
  EXPECT_EQ(header->transitionState(), CommonHeader::kFadingIn) << "one direction at a time";
  Frame(0.1F);
  EXPECT_NEAR(header->alpha(), 0.8F, 1e-5) << "climbs back from where it was";
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_TRUE(header->GetSceneObject()->ActiveSelf());
  }
  EXPECT_EQ(header->alpha(), 1.0F);
}

class RecordingStatusBar : public app::ICommonStatusBar {
 public:
  void Create() override { ++creates; }
  void SetPlayerFace() override {}
  int creates = 0;
};

TEST_F(StatusBarTest, TheLobbyInstallsTheBarsForStartUpAndTheStaminaRecords) {
  StartLobby();
  app::ICommonStatusBar* bars = app::ServiceSlot<app::ICommonStatusBar>::Get();
  ASSERT_NE(bars, nullptr);
  ASSERT_NE(Ostrel::Network::Services::NetServices::CommonHeader(), nullptr);
  bars->Create();
  EXPECT_TRUE(CommonHeader::IsExist());
  bars->SetPlayerFace();
}

TEST_F(StatusBarTest, TheHeaderCarriesTheGlobalMenuAndTheBackButton) {
  CreateBars();
  ASSERT_NE(header, nullptr);
  // What the header does once the bundle texts are in.
  header->_ROOT_PANEL->SetActive(true);
  ASSERT_TRUE(OutGame::GlobalMenuButton::IsExist());
  ASSERT_TRUE(OutGame::GlobalBackButton::IsExist());
  OutGame::GlobalMenuButton* menu = OutGame::GlobalMenuButton::Instance();
  EXPECT_TRUE(menu->GetTransform()->IsChildOf(header->GetTransform()));
  EXPECT_TRUE(OutGame::GlobalBackButton::Instance()->GetTransform()->IsChildOf(header->GetTransform()));
  for (int i = 0; i < OutGame::GlobalMenuButton::BUTTON_COUNT; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(menu->sceneButton(i), nullptr);
    EXPECT_EQ(menu->sceneButton(i)->GetTransform()->LocalScale().x, 0.0F);
  }

  // One tap on the header's menu button grows the whole column out and back in.
  menu->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  // Forty steps let the growth finish, so the scale can be compared with exactly 1, and with 0
  // after the second tap.
  Step(40);
  EXPECT_TRUE(menu->isOpened());
  EXPECT_FALSE(menu->isAnimating());
  EXPECT_EQ(menu->sceneButton(0)->GetTransform()->LocalScale().x, 1.0F);
  menu->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  Step(40);
  EXPECT_FALSE(menu->isOpened());
  EXPECT_EQ(menu->sceneButton(5)->GetTransform()->LocalScale().x, 0.0F);
}

TEST_F(StatusBarTest, AStandInInstalledFirstStays) {
  auto standIn = std::make_shared<RecordingStatusBar>();
  app::ServiceSlot<app::ICommonStatusBar>::Set(standIn);
  StartLobby();
  EXPECT_EQ(app::ServiceSlot<app::ICommonStatusBar>::Get(), standIn.get());
}

}  // namespace
}  // namespace statusbar
