/*
 * Checks three independent pieces: the sphere centre written to materials from a head's position,
 * a camera that turns towards a target, and the movement and shader globals of projection maps.
 * Much of the arithmetic is tested through static functions, with scene objects built only where
 * transforms, materials or frames matter. Step supplies the frame time that the movement depends
 * on, so its second argument is part of the expected numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/lighting/FaceFollowCamera.h"
#include "chara/lighting/HeadNormalController.h"
#include "chara/lighting/ProjectionMapSettings.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

class HeadAndProjectionTest : public engine::testing::EngineTest {};

TEST_F(HeadAndProjectionTest, SphereCentresPerRendererInLocalSpace) {
  engine::Material face(Shader::Create("Face", {"_NormalSphereCenter"}));
  engine::Material cloth(Shader::Create("Cloth"));
  engine::SceneObject* root = engine::SceneObject::Create("chara");
  // The search is for "Character1_Head", so this name shows that a prefix and different letter
  // case still match.
  engine::SceneObject* head = engine::SceneObject::Create("Model:character1_head");
  head->GetTransform()->SetParent(root->GetTransform());
  head->GetTransform()->SetPosition(Vector3(0, 1.6F, 0));
  engine::SceneObject* faceObject = engine::SceneObject::Create("face");
  faceObject->GetTransform()->SetParent(root->GetTransform());
  // The centre is the head's height plus the offset, 1.6 + 0.1 = 1.7, moved into the renderer's
  // local space. This object sits at height 1 and gets 0.7; the cloth object stays at the origin
  // and gets 1.7.
  faceObject->GetTransform()->SetPosition(Vector3(0, 1, 0));
  auto* faceRenderer = faceObject->AddComponent<engine::MeshRenderer>();
  faceRenderer->SetSharedMaterial(&face);
  engine::SceneObject* clothObject = engine::SceneObject::Create("cloth");
  clothObject->GetTransform()->SetParent(root->GetTransform());
  clothObject->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&cloth);
  clothObject->SetActive(false);

  // The return value is the centre of the last renderer visited, not of the one whose material
  // took it.
  const Vector4 last = HeadNormalController::ApplyTo(root, 0.1F, "_NormalSphereCenter", "Character1_Head");
  EXPECT_EQ(faceRenderer->GetMaterial()->GetVector("_NormalSphereCenter"), Vector4(0, 0.7F, 0, 0));
  EXPECT_EQ(last, Vector4(0, 1.7F, 0, 0)) << "the inactive cloth renderer counts and comes last";
  auto infos = HeadNormalController::AcquireSphereCenterUpdateInfos(root, "Character1_Head", "_NormalSphereCenter", 0);
  // The cloth renderer still has an entry, so entries follow the renderers and an empty material
  // list has to be expected.
  ASSERT_EQ(infos.size(), 2u);
  EXPECT_TRUE(infos[1].materials.empty()) << "a material without the property takes nothing";

  // With no head to find, the position falls back to (0, 1.4, 0). An object without renderers
  // gives a zero vector.
  engine::DestroyImmediate(head);
  EXPECT_EQ(HeadNormalController::GetSphereCenterPosition(root, "Character1_Head", 0.1F), Vector3(0, 1.4F, 0));
  EXPECT_EQ(HeadNormalController::ApplyTo(engine::SceneObject::Create("empty"), 0, "_NormalSphereCenter", "x"),
            Vector4::zero);
}

TEST_F(HeadAndProjectionTest, ComponentKeepsItsStartCentres) {
  engine::Material face(Shader::Create("Face", {"_NormalSphereCenter"}));
  engine::SceneObject* root = engine::SceneObject::Create("chara");
  auto* renderer = root->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&face);
  root->AddComponent<HeadNormalController>();
  Step(1);
  EXPECT_EQ(renderer->GetMaterial()->GetVector("_NormalSphereCenter"), Vector4(0, 1.4F, 0, 0));
  root->GetTransform()->SetPosition(Vector3(0, 1, 0));
  Step(1);
  EXPECT_EQ(renderer->GetMaterial()->GetVector("_NormalSphereCenter"), Vector4(0, 1.4F, 0, 0))
      << "not recomputed per frame";
}

TEST_F(HeadAndProjectionTest, ClosestAngles) {
  // The arguments are from and to. 350 - 0 is over half a turn, so 360 is taken off and -10
  // remains; 0 - 350 gains 360 and becomes 10. A single correction turns 720 into 360.
  EXPECT_FLOAT_EQ(FaceFollowCamera::GetClosestAngleDisplacement(0, 350), -10);
  EXPECT_FLOAT_EQ(FaceFollowCamera::GetClosestAngleDisplacement(350, 0), 10);
  EXPECT_FLOAT_EQ(FaceFollowCamera::GetClosestAngleDisplacement(10, 100), 90);
  EXPECT_FLOAT_EQ(FaceFollowCamera::GetClosestAngleDisplacement(0, 720), 360) << "one wrap only";
}

TEST_F(HeadAndProjectionTest, FaceFollowTurnsSmoothlyAndIgnoresSmallMoves) {
  engine::SceneObject* cameraObject = engine::SceneObject::Create("face camera");
  auto* follow = cameraObject->AddComponent<FaceFollowCamera>();
  engine::SceneObject* target = engine::SceneObject::Create("target");
  target->GetTransform()->SetPosition(Vector3(10, 0, 0));
  // A frame of zero length gets the component started without letting any turning time pass.
  Step(1, 0);
  follow->Follow(target);
  // Follow works out the target rotation at once: from the origin, a target on +x is at yaw 90.
  // The current rotation moves only as frames run.
  EXPECT_NEAR(follow->mTargetRot.y, 90, 0.01F);
  Step(1, 0.1F);
  EXPECT_GT(follow->mCurRot.y, 0);
  EXPECT_LT(follow->mCurRot.y, 1) << "accelerates from rest";
  // 600 frames of 1/30 s are 20 s, enough to settle. The speed is compared exactly, so it has to
  // end at zero and not merely close to it.
  Step(600, 1.0F / 30);
  EXPECT_NEAR(cameraObject->GetTransform()->EulerAngles().y, 90, 0.01F);
  EXPECT_EQ(follow->mCurMoveSpeed, 0);

  // The 0.05 shift stays under the 0.1 threshold, so four seconds of frames leave the stored aim
  // point alone.
  target->GetTransform()->SetPosition(Vector3(10, 0, 0.05F));
  const Vector3 aimed = follow->mPrevTargetPos;
  Step(120, 1.0F / 30);
  EXPECT_EQ(follow->mPrevTargetPos, aimed) << "within 0.1 of the last aim: no re-aim";

  // With an argument, ClearTarget drops the target only if it is that object; without one it drops
  // whatever is followed.
  follow->ClearTarget(cameraObject);
  EXPECT_EQ(follow->mFollowTarget.Get(), target) << "another object leaves the target";
  follow->ClearTarget();
  EXPECT_EQ(follow->mFollowTarget.Get(), nullptr);
}

TEST_F(HeadAndProjectionTest, ProjectionMovementSwingsBetweenLimitsOrRunsFree) {
  Step(1, 0.25F);
  float dir = 1, speed = 0;
  // The vector holds an acceleration setting, then the lower and upper limit. Direction and speed
  // are passed by reference and carry the state between calls. The position moves by speed times
  // frame time: 0.0625 * 0.25 = 0.015625.
  float r = ProjectionMapSettings::UpdateProjectionMapMovement(Vector3(0.5F, -0.1F, 0.1F), 0, dir, speed);
  EXPECT_FLOAT_EQ(speed, 0.0625F);
  EXPECT_FLOAT_EQ(r, 0.015625F);
  r = ProjectionMapSettings::UpdateProjectionMapMovement(Vector3(4, -0.1F, 0.1F), r, dir, speed);
  EXPECT_FLOAT_EQ(r, 0.1F) << "clamped to the upper limit";
  EXPECT_EQ(dir, -1);
  EXPECT_EQ(speed, 0) << "turns back from rest";

  float freeDir = 1, freeSpeed = 1000;
  // With x at 0 the speed stays as it is and the 0.1 limit is not applied: 300 + 1000 * 0.25 =
  // 550, less 360 is 190. From 470 the sum is 720, and one subtraction leaves 360.
  r = ProjectionMapSettings::UpdateProjectionMapMovement(Vector3(0, -0.1F, 0.1F), 300, freeDir, freeSpeed);
  EXPECT_FLOAT_EQ(freeSpeed, 1000);
  EXPECT_FLOAT_EQ(r, 190) << "550 wraps to 190, no limits";
  r = ProjectionMapSettings::UpdateProjectionMapMovement(Vector3(0, 0, 0), 470, freeDir, freeSpeed);
  EXPECT_FLOAT_EQ(r, 360) << "720 comes down to 360, not 0";
}

TEST_F(HeadAndProjectionTest, ProjectionSettingsPublishTheirGlobals) {
  engine::Screen::SetResolution(1920, 1080, true);
  auto* settings = engine::SceneObject::Create("projection")->AddComponent<ProjectionMapSettings>();
  engine::Texture map("clouds", 4, 4);
  settings->enableProjectionMap = true;
  settings->projectionMap1 = &map;
  // The published ratio is the screen's divided by the map's, so 1.778 becomes 0.889 for the
  // second map, while the first keeps the plain screen ratio.
  settings->projectionMapAspectRatio2 = 2;
  Step(1);
  EXPECT_EQ(Shader::GetGlobalInt("EnableProjectionMap"), 1);
  EXPECT_EQ(Shader::GetGlobalTexture("ProjectionMap1"), &map);
  EXPECT_EQ(Shader::GetGlobalVector("ProjectionParameters1"), Vector4(0.5F, 0.5F, 1, 0));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("AspectRatio1"), 1920.0F / 1080);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("AspectRatio2"), 1920.0F / 1080 / 2);
}

}  // namespace
}  // namespace Corvel
