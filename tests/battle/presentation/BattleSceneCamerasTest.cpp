// The battle scene's two cameras: the battle manager gets the battle camera and the interface
// camera the HUD canvas is seen through, so the enemy marker lands over its target on screen.
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/EnemyCursorController.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattleScene.h"
#include "battle/presentation/InterfaceCamera.h"
#include "battle/resources/ActorModel.h"
#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace Battle::Presentation {
namespace {

class BattleSceneCamerasTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1280, 720, true);
    BattleScene::Compose();
    manager = BattleManager::Instance();
    ASSERT_NE(manager, nullptr);
    cursor = Hud::EnemyCursorController::Instance();
    ASSERT_NE(cursor, nullptr);
    ASSERT_NE(cursor->cursor, nullptr);
  }

  // An enemy whose head bone stands at `head`.
  static Actor* EnemyWithHeadAt(const engine::Vector3& head) {
    auto* object = engine::SceneObject::Create("wolf");
    Actor* enemy = object->AddComponent<Actor>();
    enemy->model = std::make_shared<ActorModel>();
    auto* bone = engine::SceneObject::Create("head")->GetTransform();
    bone->SetParent(object->GetTransform(), false);
    bone->SetPosition(head);
    enemy->model->_head = bone;
    return enemy;
  }

  // Where a world point shows on the screen, in pixels.
  engine::Vector2 OnScreen(const engine::Vector3& world) const {
    const engine::Vector3 viewport = manager->Main3DCamera()->WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(engine::Screen::Width()),
            viewport.y * static_cast<float>(engine::Screen::Height())};
  }
  // The marker's point on the screen, without its lift above the head.
  engine::Vector2 MarkerOnScreen() const {
    engine::Transform* marker = cursor->cursor.Get();
    const float lift = Hud::EnemyCursorController::CursorOffsetY * marker->Parent()->LossyScale().y;
    const engine::Vector3 at = marker->Position();
    return {at.x, at.y - lift};
  }

  BattleManager* manager = nullptr;
  Hud::EnemyCursorController* cursor = nullptr;
};

TEST_F(BattleSceneCamerasTest, TheManagerHasTheBattleCameraAndTheCanvassInterfaceCamera) {
  ASSERT_NE(BattleCamera::main(), nullptr);
  EXPECT_EQ(manager->Main3DCamera(), BattleCamera::main()->GetSceneObject()->GetComponentInChildren<engine::Camera>());
  auto* canvas = Hud::BattleUIManager::Instance()->GetSceneObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(manager->Main2DCamera(), nullptr);
  EXPECT_NE(manager->Main2DCamera(), manager->Main3DCamera());
  EXPECT_EQ(canvas->WorldCamera(), manager->Main2DCamera());
  EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceCamera);
}

TEST_F(BattleSceneCamerasTest, TheMarkerStandsOverTheTargetsHeadOnScreenAlsoAfterAResolutionChange) {
  engine::Camera* world = manager->Main3DCamera();
  ASSERT_NE(world, nullptr);
  world->GetTransform()->SetPosition({0, 1, -10});
  Actor* enemy = EnemyWithHeadAt({3, 2, 5});
  engine::FrameDriver::Step(1.0f / 30.0f);
  cursor->UpdateTarget(enemy);
  const engine::Vector2 head = OnScreen({3, 2, 5});
  ASSERT_NE(head, OnScreen({0, 1, 0}));  // off the screen's centre, so a marker left in place fails
  EXPECT_NEAR(MarkerOnScreen().x, head.x, 0.01f);
  EXPECT_NEAR(MarkerOnScreen().y, head.y, 0.01f);

  // The option window's resolution change: the interface camera refits on the next frame.
  engine::Screen::SetResolution(960, 540, true);
  engine::FrameDriver::Step(1.0f / 30.0f);
  cursor->UpdateCursorPosition();
  const engine::Vector2 smaller = OnScreen({3, 2, 5});
  EXPECT_NEAR(MarkerOnScreen().x, smaller.x, 0.01f);
  EXPECT_NEAR(MarkerOnScreen().y, smaller.y, 0.01f);
}

}  // namespace
}  // namespace Battle::Presentation
