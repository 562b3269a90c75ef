/*
 * Checks the loading overlay, which shows while at least one reason bit is set, and the pool of
 * tap effects. The overlay can be driven directly, through the server client's interface or
 * through the user loading service, and all three act on the same bits. Whether it counts as shown
 * follows the bits at once, while the panel's window state follows over later steps. The tap
 * effect tests feed touches and clicks through the input layer and inspect the pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/EscapeButtonObserver.h"
#include "app/ICommonCanvas.h"
#include "app/ILobbyServices.h"
#include "app/IUserLoading.h"
#include "app/ServiceSlot.h"
#include "engine/input/Input.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/TouchEffectPool.h"
#include "tests/support/EngineTest.h"
#include "ui/UICollider.h"

namespace {

using OutGame::LoadingObjectPool;
using OutGame::OutGameManager;
using OutGame::TouchEffectPool;
using Status = LoadingObjectPool::ShowStatus;
using BaseSystem::UI::WindowState;

struct CommonCanvas : app::ICommonCanvas {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* commonCanvasObject() override { return object.Get(); }
};

class LoadingOverlayTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    startup = engine::SceneObject::Create("GameApp");
    OutGameManager::CreateOnStartup(startup->GetTransform());
    common = std::make_shared<CommonCanvas>();
    common->object = engine::SceneObject::Create("CommonCanvas");
    app::ServiceSlot<app::ICommonCanvas>::Set(common);
    // Start-up adds the pool to the GameApp object, so the instance is fetched only after that
    // call.
    pool = LoadingObjectPool::Instance();
  }
  // Reads the panel without checking it, so a test must have called OpenLoading first. A panel
  // without a collider counts as letting touches through.
  bool BlocksTouches() const {
    auto* catcher = pool->loadPanel()->GetComponent<BaseSystem::UI::UICollider>();
    return catcher && catcher->Enabled();
  }
  engine::SceneObject* startup = nullptr;
  std::shared_ptr<CommonCanvas> common;
  LoadingObjectPool* pool = nullptr;
};

TEST_F(LoadingOverlayTest, StartUpPutsThePoolOnTheStartUpObject) {
  EXPECT_EQ(pool->GetSceneObject(), startup);
}

TEST_F(LoadingOverlayTest, OnlyTheNetworkReasonBlocksTouchesAndTheLastReasonHidesIt) {
  EXPECT_TRUE(pool->OpenLoading(Status::SHOW_USER));
  ASSERT_NE(pool->loadPanel(), nullptr);
  EXPECT_EQ(pool->loadPanel()->GetSceneObject()->GetTransform()->Parent(), common->object->GetTransform());
  EXPECT_FALSE(BlocksTouches());
  // The bits now hold the user and the network reason together; only the second switches the touch
  // catcher on.
  EXPECT_TRUE(pool->OpenLoading(Status::SHOW_NETWORK));
  EXPECT_TRUE(BlocksTouches());
  Step(30);
  EXPECT_EQ(pool->loadPanel()->state(), WindowState::Opened);
  EXPECT_TRUE(pool->loadPanel()->nowLoading()->ActiveSelf());
  EXPECT_FALSE(pool->loadPanel()->loading()->ActiveSelf());

  // The result says whether this call removed the last reason. The user bit is still set, so it is
  // false and the panel stays open, although touches pass again.
  EXPECT_FALSE(pool->CloseLoading(Status::SHOW_NETWORK));
  EXPECT_TRUE(pool->IsShow());
  EXPECT_FALSE(BlocksTouches()) << "touches pass again";
  EXPECT_EQ(pool->loadPanel()->state(), WindowState::Opened);

  EXPECT_TRUE(pool->CloseLoading(Status::SHOW_USER));
  // Already false while the panel still fades out: the bits decide, not the animation.
  EXPECT_FALSE(pool->IsShow());
  EXPECT_EQ(pool->loadPanel()->state(), WindowState::Closing);
  Step(30);
  EXPECT_EQ(pool->loadPanel()->state(), WindowState::Closed);
  EXPECT_FALSE(pool->loadPanel()->GetSceneObject()->ActiveSelf()) << "the faded-out overlay takes no touches";
}

TEST_F(LoadingOverlayTest, ReasonBitsNeitherHideEarlyNorLinger) {
  // Reasons are bits and not counters, so opening the same one twice is undone by a single close.
  pool->OpenLoading(Status::SHOW_STARTUP);
  pool->OpenLoading(Status::SHOW_STARTUP);
  EXPECT_FALSE(pool->CloseLoading(Status::SHOW_USER)) << "clearing a bit that is not set changes nothing";
  EXPECT_TRUE(pool->IsShow());
  EXPECT_TRUE(pool->CloseLoading(Status::SHOW_STARTUP));
  EXPECT_EQ(pool->showStatus(), Status::NOT_SHOW);
}

TEST_F(LoadingOverlayTest, OpeningNothingShowsNothingButMakesThePanel) {
  // Without a reason the call returns false, yet the panel has been created and stays unopened.
  EXPECT_FALSE(pool->OpenLoading(Status::NOT_SHOW));
  ASSERT_NE(pool->loadPanel(), nullptr);
  EXPECT_FALSE(pool->IsShow());
  Step(30);
  EXPECT_NE(pool->loadPanel()->state(), WindowState::Opened);
}

TEST_F(LoadingOverlayTest, ClosingBeforeAnyOpenOnlyClearsBits) {
  // Unlike opening, closing does not create the panel.
  EXPECT_FALSE(pool->CloseLoading(Status::SHOW_NETWORK));
  EXPECT_EQ(pool->loadPanel(), nullptr);
}

TEST_F(LoadingOverlayTest, TheServerClientsOverlayAndTheBackKeyFollowTheBits) {
  engine::SceneObject::Create("Observer")->AddComponent<app::EscapeButtonObserver>();
  int calls = 0;
  app::EscapeButtonObserver::SetCallback([&calls] { ++calls; });
  // One step lets the new observer take part in the scene before keys are tapped.
  Step();
  auto* overlay = Ostrel::Network::Services::NetServices::LoadingOverlay();
  ASSERT_NE(overlay, nullptr);
  // The client uses a status type of its own, but its call ends up in the same pool.
  overlay->OpenLoading(Ostrel::Network::Services::LoadingStatus::SHOW_NETWORK);
  EXPECT_TRUE(pool->IsShow());
  EXPECT_TRUE(BlocksTouches());
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(calls, 0) << "the back key is ignored while the overlay shows";
  overlay->CloseLoading(Ostrel::Network::Services::LoadingStatus::SHOW_NETWORK);
  EXPECT_FALSE(pool->IsShow());
  // No step lies between the close and this tap, so the back key works again as soon as the last
  // bit is cleared, even before the panel has faded out.
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(LoadingOverlayTest, AScreensOwnLoadingTakesTheUserReasonAndLeavesTheOthersSet) {
  app::IUserLoading* loading = app::ServiceSlot<app::IUserLoading>::Get();
  ASSERT_NE(loading, nullptr);
  loading->OpenUserLoading();
  EXPECT_EQ(pool->showStatus(), Status::SHOW_USER);
  EXPECT_FALSE(BlocksTouches());
  pool->OpenLoading(Status::SHOW_NETWORK);
  // Clears the user bit alone; the network bit set in between stays and keeps blocking touches.
  loading->CloseUserLoading();
  EXPECT_EQ(pool->showStatus(), Status::SHOW_NETWORK);
  EXPECT_TRUE(BlocksTouches());
}

// --- tap effects ---------------------------------------------------------------------------

class TapEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
  }
  // Begin and end each get their own step, so the touch is seen as held in one frame and as
  // released in the next.
  static void Touch(engine::Vector2 at) {
    engine::Input::BeginTouch(0, at);
    Step();
    engine::Input::EndTouch(0);
    Step();
  }
  // Finished effects stay in the pool as inactive objects, so its size and the number playing can
  // differ.
  static int Playing() {
    int active = 0;
    for (const auto& e : TouchEffectPool::Instance()->poolObj())
      if (e && e->GetSceneObject()->ActiveSelf()) ++active;
    return active;
  }
};

TEST_F(TapEffectTest, SevenQuickTouchesPlaySixEffects) {
  // The touches follow each other within fourteen steps, too fast for an effect to finish. The
  // pool therefore has no free one for the seventh touch and stays at its limit of six.
  for (int i = 0; i < 7; ++i) Touch(engine::Vector2(10.0F * i, 20));
  EXPECT_EQ(TouchEffectPool::Instance()->poolObj().size(), 6u);
  EXPECT_EQ(Playing(), 6);
  for (const auto& e : TouchEffectPool::Instance()->poolObj())
    EXPECT_EQ(e->GetSceneObject()->GetTransform()->Parent(), OutGameManager::overlayCanvas());
}

TEST_F(TapEffectTest, FinishedEffectsAreReusedInCreationOrderAtTheTouch) {
  Touch(engine::Vector2(1, 1));
  Touch(engine::Vector2(2, 2));
  Step(60);
  EXPECT_EQ(Playing(), 0) << "an effect ends itself";
  Touch(engine::Vector2(300, 400));
  const auto& pool = TouchEffectPool::Instance()->poolObj();
  // Still two after the third touch: a finished effect was taken again instead of a new one being
  // made, and it was the one created first.
  ASSERT_EQ(pool.size(), 2u);
  engine::Transform* first = pool[0]->GetSceneObject()->GetTransform();
  EXPECT_TRUE(pool[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(pool[1]->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(first->Position(), engine::Vector3(300, 400, 0));
  // The reused effect has to become the last child again, or siblings added since its first use
  // would cover it.
  EXPECT_EQ(first->GetSiblingIndex(), first->Parent()->ChildCount() - 1) << "drawn above its siblings";
}

TEST_F(TapEffectTest, AMouseClickPlaysOneToo) {
  engine::Input::SetMousePosition(engine::Vector2(50, 60));
  engine::Input::PressMouseButton(0);
  Step();
  engine::Input::ReleaseMouseButton(0);
  Step();
  EXPECT_EQ(Playing(), 1);
}

}  // namespace

namespace {

TEST(LoadingOverlayAloneTest, ThePoolAloneInstallsTheOverlayForTheBackKey) {
  // There is no fixture here, so the test clears the world itself, both before it starts and at
  // its end.
  engine::World::Reset();
  auto* pool = engine::SceneObject::Create("GameApp")->AddComponent<LoadingObjectPool>();
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  ASSERT_NE(lobby, nullptr);
  // The reason is recorded and reported to the lobby service even though no panel can be made, so
  // the back key can still depend on it.
  pool->OpenLoading(Status::SHOW_STARTUP);
  EXPECT_TRUE(lobby->IsLoadingShown());
  EXPECT_EQ(pool->loadPanel(), nullptr) << "no lobby manager, no template: nothing drawn";
  EXPECT_EQ(lobby->RoutineHost(), nullptr);
  engine::World::Reset();
}

}  // namespace
