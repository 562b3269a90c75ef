/*
 * Tests what bends a spring bone: AngleLimits, which keeps a bone's direction within an angle
 * range, and ForceVolume and WindVolume, which return a force for a given bone. The limit tests
 * pass plain vectors and need no scene. The volume tests create objects in one, and for wind they
 * mostly call Advance by hand, since the force depends on clocks that Advance moves on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/dynamics/AngleLimits.h"
#include "chara/dynamics/ForceVolume.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/WindVolume.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::AngleLimits;
using Corvel::ForceVolume;
using Corvel::SpringBone;
using Corvel::WindVolume;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr float kDeg = 3.14159265F / 180.0F;

// Builds a vector whose angle is measured from forward toward right. The up part is added on top,
// so the length is 1 only when upPart is 0.
Vector3 AtAngle(float degrees, float upPart) { return Vector3(std::sin(degrees * kDeg), upPart, std::cos(degrees * kDeg)); }

AngleLimits Limits(float min, float max, bool active = true) {
  AngleLimits limits;
  limits.active = active;
  limits.min = min;
  limits.max = max;
  return limits;
}

// The arguments after the three axes are the spring strength, here 0, and the time step. 45
// degrees is outside and becomes 30, reported by true, while the length factor 2 and the up part
// 0.5 survive.
TEST(AngleLimitsTest, ClampsToTheRangeKeepingLengthAndUpPart) {
  Vector3 v = AtAngle(45, 0.5F) * 2;
  EXPECT_TRUE(Limits(-30, 30).ConstrainVector(Vector3::right, Vector3::up, Vector3::forward, 0, 1.0F / 30, v));
  EXPECT_EQ(v, AtAngle(30, 0.5F) * 2);
}

TEST(AngleLimitsTest, AngularSpringPullsTowardsZeroInsideTheRange) {
  Vector3 v = AtAngle(20, 0);
  EXPECT_FALSE(Limits(-30, 30).ConstrainVector(Vector3::right, Vector3::up, Vector3::forward, 100, 1.0F / 30, v));
  // The pull is angle * strength * step squared: 20 * 100 / 900 is about 2.2, leaving 17.8
  // degrees. Nothing was clamped, so the call returns false.
  const float expected = 20 - 20 * 100.0F / 900.0F;
  EXPECT_NEAR(std::asin(v.x) / kDeg, expected, 1e-3F);
  EXPECT_NEAR(v.Magnitude(), 1, 1e-5F);
}

// The side part of this vector is 0, which counts as angle 0 and so as inside the range, although
// the vector points backwards. It comes back flipped to the front with its length kept.
TEST(AngleLimitsTest, VectorsBehindTheForwardAxisAreRebuiltInFront) {
  Vector3 v(0, 0, -1);
  EXPECT_FALSE(Limits(-10, 10).ConstrainVector(Vector3::right, Vector3::up, Vector3::forward, 0, 1.0F / 30, v));
  EXPECT_EQ(v, Vector3::forward);
}

// Such a vector has no part in the plane of side and forward, so it has no angle to limit; callers
// need some part there to get numbers back.
TEST(AngleLimitsTest, VectorAlongTheUpAxisIsNotANumber) {
  Vector3 v(0, 1, 0);
  Limits(-10, 10).ConstrainVector(Vector3::right, Vector3::up, Vector3::forward, 0, 1.0F / 30, v);
  EXPECT_TRUE(std::isnan(v.x));
}

TEST(AngleLimitsTest, LimitRatio) {
  struct Case {
    AngleLimits limits;
    float angle;
    bool backwards;
    float ratio;
  };
  // The ratios match the distance to the nearer limit divided by 90 degrees: at 15 within -30..30
  // that is 15 / 90 = 1/6, at the centre 30 / 90 = 1/3, and at or past a limit 0. A range as
  // narrow as 0.002 degrees counts like an inactive limit and gives 1.
  const Case cases[] = {
      {Limits(-30, 30), 0, false, 1.0F / 3},
      {Limits(-30, 30), 30, false, 0},
      {Limits(-30, 30), -45, false, 0},
      {Limits(-30, 30), 15, false, 1.0F / 6},
      {Limits(-30, 30), 10, true, 0},  // facing backwards adds 90 degrees
      {Limits(0, 0.002F), 0, false, 1},
      {Limits(-30, 30, false), 0, false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.limits.GetLimitRatio(Vector3::right, Vector3::up, c.backwards, AtAngle(c.angle, 0.3F)), c.ratio, 1e-4F)
        << c.angle;
  }
}

TEST(AngleLimitsTest, CopyToCopiesTheThreeSettings) {
  AngleLimits target;
  Limits(-5, 7).CopyTo(target);
  EXPECT_TRUE(target.active);
  EXPECT_EQ(target.min, -5);
  EXPECT_EQ(target.max, 7);
}

class ForceVolumesTest : public engine::testing::EngineTest {
 protected:
  SpringBone* Bone(const Vector3& position) {
    SceneObject* object = SceneObject::Create("bone");
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<SpringBone>();
  }
  WindVolume* Wind() { return SceneObject::Create("wind")->AddComponent<WindVolume>(); }
};

// Bones at unrelated positions get the same push; only the volume's rotation matters. A yaw of 90
// degrees turns forward from +z to +x.
TEST_F(ForceVolumesTest, ForceVolumePushesAlongItsForwardAxisEverywhere) {
  auto* volume = SceneObject::Create("force")->AddComponent<ForceVolume>();
  EXPECT_EQ(volume->GetForceOnBone(*Bone({0, 0, 0})), Vector3(0, 0, 0.01F));
  EXPECT_EQ(volume->GetForceOnBone(*Bone({5, -3, 100})), Vector3(0, 0, 0.01F));
  volume->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(volume->GetForceOnBone(*Bone({1, 1, 1})), Vector3(0.01F, 0, 0));
}

TEST_F(ForceVolumesTest, WindHasAFixedMagnitudeAndSwingsOnlyItsDirection) {
  WindVolume* wind = Wind();
  wind->weight = 1;
  SpringBone* bone = Bone({0.03F, 0.5F, 0.07F});
  bone->windInfluence = 0.5F;
  // Uneven steps sample different phases of the swing. An influence of 0.5 gives 50 at full
  // weight, so the volume's default strength is 100.
  for (float dt : {0.1F, 0.37F, 0.2F}) {
    wind->Advance(dt);
    EXPECT_NEAR(wind->GetForceOnBone(*bone).Magnitude(), 50, 1e-3F);
  }
  wind->amplitude = 0;
  wind->Advance(0.1F);
  EXPECT_EQ(wind->GetForceOnBone(*bone), Vector3(0, 0, 50));
}

// 1.4 + 0.2 = 1.6 passes the default period of 1.5 and leaves 0.1. A peak distance of 0 is raised
// to 0.0001 in the field itself, which keeps the division for positionalMultiplier finite.
TEST_F(ForceVolumesTest, WindClockWrapsByThePeriod) {
  WindVolume* wind = Wind();
  wind->weight = 1;
  wind->currentTime = 1.4F;
  wind->peakDistance = 0;
  wind->Advance(0.2F);
  EXPECT_NEAR(wind->currentTime, 0.1F, 1e-5F);
  EXPECT_NEAR(wind->timeFactor, 0.1F * WindVolume::PI2 / 1.5F, 1e-5F);
  EXPECT_EQ(wind->peakDistance, 0.0001F);
  EXPECT_NEAR(wind->positionalMultiplier, WindVolume::PI2 / 0.0001F, 1);
}

// The weight is 0 by default, so the first half needs no setup. A period of 0.001 is treated as no
// period at all.
TEST_F(ForceVolumesTest, WindWithoutWeightOrPeriodBlowsNothingAndStopsItsClock) {
  WindVolume* wind = Wind();
  SpringBone* bone = Bone({0, 0, 0});
  wind->Advance(0.5F);
  EXPECT_EQ(wind->currentTime, 0);
  EXPECT_EQ(wind->GetForceOnBone(*bone), Vector3::zero);
  wind->weight = 1;
  wind->period = 0.001F;
  wind->Advance(0.5F);
  EXPECT_EQ(wind->currentTime, 0);
  EXPECT_EQ(wind->GetForceOnBone(*bone), Vector3::zero);
}

TEST_F(ForceVolumesTest, WindAdvancesWithTheFrame) {
  WindVolume* wind = Wind();
  wind->weight = 1;
  Step(3, 0.1F);
  EXPECT_NEAR(wind->currentTime, 0.3F, 1e-5F);
}

TEST(WindPeriodTest, WrappingEndsForAnyStepOrPeriod) {
  EXPECT_NEAR(WindVolume::AddPeriodically(1.4F, 0.2F, 1.5F), 0.1F, 1e-5F);
  EXPECT_EQ(WindVolume::AddPeriodically(1, 1, 0), 2);  // no period: no wrap, and no endless loop
  EXPECT_EQ(WindVolume::AddPeriodically(1, 1, -0.0F), 2);
  // Subtracting 1.5 from 1e30 does not change the float, so wrapping by repeated subtraction would
  // not end here.
  const float huge = WindVolume::AddPeriodically(0, 1e30F, 1.5F);
  EXPECT_GE(huge, 0);
  EXPECT_LT(huge, 1.5F);
  EXPECT_NEAR(WindVolume::AddPeriodically(1, 1, -1.5F), 0.5F, 1e-5F);  // judged by its magnitude
}

// Both winds share the first 0.3 seconds, then one period changes its sign. The time wraps by the
// magnitude and stays equal; the sign only mirrors the angle, which keeps x and flips y.
TEST_F(ForceVolumesTest, NegativeSpinPeriodSpinsTheOtherWay) {
  WindVolume* forward = Wind();
  WindVolume* backward = Wind();
  for (WindVolume* wind : {forward, backward}) {
    wind->weight = 1;
    wind->Advance(0.3F);
  }
  backward->spinPeriod = -1.5F;
  forward->Advance(2.0F);
  backward->Advance(2.0F);
  EXPECT_NEAR(backward->spinTime, forward->spinTime, 1e-5F);
  EXPECT_LT(backward->spinTime, 1.5F);
  EXPECT_NEAR(backward->offsetVector.x, forward->offsetVector.x, 1e-5F);
  EXPECT_NEAR(backward->offsetVector.y, -forward->offsetVector.y, 1e-5F);
}

}  // namespace
