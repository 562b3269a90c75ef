// The weapon-trail stand-in: a smooth stop fades on the scaled clock and is recorded; emitting
// again ends the fade.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "platform/rendering/WeaponTrail.h"
#include "tests/support/EngineTest.h"

namespace {

class WeaponTrailTest : public engine::testing::EngineTest {};

TEST_F(WeaponTrailTest, ASmoothStopFadesOverItsTimeOnTheScaledClockAndIsRecorded) {
  auto* trail = engine::SceneObject::Create("Afterimage_color")->AddComponent<platform::WeaponTrail>();
  EXPECT_TRUE(trail->Emit());
  EXPECT_FLOAT_EQ(trail->Opacity(), 1.0f);
  trail->SetColor(engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(trail->Color(), engine::Color(1, 0.5f, 0, 1));

  engine::Time::SetTimeScale(0.5f);
  trail->StopSmoothly(1.0f);
  EXPECT_FALSE(trail->Emit());
  Step(30, 1.0f / 30);  // half a scaled second
  EXPECT_NEAR(trail->Opacity(), 0.5f, 1e-3f);
  Step(40, 1.0f / 30);
  EXPECT_FLOAT_EQ(trail->Opacity(), 0.0f);

  trail->SetEmit(true);
  EXPECT_FLOAT_EQ(trail->Opacity(), 1.0f);
  trail->StopSmoothly(0.0f);
  EXPECT_FLOAT_EQ(trail->Opacity(), 0.0f) << "no fade time: gone at once";
  EXPECT_EQ(trail->smoothStops(), (std::vector<float>{1.0f, 0.0f}));
}

}  // namespace
