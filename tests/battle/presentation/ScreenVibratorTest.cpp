// Screen shakes: the procedural triangle wave between two opposite offsets, authored curves, the
// time sources, and the seam the screen effects reach it through.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/flow/BattleTime.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/ScreenEffect.h"
#include "battle/presentation/ScreenVibrator.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "tests/battle/presentation/PresentationFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace Battle::testing {
namespace {

using Presentation::ScreenVibrator;

// Checks how a shake moves an object over time. A test starts a shake with Vibrate, steps frames
// and reads the object's local position, which the vibrator writes. Procedural shakes swing along
// a line turned by the camera, while authored ones follow curves. The tests mostly feed a fixed
// time step, so positions can be worked out by hand; one compares the battle clock with the engine
// clock, and the last compares whole runs with a stored file.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

VibrationArgs Args(int direction, float duration, float repeat, float strength) {
  VibrationArgs args;
  args.direction = direction;
  args.duration = duration;
  args.repeat = repeat;
  // Sets the lower and upper strength to the same value, so no random number is needed and the
  // offsets are exact.
  args.SetStrength(strength);
  return args;
}

// A fixed step the tests control, in place of a clock.
struct FixedStep {
  float seconds = 0.1f;
  TimeHandler handler() {
    // The handler keeps a pointer to this object and reads `seconds` on each call, so the object
    // must outlive the shake, and a later change of the step takes effect.
    return [this] { return seconds; };
  }
};

class ScreenVibratorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    // The camera sits on an object of its own, so turning it changes the shake's direction without
    // turning the shaken object.
    lens = engine::SceneObject::Create("lens")->AddComponent<engine::Camera>();
    parent = engine::SceneObject::Create("parent")->GetTransform();
    vibrator = parent->GetSceneObject()->AddComponent<ScreenVibrator>();
  }
  engine::Vector3 Offset() const { return parent->LocalPosition(); }

  engine::Camera* lens = nullptr;
  engine::Transform* parent = nullptr;
  ScreenVibrator* vibrator = nullptr;
  FixedStep step;
};

TEST(ScreenVibrationWaveTest, TheTriangleStartsAtHalfAndPeaksAtThreeQuarters) {
  struct Case {
    float t, value;
  };
  // Times past 1 repeat the first cycle: 1.25 gives the same value as 0.25.
  for (const Case& c : {Case{0.0f, 0.5f}, Case{0.25f, 0.0f}, Case{0.5f, 0.5f}, Case{0.75f, 1.0f}, Case{1.0f, 0.5f},
                        Case{1.25f, 0.0f}, Case{0.125f, 0.25f}})
    EXPECT_NEAR(ScreenVibrator::Triangle(c.t, 1.0f), c.value, 1e-5f) << c.t;
  // The second argument is the period: 1.5 of 2 is three quarters of a cycle, the peak.
  EXPECT_NEAR(ScreenVibrator::Triangle(1.5f, 2.0f), 1.0f, 1e-5f);
}

TEST_F(ScreenVibratorTest, AProceduralShakeSwingsBetweenOppositeOffsetsAndEndsAtTheOrigin) {
  // One cycle over 0.4 s of strength 2 sideways: at 0.1 s the wave is at 0 (full `from`), at
  // 0.3 s at 1 (full `to`).
  vibrator->Vibrate(Args(0, 0.4f, 1.0f, 2.0f), step.handler(), lens);
  ExpectNear(vibrator->from(), {2, 0, 0});
  ExpectNear(vibrator->to(), {-2, 0, 0});
  Step();
  ExpectNear(Offset(), {2, 0, 0});
  Step();
  // Halfway through, the wave is at 0.5, the midpoint of two opposite offsets, which is zero.
  ExpectNear(Offset(), {0, 0, 0});
  Step();
  ExpectNear(Offset(), {-2, 0, 0});
  EXPECT_TRUE(vibrator->IsPlaying());
  Step();
  // The elapsed time has reached 0.4 s, so the offset is cleared and the shake ends in this same
  // frame.
  ExpectNear(Offset(), {0, 0, 0});
  EXPECT_FALSE(vibrator->IsPlaying());
  // Idle, it leaves the object alone.
  parent->SetLocalPosition({1, 1, 1});
  Step();
  EXPECT_EQ(Offset(), engine::Vector3(1, 1, 1));
}

TEST_F(ScreenVibratorTest, TheDirectionTurnsInEighthsAndTheCameraOrientsTheOffset) {
  // A diagonal splits strength 2 equally over two axes, about 1.414 on each, so the offset's
  // length stays 2.
  const float d = 2.0f / std::sqrt(2.0f);
  struct Case {
    int direction;
    engine::Vector3 from;
  };
  for (const Case& c : {Case{0, {2, 0, 0}}, Case{1, {d, d, 0}}, Case{2, {0, 2, 0}}, Case{4, {-2, 0, 0}}}) {
    vibrator->Vibrate(Args(c.direction, 1.0f, 1.0f, 2.0f), step.handler(), lens);
    ExpectNear(vibrator->from(), c.from);
  }
  // A yaw of 90 degrees turns the camera's right from +X to -Z, so the first peak of strength 2
  // lands at z = -2.
  lens->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  vibrator->Vibrate(Args(0, 0.4f, 1.0f, 2.0f), step.handler(), lens);
  Step();
  ExpectNear(Offset(), {0, 0, -2});  // the camera's right
}

TEST_F(ScreenVibratorTest, ARepeatBelowHalfActsAsHalfACycle) {
  // Half a cycle over 0.4 s: the period is 0.8 s, so at 0.2 s the wave is at 0.
  for (float repeat : {0.0f, 0.25f, 0.5f}) {
    vibrator->Vibrate(Args(0, 0.4f, repeat, 1.0f), step.handler(), lens);
    Step(2);
    ExpectNear(Offset(), {1, 0, 0});
  }
}

TEST_F(ScreenVibratorTest, EqualStrengthsDrawNothingAndUnequalOnesDrawOncePerShake) {
  engine::Random::InitState(7);
  const uint32_t expected = engine::Random::NextUInt();
  // Seeding again rewinds the generator. If the shake drew a number, the next one would differ
  // from `expected`.
  engine::Random::InitState(7);
  vibrator->Vibrate(Args(0, 1.0f, 1.0f, 0.5f), step.handler(), lens);
  EXPECT_EQ(engine::Random::NextUInt(), expected);

  VibrationArgs ranged = Args(0, 1.0f, 1.0f, 0.0f);
  ranged.strengthMin = 1.0f;
  ranged.strengthMax = 3.0f;
  vibrator->Vibrate(ranged, step.handler(), lens);
  const float s = vibrator->from().x;
  EXPECT_GE(s, 1.0f);
  EXPECT_LE(s, 3.0f);
  // Both ends come from one drawn strength; a draw for each end would make the swing lopsided.
  EXPECT_FLOAT_EQ(vibrator->to().x, -s);
}

TEST_F(ScreenVibratorTest, AZeroDurationWritesOneZeroOffsetAndStops) {
  // Starting away from the origin shows that the single frame really writes zero. The shake counts
  // as playing until that frame has run.
  parent->SetLocalPosition({5, 5, 5});
  vibrator->Vibrate(Args(0, 0.0f, 1.0f, 1.0f), step.handler(), lens);
  EXPECT_TRUE(vibrator->IsPlaying());
  Step();
  EXPECT_EQ(Offset(), engine::Vector3::zero);
  EXPECT_FALSE(vibrator->IsPlaying());
}

TEST_F(ScreenVibratorTest, AuthoredCurvesShakeUnrotatedAndNeedKeys) {
  lens->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  ScreenVibrationInfo none;
  vibrator->Vibrate(none, step.handler(), lens);
  // Without keys there is nothing to play, so the call leaves the vibrator idle with duration 0.
  EXPECT_FALSE(vibrator->IsPlaying());
  EXPECT_EQ(vibrator->duration(), 0.0f);

  ScreenVibrationInfo vertical;
  // The line rises 0.6 over 0.3 s, so each step of 0.1 s adds 0.2.
  vertical.animCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.3f, 0.6f);
  vibrator->Vibrate(vertical, step.handler(), lens);
  EXPECT_FLOAT_EQ(vibrator->duration(), 0.3f);
  Step();
  ExpectNear(Offset(), {0, 0.2f, 0});
  Step();
  ExpectNear(Offset(), {0, 0.4f, 0});
  Step();
  EXPECT_EQ(Offset(), engine::Vector3::zero);  // the last key's time is past: back at the origin
  EXPECT_FALSE(vibrator->IsPlaying());

  // The longer curve sets the duration; the shorter one is 0 after its last key.
  ScreenVibrationInfo both;
  both.animCurveX = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.1f, 1.0f);
  both.animCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.4f, 0.4f);
  vibrator->Vibrate(both, step.handler(), lens);
  EXPECT_FLOAT_EQ(vibrator->duration(), 0.4f);
  Step(2);
  // At 0.2 s the X curve is past its last key at 0.1 s. If it held its last value, X would still
  // be 1.
  ExpectNear(Offset(), {0, 0.2f, 0});
}

TEST_F(ScreenVibratorTest, ScreenEffectShakesFollowTheBattleSpeedAndTheDefaultTheEngineClock) {
  auto* presentation = engine::SceneObject::Create("presentation")->AddComponent<Presentation::BattlePresentation>();
  // The ScreenEffect calls below go through this interface, so the test stops here if nothing
  // provides it.
  ASSERT_NE(IScreenVibrator::Get(), nullptr);
  auto* shaken = engine::SceneObject::Create("shaken")->GetTransform();
  BattleTime::SetBattleSpeed(2.0f);
  Step();  // a speed change takes effect at the end of the frame
  ASSERT_FLOAT_EQ(BattleTime::battleSpeed(), 2.0f);
  ScreenEffect::VibrateVertical(shaken, 10.0f, 1.0f, 1.0f);
  auto* added = shaken->GetSceneObject()->GetComponent<ScreenVibrator>();
  ASSERT_NE(added, nullptr);
  ScreenEffect::VibrateVertical(shaken, 10.0f, 1.0f, 1.0f);
  // The second call finds the component that the first one added and uses it again, so repeated
  // shakes do not pile up vibrators on one object.
  EXPECT_EQ(shaken->GetSceneObject()->GetComponents<ScreenVibrator>().size(), 1u);
  Step(3);
  // Three frames count double at battle speed 2. The 10 s duration keeps the shake running through
  // the check.
  EXPECT_NEAR(added->elapsedTime(), 3 * kFrame * 2.0f, 1e-5f);
  EXPECT_NEAR(added->from().y, 1.0f, 1e-5f);

  // Without a time handler the shake runs on the engine clock, so the battle speed, still 2 here,
  // does not change it.
  vibrator->Vibrate(Args(0, 10.0f, 1.0f, 1.0f), lens);
  Step(3);
  EXPECT_NEAR(vibrator->elapsedTime(), 3 * kFrame, 1e-5f);
  (void)presentation;
}

TEST_F(ScreenVibratorTest, ShakeSamplesFrameByFrame) {
  step.seconds = 1.0f / 30.0f;
  // Pitch and yaw together spread the camera's axes over X, Y and Z, so an error in the rotation
  // shows in the samples.
  lens->GetTransform()->SetRotation(engine::Quaternion::Euler(10, 30, 0));
  std::string samples;
  auto record = [&](const char* name) {
    samples += std::string("# ") + name + "\n";
    // The longest shake is 0.6 s, about 18 frames at a thirtieth of a second, so playback ends the
    // loop; the limit of 40 stops a shake that would not end.
    for (int frame = 0; frame < 40 && vibrator->IsPlaying(); ++frame) {
      Step();
      const engine::Vector3 o = Offset() + engine::Vector3(0.0f, 0.0f, 0.0f);  // no negative zeros
      char buffer[96];
      // The layout and the decimals are part of the stored file, so changing either one makes the
      // comparison fail.
      std::snprintf(buffer, sizeof buffer, "%2d %.3f (%.4f, %.4f, %.4f)\n", frame, vibrator->elapsedTime(), o.x, o.y, o.z);
      samples += buffer;
    }
  };
  struct Procedural {
    const char* name;
    VibrationArgs args;
  };
  for (const Procedural& p : {Procedural{"sideways 0.4 s, 2 cycles, 0.3", Args(0, 0.4f, 2.0f, 0.3f)},
                              Procedural{"diagonal 0.5 s, 3 cycles, 0.2", Args(1, 0.5f, 3.0f, 0.2f)},
                              Procedural{"vertical 0.6 s, half a cycle, 0.5", Args(2, 0.6f, 0.0f, 0.5f)}}) {
    vibrator->Vibrate(p.args, step.handler(), lens);
    record(p.name);
  }
  ScreenVibrationInfo authored;
  authored.animCurveX = engine::AnimationCurve::EaseInOut(0.0f, 0.2f, 0.3f, -0.1f);
  // Y runs on to 0.5 s after X ends at 0.3 s, so the samples also cover a stretch where one curve
  // has run out.
  authored.animCurveY = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 0.25f);
  vibrator->Vibrate(authored, step.handler(), lens);
  record("authored: x ease 0.3 s, y linear 0.5 s");
  engine::testing::ExpectGoldenFile(samples, (PresentationData() / "shake_samples.golden.txt").string());
}

}  // namespace
}  // namespace Battle::testing
