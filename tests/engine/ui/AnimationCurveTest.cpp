/*
 * Checks how a curve turns its keys into values: cubic Hermite segments between neighbouring keys,
 * wrap modes outside them, and a key list that stays sorted by time. The last test reads a curve
 * from JSON, writes it back, and expects a type error for wrap modes that are no fitting integer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurveTest, HermiteSegmentsThroughTheKeys) {
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5F), 0.5F);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25F), 0.15625F);  // 3t^2 - 2t^3
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(2), 15);
  EXPECT_FLOAT_EQ(line.Evaluate(2.5F), 17.5F);
  AnimationCurve tangents({Keyframe(0, 0, 0, 2), Keyframe(1, 0, 2, 0)});
  EXPECT_FLOAT_EQ(tangents.Evaluate(0.5F), 0);  // h10*2 + h11*2 = 0.25 - 0.25
  // At t = 0.25, h10 is 0.140625 and h11 is -0.046875; their sum times 2 is 0.1875.
  EXPECT_FLOAT_EQ(tangents.Evaluate(0.25F), 0.1875F);
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheValue) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
  EXPECT_EQ(step.Evaluate(0.99F), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_EQ(c.Evaluate(-1), 0);
  EXPECT_EQ(c.Evaluate(5), 4);
  c.SetPostWrapMode(WrapMode::Loop);
  // The keys span 2 and the line rises 2 per unit, so 2.5 loops to 0.5 and gives 1.
  EXPECT_FLOAT_EQ(c.Evaluate(2.5F), 1);
  c.SetPostWrapMode(WrapMode::PingPong);
  // The second pass runs backwards, so 2.5 maps to 1.5; the third runs forwards, so 4.5 maps to
  // 0.5.
  EXPECT_FLOAT_EQ(c.Evaluate(2.5F), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(4.5F), 1);
  c.SetPreWrapMode(WrapMode::Loop);
  // Before the keys, -0.5 loops to 1.5.
  EXPECT_FLOAT_EQ(c.Evaluate(-0.5F), 3);
}

TEST(AnimationCurveTest, KeysStaySortedAndUniqueInTime) {
  AnimationCurve c;
  EXPECT_EQ(c.Evaluate(3), 0);
  EXPECT_EQ(c.AddKey(2, 20), 0);
  // The result is the index after sorting, and time 1 goes ahead of time 2.
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(2, 99), -1);
  EXPECT_EQ(c.Length(), 2);
  // Time 3 is behind the key at time 2, so the moved key ends at index 1.
  EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 1);
  EXPECT_EQ(c[1].value, 30);
  EXPECT_EQ(c.Keys().back().time, 3);
  c.RemoveKey(0);
  EXPECT_EQ(c.Evaluate(-10), 30);  // one key: its value everywhere
}

TEST(AnimationCurveTest, ReadsItsJsonForm) {
  // The keys come out of order and in both accepted forms, a pair and an object.
  auto j = nlohmann::json::parse(R"({"keys": [[1, 2], {"time": 0, "value": 0, "outTangent": 2}], "postWrapMode": 2})");
  AnimationCurve c = j.get<AnimationCurve>();
  ASSERT_EQ(c.Length(), 2);
  EXPECT_EQ(c[0].time, 0);
  EXPECT_EQ(c[0].outTangent, 2);
  EXPECT_EQ(c.PostWrapMode(), WrapMode::Loop);
  nlohmann::json back = c;
  EXPECT_EQ(back["keys"][1]["value"], 2);
  // A wrap mode no integer holds is a JSON error, not a cast beyond the range.
  for (const char* text : {R"({"preWrapMode": 1e300})", R"({"postWrapMode": -3e9})", R"({"postWrapMode": "2"})"})
    EXPECT_THROW(nlohmann::json::parse(text).get<AnimationCurve>(), nlohmann::json::type_error) << text;
}

}  // namespace
