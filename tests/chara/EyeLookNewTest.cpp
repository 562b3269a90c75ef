/*
 * Runs EyeLookNew on a small rig and reads the result back from the eye materials of a skinned
 * renderer. A typical test builds the face with MakeFace, sets a mode and a target, steps some
 * frames and checks the vector that Offsets returns: x and y are the shift, z and w the scale. The
 * first frame matters most, because the component finds its eyes and helper bones then and swaps
 * the shared materials for copies. The last two tests bring in LookAtController, once as the
 * driver of the eyes and once for the pivot it builds.
 */
#include "chara/dynamics/EyeLookNew.h"

#include <gtest/gtest.h>

#include <memory>

#include "chara/dynamics/LookAtController.h"
#include "engine/Time.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using Corvel::EyeLookNew;
using engine::Material;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using Mode = EyeLookNew::EyeLookMode;
using Side = EyeLookNew::EyeSide;

::testing::AssertionResult Near4(const Vector4& a, const Vector4& b, float tolerance = 1e-5f) {
  // A NaN makes its comparison false and so ends in the failure branch; the paused-clock test
  // relies on that.
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance &&
      std::fabs(a.w - b.w) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") is not near ("
                                       << b.x << ", " << b.y << ", " << b.z << ", " << b.w << ")";
}

// A face at the origin looking along +z, with a body material and the two eye materials on
// one skinned renderer, shared by every character that uses them.
class EyeLookNewTest : public chara_testing::RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    body = std::make_unique<Material>();
    body->SetName("M_Body");
    leftEye = std::make_unique<Material>();
    leftEye->SetName("M_Eye_L");
    rightEye = std::make_unique<Material>();
    // The right eye's name differs from the left one's in case and carries a suffix, so the tests
    // hold only while the lookup of eye materials accepts both forms.
    rightEye->SetName("m_eye_r_01");
  }

  // The renderer sits on a child and the component on the face, so the eyes have to be found below
  // the component's own object. The renderer gets plain pointers while the fixture keeps
  // ownership, which lets a test look at the untouched originals later. A second call replaces
  // face and renderer, and Offsets then reads the new one.
  EyeLookNew* MakeFace(std::vector<Material*> materials) {
    face = Node("face");
    auto* renderer = Node("mesh", face)->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMaterials(materials);
    this->renderer = renderer;
    return face->AddComponent<EyeLookNew>();
  }
  EyeLookNew* MakeFace() { return MakeFace({body.get(), leftEye.get(), rightEye.get()}); }

  // Reads through the renderer and not through the fixture's materials, because from the first
  // frame on the eye slots hold the component's copies. With the default MakeFace, slot 1 is the
  // left eye and slot 2 the right.
  Vector4 Offsets(int slot) const {
    return renderer->SharedMaterials()[slot]->GetVector(EyeLookNew::offsetScaleProperty);
  }

  std::unique_ptr<Material> body, leftEye, rightEye;
  SceneObject* face = nullptr;
  engine::Renderer* renderer = nullptr;
};

// The right eye is put in slot 1 and the left in slot 2, so taking them in slot order would give
// the wrong first entry. Only the right material carries the keyword, so a true result would mean
// that the wrong eye was asked.
TEST_F(EyeLookNewTest, StartTakesPrivateCopiesOfTheEyeMaterialsLeftFirst) {
  rightEye->EnableKeyword("MIRROR_HIGHLIGHT");
  EyeLookNew* eyes = MakeFace({body.get(), rightEye.get(), leftEye.get()});
  Step();
  ASSERT_EQ(eyes->eyeMaterials.size(), 2u);
  EXPECT_EQ(eyes->eyeMaterials[0].side, Side::Left);
  EXPECT_EQ(eyes->eyeMaterials[0].material.Get(), renderer->SharedMaterials()[2]);
  EXPECT_EQ(eyes->eyeMaterials[1].side, Side::Right);
  EXPECT_NE(eyes->eyeMaterials[0].material.Get(), leftEye.get()) << "a copy, not the shared material";
  EXPECT_FALSE(eyes->MirrorHighlights()) << "read from the left (first) eye";
  EXPECT_EQ(EyeLookNew::offsetScaleProperty, engine::Shader::PropertyToID("g_UVOffsetScale"));
  EXPECT_EQ(eyes->eyeOffsets.size(), 2u);
  EXPECT_TRUE(Near4(eyes->eyeOffsets[0], {0, 0, 1, 1}));

  // Writing the eyes leaves other characters' shared materials untouched.
  eyes->mode = Mode::Override;
  eyes->overrideLeftEyeUVs = {0.05f, 0.01f};
  Step();
  EXPECT_TRUE(Near4(Offsets(2), {0.05f, 0.01f, 1, 1}));
  // The shared material was not given this vector, so it still reads as four zeros; a stray write
  // would have left a scale of 1 in z and w.
  EXPECT_TRUE(Near4(leftEye->GetVector(EyeLookNew::offsetScaleProperty), {0, 0, 0, 0}));
}

// With no eye found there is nothing to compute for, even with a target set, and the renderer must
// not make a material instance for the body on its own.
TEST_F(EyeLookNewTest, FaceWithoutEyeMaterialsWritesNothing) {
  EyeLookNew* eyes = MakeFace({body.get()});
  eyes->mode = Mode::LookAtTarget;
  eyes->lookAtTargetPosition = {5, 0, 5};
  Step(3);
  EXPECT_TRUE(eyes->eyeMaterials.empty());
  EXPECT_TRUE(eyes->actualEyeUVs.empty());
  EXPECT_EQ(renderer->InstanceCount(), 0u);
}

// Both eyes start from the same raw offset. The left eye clamps it to uMin..uMax, the right eye to
// -uMax..-uMin, so a target 90 degrees to the right turns -0.2 into -0.1 on the left and -0.05 on
// the right. Up and down are not symmetric: 45 degrees up ends at 0.005, 45 degrees down at -0.04.
TEST_F(EyeLookNewTest, LookAtTargetOffsetsClampPerEyeAndMoveAtMostTheTopSpeed) {
  auto data = std::make_unique<Corvel::EyeLookData>();
  data->uMin = -0.1f;
  data->uMax = 0.05f;  // the right eye's range mirrors: [-0.05, 0.1]
  EyeLookNew* eyes = MakeFace();
  // The local data stays the owner, so it has to outlive the frames stepped below.
  eyes->eyeLookData = data.get();
  eyes->mode = Mode::LookAtTarget;
  struct Case {
    const char* what;
    Vector3 target;
    Vector2 left, right;
  };
  const Case cases[] = {
      {"straight ahead", {0, 0, 5}, {0, 0}, {0, 0}},
      {"90 degrees right: -0.2 before clamping", {5, 0, 0}, {-0.1f, 0}, {-0.05f, 0}},
      {"up and ahead", {0, 5, 5}, {0, 0.005f}, {0, 0.005f}},
      {"down and ahead", {0, -5, 5}, {0, -0.04f}, {0, -0.04f}},
      {"41 units away: out of range", {41, 0, 0.1f}, {0, 0}, {0, 0}},
      {"behind: below the angle dot", {0, 0, -5}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    // From the centre each time: the clamp comes after the speed limit, so a path that runs
    // along a bound only creeps toward its corner.
    eyes->mode = Mode::Override;
    Step();
    eyes->mode = Mode::LookAtTarget;
    eyes->lookAtTargetPosition = c.target;
    // A frame moves an eye by at most 0.8 / 60, about 0.0133, so the farthest bound in the table,
    // 0.1 away, is reached in 8 frames; 30 leave room.
    Step(30);
    EXPECT_TRUE(Near4(Offsets(1), {c.left.x, c.left.y, 1, 1})) << c.what;
    EXPECT_TRUE(Near4(Offsets(2), {c.right.x, c.right.y, 1, 1})) << c.what;
  }

  // One frame at 60 per second moves 0.8 / 60: out to the side, and back once out of range.
  eyes->lookAtTargetPosition = {5, 0, 0};
  // The last case left the eyes at the centre, so this frame starts from 0 and covers exactly one
  // step.
  Step();
  EXPECT_NEAR(eyes->actualEyeUVs[0].x, -0.8f / 60, 1e-6f);
  EXPECT_TRUE(Near4(Offsets(1), {-0.8f / 60, 0, 1, 1}));
  Step(30);
  eyes->lookAtTargetPosition = {41, 0, 0.1f};
  Step();
  // The way back starts at the clamped -0.1 and not at the raw -0.2, so one frame gives about
  // -0.0867.
  EXPECT_NEAR(eyes->actualEyeUVs[0].x, -0.1f + 0.8f / 60, 1e-6f);
}

// Covers two situations in a frame of zero length: the eyes are already at their goal, where both
// the remaining way and the allowed step are 0, and a new goal appears that they may not move
// toward yet.
TEST_F(EyeLookNewTest, PausedClockHoldsTheEyesWhereTheyAre) {
  EyeLookNew* eyes = MakeFace();
  eyes->mode = Mode::LookAtTarget;
  eyes->lookAtTargetPosition = {0, 0, 5};
  Step(2);
  engine::Time::SetTimeScale(0);
  Step();
  EXPECT_TRUE(Near4(Offsets(1), {0, 0, 1, 1})) << "no NaN when nothing is left to move";
  eyes->lookAtTargetPosition = {5, 0, 0};
  Step();
  EXPECT_TRUE(Near4(Offsets(1), {0, 0, 1, 1})) << "no time, no motion";
  // The time scale belongs to the engine's clock and not to this rig, so it is put back. The
  // checks above are EXPECTs, so this line is reached even when one of them fails.
  engine::Time::SetTimeScale(1);
}

// Calls the computation directly, so the values come without clamp or speed limit. The pivot is
// turned 90 degrees against the face: a target on +x would be far to the side for the face but is
// straight ahead for the pivot, and gives 0.
TEST_F(EyeLookNewTest, ComputedOffsetsFollowThePivot) {
  EyeLookNew* eyes = MakeFace();
  SceneObject* pivot = Node("pivot", face, {0, 0, 0}, engine::Quaternion::Euler(0, 90, 0));  // faces +x
  eyes->selfEyePivot = T(pivot);
  Step();
  eyes->lookAtTargetPosition = {5, 0, 0};
  EXPECT_TRUE(eyes->ShouldLookAtTarget());
  EXPECT_NEAR(eyes->ComputeLookAtTargetUVs().x, 0, 1e-6f);
  eyes->lookAtTargetAngleDot = -0.5f;  // square to the pivot's forward is no rounding edge then
  eyes->lookAtTargetPosition = {0, 0, -5};  // the pivot's right
  const Vector2 uv = eyes->ComputeLookAtTargetUVs();
  EXPECT_NEAR(uv.x, -0.2f, 1e-6f);
  EXPECT_NEAR(uv.y, 0, 1e-6f);
  // The target is 5 units away and the angle still passes, so the range alone makes the answer
  // false.
  eyes->lookAtTargetRange = 4;
  EXPECT_FALSE(eyes->ShouldLookAtTarget());
}

// The clamp goes by the eye's side, but the override goes by its place in eyeMaterials. A lone
// right eye is the first entry, so it gets the mirrored bound of -0.05 and yet takes the left
// override; the right override of 0.7 must not show up.
TEST_F(EyeLookNewTest, SingleRightEyeUsesTheRightClampAndTakesTheLeftOverride) {
  auto data = std::make_unique<Corvel::EyeLookData>();
  data->uMin = -0.1f;
  data->uMax = 0.05f;
  EyeLookNew* eyes = MakeFace({body.get(), rightEye.get()});
  eyes->eyeLookData = data.get();
  eyes->mode = Mode::LookAtTarget;
  eyes->lookAtTargetPosition = {5, 0, 0};
  Step(30);
  ASSERT_EQ(eyes->eyeMaterials.size(), 1u);
  EXPECT_EQ(eyes->eyeMaterials[0].side, Side::Right);
  EXPECT_TRUE(Near4(Offsets(1), {-0.05f, 0, 1, 1}));

  eyes->mode = Mode::Override;
  eyes->overrideLeftEyeUVs = {0.3f, -0.2f};  // no clamping in override
  eyes->overrideRightEyeUVs = {0.7f, 0.7f};
  Step();
  EXPECT_TRUE(Near4(Offsets(1), {0.3f, -0.2f, 1, 1}));
}

// Relies on Animation being the default mode. The bones are added after the component, which works
// because they are looked up in the first frame. Their names vary in case and prefix on purpose.
TEST_F(EyeLookNewTest, AnimationModeFollowsTheHelperBones) {
  EyeLookNew* eyes = MakeFace();
  SceneObject* left = Node("rig:C_3_L_FaceLook", face, {0.01f, 0.002f, 0});
  T(left)->SetLocalScale({2, 1, 4});
  T(left)->SetLocalRotation(engine::Quaternion::Euler(0, 0, 10));
  Node("c_3_r_facelook", face, {-0.01f, 0, 0});
  SceneObject* center = Node("c_3_c_facelook", face, {0, 0.001f, 0});
  T(center)->SetLocalScale({0.5f, 1, 0.5f});
  Step();
  EXPECT_EQ(eyes->centerEyeHelper.Get(), T(center));
  // The left and centre helpers are combined. Positions add up: x is 0.01 + 0 and y is 0.002 +
  // 0.001, each times -15, with y negated. Scales multiply and are then inverted: 2 * 0.5 gives 1
  // / 1 = 1, and the z scale 4 * 0.5 gives 1 / 2 = 0.5 in w.
  EXPECT_TRUE(Near4(Offsets(1), {0.01f * -15, -(0.003f * -15), 1, 0.5f}));
  EXPECT_TRUE(Near4(renderer->SharedMaterials()[1]->GetVector(EyeLookNew::rotationProperty), {-10, 0, 0, 0}, 1e-3f));
  // The right helper has unit scale, so the centre's 0.5 alone doubles both scale values.
  EXPECT_TRUE(Near4(Offsets(2), {-0.01f * -15, -(0.001f * -15), 2, 2}));

  // Animation mode needs both eyes.
  EyeLookNew* oneEyed = MakeFace({rightEye.get()});
  Step();
  EXPECT_TRUE(Near4(oneEyed->eyeOffsets[0], {0, 0, 1, 1}));
}

TEST_F(EyeLookNewTest, MirrorSwitchChangesTheMaterialsOnlyOnAChange) {
  EyeLookNew* eyes = MakeFace();
  Step();
  const int mirror = engine::Shader::PropertyToID("_MirrorHighlight");
  eyes->SetMirrorHighlights(true);
  for (int slot : {1, 2}) {
    EXPECT_EQ(renderer->SharedMaterials()[slot]->GetInt(mirror), 1);
    EXPECT_TRUE(renderer->SharedMaterials()[slot]->IsKeywordEnabled("MIRROR_HIGHLIGHT"));
  }
  // Neither setting writes a 7, so it serves as a marker: it survives a repeated true and is
  // replaced by 0 once the value really changes.
  renderer->SharedMaterials()[1]->SetInt(mirror, 7);
  eyes->SetMirrorHighlights(true);
  EXPECT_EQ(renderer->SharedMaterials()[1]->GetInt(mirror), 7) << "the second call writes nothing";
  eyes->SetMirrorHighlights(false);
  EXPECT_EQ(renderer->SharedMaterials()[1]->GetInt(mirror), 0);
  EXPECT_FALSE(renderer->SharedMaterials()[2]->IsKeywordEnabled("MIRROR_HIGHLIGHT"));
  EXPECT_FALSE(eyes->MirrorHighlights());
}

TEST_F(EyeLookNewTest, DestroyingTheEyeLookDestroysItsMaterialCopies) {
  EyeLookNew* eyes = MakeFace();
  Step();
  // The Ref is kept from before the destroy because the list that held it goes away with the
  // component; it turns false once the material is gone. The check waits one frame, so a deferred
  // destroy passes too.
  engine::Ref<Material> copy = eyes->eyeMaterials[0].material;
  ASSERT_TRUE(copy);
  engine::DestroyImmediate(eyes);
  Step();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(engine::IsAlive(leftEye.get()));
  Step();  // the renderer keeps running with a dead copy in its slot
}

TEST_F(EyeLookNewTest, LookAtControllerDrivesTheEyesToTheTargetItself) {
  EyeLookNew* eyes = MakeFace();
  auto* look = face->AddComponent<Corvel::LookAtController>();
  look->LookAt(Vector3{5, 0, 0.01f}, 1);
  Step(30);
  EXPECT_EQ(eyes->mode, Mode::LookAtTarget);
  EXPECT_TRUE(Near(eyes->lookAtTargetPosition, {5, 0, 0.01f}));
  // No eyeLookData is set here, yet the almost sideways target ends at -0.1 and not near -0.2, so
  // a limit holds by default as well.
  EXPECT_NEAR(Offsets(1).x, -0.1f, 1e-4f);
  look->ClearLookTarget();
  Step(30);
  EXPECT_EQ(eyes->mode, Mode::Animation);
}

TEST_F(EyeLookNewTest, LookPivotSitsUnderTheHeadAtTheEyesCentre) {
  SceneObject* chara = Node("chara");
  SceneObject* head = Node("J_Head", chara, {0, 1.6f, 0});
  auto* skin = Node("body", chara)->AddComponent<engine::SkinnedMeshRenderer>();
  skin->SetBones({T(head)});
  // The eye objects themselves stay at the character's origin, so the centre has to come from the
  // renderers' bounds: x of 0.03 and -0.03 average to 0, while height 1.65 and depth 0.08 are
  // shared. The two names cover both spellings the search accepts here.
  for (auto [name, x] : {std::pair{"eye_L", 0.03f}, std::pair{"Pupil_R", -0.03f}}) {
    auto* mesh = Node(name, chara)->AddComponent<engine::MeshRenderer>();
    mesh->SetBounds(engine::Bounds({x, 1.65f, 0.08f}, {0.01f, 0.01f, 0.01f}));
  }
  auto* look = chara->AddComponent<Corvel::LookAtController>();
  ASSERT_TRUE(look->CreateLookPivot());
  engine::Transform* pivot = look->lookPivot.Get();
  EXPECT_EQ(pivot->Name(), "Look Pivot");
  EXPECT_EQ(pivot->Parent(), T(head));
  EXPECT_TRUE(Near(pivot->Position(), {0, 1.65f, 0.08f}));

  SceneObject* noHead = Node("noHead");
  EXPECT_FALSE(noHead->AddComponent<Corvel::LookAtController>()->CreateLookPivot());
}

}  // namespace
