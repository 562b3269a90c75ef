/*
 * Runs scene changes on a stepped engine and watches the board that covers them. The fixture
 * registers a destination scene and brings up the lobby manager, its overlay canvas and the scene
 * changer from one start-up object. The tests then start a change, step frames and look for the
 * effect among the canvas's children. The board stays opaque until ready is signalled, and only
 * then fades.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/IMainCamera.h"
#include "flow/SceneChanger.h"
#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/support/EngineTest.h"
#include "ui/SceneTransitionEffect.h"

namespace {

using app::SceneChanger;
using BaseSystem::UI::SceneTransitionEffect;

class SceneTransitionEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::RegisterScene("SceneBaseCamp", [](engine::Scene&) {});
    startup = engine::SceneObject::Create("GameApp");
    // The start-up object has to outlive the scene change under test.
    engine::DontDestroyOnLoad(startup);
    OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
    OutGame::OutGameManager::OverlayCanvasDialogParentCreate();
    SceneChanger::CreateOnStartup(startup);
  }
  // Searches afresh on each call and gives null while no board exists. It goes through the overlay
  // canvas, so it needs a living lobby manager.
  static SceneTransitionEffect* Effect() {
    return OutGame::OutGameManager::overlayCanvas()->GetSceneObject()->GetComponentInChildren<SceneTransitionEffect>(true);
  }
  engine::SceneObject* startup = nullptr;
};

TEST_F(SceneTransitionEffectTest, TheBoardGoesUnderTheCanvasWithTheCapturedFrame) {
  SceneTransitionEffect::OnChangeScene("SceneBaseCamp");
  SceneTransitionEffect* effect = Effect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetSceneObject()->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(effect->rawImage()->GetTexture(), SceneChanger::Instance()->renderTexture());
  EXPECT_TRUE(effect->isBaseCamp());
}

TEST_F(SceneTransitionEffectTest, ItWaitsForReadyThenFadesOutOverHalfASecond) {
  SceneChanger::Next("SceneBaseCamp", 0, false);
  SceneTransitionEffect::OnChangeScene("SceneBaseCamp");
  // A Ref turns false once its object is destroyed, so the end of the fade can be checked without
  // touching a dead pointer.
  engine::Ref<SceneTransitionEffect> effect(Effect());
  Step(static_cast<int>(3.0F / kFrame));
  ASSERT_TRUE(effect);
  EXPECT_FLOAT_EQ(effect->board()->GetColor().a, 1.0F);
  EXPECT_FLOAT_EQ(effect->rawImage()->GetColor().a, 1.0F);
  SceneChanger::Ready();
  Step(15);  // the change ends in the first of them: 0.25 s of fading
  ASSERT_TRUE(effect);
  EXPECT_NEAR(effect->board()->GetColor().a, 0.5F, 0.02F);
  EXPECT_NEAR(effect->rawImage()->GetColor().a, 0.5F, 0.02F);
  EXPECT_FLOAT_EQ(effect->rawImage()->GetColor().r, 1.0F);
  EXPECT_FLOAT_EQ(effect->board()->GetColor().r, 0.0F);
  // Brings the count since ready to 29 frames; the 30th completes 0.5 s and removes the board.
  Step(14);
  ASSERT_TRUE(effect);
  Step();
  EXPECT_FALSE(effect);
}

class StartupCamera : public app::IMainCamera {
 public:
  engine::SceneObject* mainCamera() override { return camera.Get(); }
  engine::Ref<engine::SceneObject> camera;
};

TEST_F(SceneTransitionEffectTest, AChangeFromStartUpShowsTheBoardUntilTheNewSceneIsReady) {
  auto camera = std::make_shared<StartupCamera>();
  camera->camera = engine::SceneObject::Create("MainCamera");
  engine::DontDestroyOnLoad(camera->camera.Get());
  app::ServiceSlot<app::IMainCamera>::Set(camera);
  SceneChanger::Next("SceneBaseCamp", 0, false);
  // Next alone makes no board here; it appears during the following step.
  EXPECT_EQ(Effect(), nullptr);
  Step();
  engine::Ref<SceneTransitionEffect> effect(Effect());
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->isBaseCamp());
  Step(60);
  ASSERT_TRUE(effect);
  SceneChanger::Ready();
  Step(40);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(SceneChanger::isReady());
}

TEST_F(SceneTransitionEffectTest, WithoutTheLobbyNothingIsMade) {
  engine::DestroyImmediate(OutGame::OutGameManager::Instance()->GetSceneObject());
  SceneTransitionEffect::OnChangeScene("SceneBaseCamp");
  // Effect() would need the destroyed manager's canvas, so the search goes by type instead.
  EXPECT_TRUE(engine::FindObjectsOfType<SceneTransitionEffect>().empty());
}

}  // namespace
