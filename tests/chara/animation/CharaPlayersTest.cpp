/*
 * Looks the real components up by three routes: an interface query on the character, a search of
 * the scene, and a service slot. For the two players, calls go in through the interface and
 * results are read from the concrete component, which shows that both pointers reach the same
 * object. The slot is shared state beyond a single object, so its test follows it from empty to
 * filled and back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ServiceSlot.h"
#include "chara/animation/CharaCameraAnimation.h"
#include "chara/animation/CharaCameraAnimator.h"
#include "chara/animation/IHeadNormalApplier.h"
#include "chara/animation/ICameraAnimationPlayer.h"
#include "chara/animation/IOffsetShadowRenderers.h"
#include "chara/animation/IOnOffPartsPlayer.h"
#include "chara/animation/OnOffPartsAnimation.h"
#include "chara/animation/OnOffPartsController.h"
#include "chara/lighting/HeadNormalController.h"
#include "chara/lighting/OffsetShadowCamera.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

// The character animator reaches the part-visibility and camera players, the shadow camera and
// the head-sphere centres only through their interfaces: the real components answer them.
namespace Corvel {
namespace {

class CharaPlayersTest : public engine::testing::EngineTest {};

TEST_F(CharaPlayersTest, ThePartAndCameraPlayersAnswerTheAnimatorsInterfaces) {
  engine::SceneObject* chara = engine::SceneObject::Create("chara");
  auto* parts = chara->AddComponent<OnOffPartsController>();
  auto* camera = chara->AddComponent<CharaCameraAnimator>();
  IOnOffPartsPlayer* partsPlayer = chara->GetComponent<IOnOffPartsPlayer>();
  ICameraAnimationPlayer* cameraPlayer = chara->GetComponent<ICameraAnimationPlayer>();
  // The component pointer is converted to its interface base for the comparison, so this holds
  // only if the query found this very component.
  ASSERT_EQ(partsPlayer, parts);
  ASSERT_EQ(cameraPlayer, camera);

  auto onOff = std::make_unique<OnOffPartsAnimation>();
  auto shot = std::make_unique<CharaCameraAnimation>();
  // A null clock is accepted: the animation still becomes the current one.
  partsPlayer->PlaySynchedAnimation(onOff.get(), nullptr);
  cameraPlayer->PlaySynchedAnimation(shot.get(), nullptr);
  EXPECT_EQ(parts->currentAnimation.Get(), onOff.get());
  EXPECT_EQ(camera->currentAnimation.Get(), shot.get());
  // An animation of the other kind, or none, stops the player.
  partsPlayer->PlaySynchedAnimation(shot.get(), nullptr);
  cameraPlayer->PlaySynchedAnimation(nullptr, nullptr);
  EXPECT_EQ(parts->currentAnimation.Get(), nullptr);
  EXPECT_EQ(camera->currentAnimation.Get(), nullptr);

  // The two flags are set to opposite values, so a setter that ignored its argument would have to
  // match by luck.
  cameraPlayer->SetEnableAnimation(true);
  partsPlayer->SetEnableAnimation(false);
  EXPECT_TRUE(camera->enableAnimation);
  EXPECT_FALSE(parts->enableAnimation);
  // Nothing is playing after the stop above, and the rate then reads 30.
  EXPECT_FLOAT_EQ(partsPlayer->CurrentFrameRate(), 30);
  // Going through Object drops the static type, so the interface has to be found at run time, as
  // it must be by code that holds only an Object.
  EXPECT_NE(dynamic_cast<IOnOffPartsAnimation*>(static_cast<engine::Object*>(onOff.get())), nullptr);
}

TEST_F(CharaPlayersTest, TheShadowCameraIsFoundAsTheCastersRegistry) {
  auto* shadow = engine::SceneObject::Create("shadow")->AddComponent<OffsetShadowCamera>();
  EXPECT_EQ(engine::FindObjectOfType<IOffsetShadowRenderers>(), shadow);
}

TEST_F(CharaPlayersTest, AHeadNormalControllerServesTheHeadSphereCentresWhileItLives) {
  // The slot has to start empty, or a service left by another test could be taken for this
  // holder's.
  EXPECT_EQ(app::ServiceSlot<IHeadNormalApplier>::Get(), nullptr);
  engine::SceneObject* holder = engine::SceneObject::Create("lighting");
  holder->AddComponent<HeadNormalController>();
  IHeadNormalApplier* applier = app::ServiceSlot<IHeadNormalApplier>::Get();
  ASSERT_NE(applier, nullptr);
  // A second controller keeps the first one's service.
  engine::SceneObject::Create("other")->AddComponent<HeadNormalController>();
  EXPECT_EQ(app::ServiceSlot<IHeadNormalApplier>::Get(), applier);
  // A character without renderers or head bone: nothing to write, nothing breaks.
  applier->ApplyTo(engine::SceneObject::Create("chara"), 0, HeadNormalController::DefaultSphereCenterProperty,
                   HeadNormalController::DefaultHeadBoneName);
  // The second controller is still alive at this point, yet the slot becomes empty: a controller
  // that found the slot taken doesn't step in later.
  engine::DestroyImmediate(holder);
  EXPECT_EQ(app::ServiceSlot<IHeadNormalApplier>::Get(), nullptr);
}

}  // namespace
}  // namespace Corvel
