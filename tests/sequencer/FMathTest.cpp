#include "sequencer/FMath.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tests/support/AllocationProbe.h"
#include "tests/support/GoldenFile.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using sequencer::FMath;
using sequencer::FTWEENTYPE;

std::string Shortest(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "?";
}

TEST(FMathTest, TheTableLookupRefusesEveryTypeOutsideItsEighteenEntries) {
  for (int bad : {-1, 18, 1000, INT32_MIN}) {
    SCOPED_TRACE(bad);
    const auto type = static_cast<FTWEENTYPE>(bad);
    EXPECT_THROW(FMath::Tween(type, 0, 1, 0.5F), std::out_of_range);
    EXPECT_THROW(FMath::TweenVec3(type, Vector3::zero, Vector3::one, 0.5F), std::out_of_range);
    EXPECT_THROW(FMath::TweenColor(type, Color::black, Color::white, 0.5F), std::out_of_range);
    EXPECT_THROW(FMath::TweenQuat(type, engine::Quaternion::identity, engine::Quaternion::identity, 0.5F),
                 std::out_of_range);
  }
  EXPECT_NO_THROW(FMath::Tween(FTWEENTYPE::EASEINOUTBACK, 0, 1, 0.5F));
}

TEST(FMathTest, OnlyTheLinearEasingClamps) {
  EXPECT_EQ(FMath::Tween(FTWEENTYPE::LINEAR, 0, 10, 1.5F), 10.0F);
  EXPECT_EQ(FMath::Tween(FTWEENTYPE::LINEAR, 0, 10, -0.5F), 0.0F);
  EXPECT_EQ(FMath::Tween(FTWEENTYPE::EASEIN_QUAD, 0, 10, 1.5F), 22.5F);
  EXPECT_EQ(FMath::Lerp(2, 4, 0.25F), 2.5F);
}

TEST(FMathTest, EveryTabledEasingRunsFromStartToEndAndInOutFormsHalveAtTheMiddle) {
  for (int type = 0; type < FMath::kTweenTypeCount; ++type) {
    SCOPED_TRACE(type);
    const auto tween = static_cast<FTWEENTYPE>(type);
    EXPECT_NEAR(FMath::Tween(tween, 2, 6, 0), 2.0F, 1e-6F);
    EXPECT_NEAR(FMath::Tween(tween, 2, 6, 1), 6.0F, 1e-6F);
  }
  for (FTWEENTYPE tween : {FTWEENTYPE::EASEINOUT_QUAD, FTWEENTYPE::EASEINOUT_QUBIC, FTWEENTYPE::EASEINOUT_QUARTIC,
                           FTWEENTYPE::EASEINOUT_QUINTIC, FTWEENTYPE::EASEINOUTBACK}) {
    SCOPED_TRACE(static_cast<int>(tween));
    EXPECT_NEAR(FMath::Tween(tween, 2, 6, 0.5F), 4.0F, 1e-6F);
  }
  // t = 0.5 takes the second branch: -(c/2)((0)(0 - 2) - 1) + from.
  EXPECT_EQ(FMath::EaseInOutQuad(0, 10, 0.5F), 5.0F);
  EXPECT_EQ(FMath::EaseInOutQuad(0, 10, 0.25F), 1.25F);
  EXPECT_EQ(FMath::EaseInOutQuad(0, 10, 0.75F), 8.75F);
}

TEST(FMathTest, HandWorkedValuesOfTheFormulas) {
  struct Case {
    const char* name;
    float value;
    float expected;
  };
  const Case cases[] = {
      {"EaseOutQuad", FMath::EaseOutQuad(0, 10, 0.5F), 7.5F},
      {"EaseInQubic", FMath::EaseInQubic(0, 8, 0.5F), 1.0F},
      {"EaseOutQubic", FMath::EaseOutQubic(0, 8, 0.5F), 7.0F},
      {"EaseInQuartic", FMath::EaseInQuartic(0, 16, 0.5F), 1.0F},
      {"EaseOutQuartic", FMath::EaseOutQuartic(0, 16, 0.5F), 15.0F},
      {"EaseInQuintic", FMath::EaseInQuintic(0, 32, 0.5F), 1.0F},
      {"EaseOutQuintic", FMath::EaseOutQuintic(0, 32, 0.5F), 31.0F},
      {"EaseInOutQubic", FMath::EaseInOutQubic(0, 16, 0.25F), 1.0F},
      {"EaseInOutQuartic", FMath::EaseInOutQuartic(0, 16, 0.75F), 15.5F},
      {"EaseInOutQuintic", FMath::EaseInOutQuintic(0, 32, 0.25F), 0.5F},
      {"SinOut", FMath::SinOut(0, 2, 1.0F / 3.0F), 1.0F},
      {"SinPingPong end", FMath::SinPingPong(2, 4, 1), 2.0F},
      {"SinPingPong middle", FMath::SinPingPong(2, 4, 0.5F), 4.0F},
      {"EaseOutBounce takes a change", FMath::EaseOutBounce(5, 10, 1), 15.0F},
      {"EaseOutBounce first arc", FMath::EaseOutBounce(0, 1, 0.2F), 7.5625F * 0.2F * 0.2F},
      {"EaseInBounce", FMath::EaseInBounce(5, 10, 1), 15.0F},
      {"EaseInBounce start", FMath::EaseInBounce(5, 10, 0), 5.0F},
      {"EaseInOutBounce middle", FMath::EaseInOutBounce(5, 10, 0.5F), 10.0F},
      {"EaseInOutBounce end", FMath::EaseInOutBounce(5, 10, 1), 15.0F},
      {"EaseInBack with no overshoot", FMath::EaseInBack(0, 8, 0.5F, 0), 1.0F},
      {"EaseOutBack with no overshoot", FMath::EaseOutBack(0, 8, 0.5F, 0), 7.0F},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-5F) << c.name;
}

TEST(FMathTest, SineInScalesEachComponentByOneLessTheCosineOfItsAngle) {
  const Vector3 v = FMath::TweenVec3(FTWEENTYPE::SININ, Vector3::zero, Vector3(2, 4, 6), 0.5F);
  const float k = 1.0F - std::cos(3.14159265F / 4);  // 0.2929
  EXPECT_NEAR(v.x, 2 * k, 1e-5F);
  EXPECT_NEAR(v.y, 4 * k, 1e-5F);
  EXPECT_NEAR(v.z, 6 * k, 1e-5F);
}

TEST(FMathTest, TheBackEasingsOvershootWhereTheyShould) {
  float peak = 0;
  float peakAt = 0;
  float firstAbove = -1;
  float lastBelowZero = -1;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000;
    const float out = FMath::EaseOutBack(0, 1, t);
    if (out > 1 && firstAbove < 0) firstAbove = t;
    if (out > peak) {
      peak = out;
      peakAt = t;
    }
    if (FMath::EaseInBack(0, 1, t) < 0) lastBelowZero = t;
  }
  EXPECT_NEAR(firstAbove, 0.37F, 0.01F);
  EXPECT_NEAR(peak, 1.1F, 0.005F);
  EXPECT_NEAR(peakAt, 0.58F, 0.01F);
  EXPECT_EQ(FMath::EaseOutBack(0, 1, 1), 1.0F);
  EXPECT_NEAR(lastBelowZero, 0.63F, 0.01F);
  // The built-in overshoots: 1.70158 and, for the in-out form, 1.70158 x 1.525.
  EXPECT_EQ(FMath::EaseInBack(0, 1, 0.5F), FMath::EaseInBack(0, 1, 0.5F, 1.70158F));
  EXPECT_EQ(1.70158F * 1.525F, 2.5949094F);
  EXPECT_EQ(FMath::EaseInOutBack(0, 1, 0.25F), FMath::EaseInOutBack(0, 1, 0.25F, 1.70158F));
}

TEST(FMathTest, VectorColourAndQuaternionTweensEaseEachComponentAlike) {
  const Vector3 v = FMath::TweenVec3(FTWEENTYPE::EASEIN_QUAD, Vector3(0, 10, -4), Vector3(4, 20, 4), 0.5F);
  EXPECT_EQ(v, Vector3(1, 12.5F, -2));
  const Color c = FMath::TweenColor(FTWEENTYPE::EASEOUT_QUAD, Color(0, 0, 0, 0), Color(1, 0.5F, 0, 1), 0.5F);
  EXPECT_FLOAT_EQ(c.r, 0.75F);
  EXPECT_FLOAT_EQ(c.g, 0.375F);
  EXPECT_FLOAT_EQ(c.a, 0.75F);
  // Not normalised.
  const engine::Quaternion q =
      FMath::TweenQuat(FTWEENTYPE::LINEAR, engine::Quaternion(0, 0, 0, 1), engine::Quaternion(1, 0, 0, 0), 0.5F);
  EXPECT_FLOAT_EQ(q.x, 0.5F);
  EXPECT_FLOAT_EQ(q.w, 0.5F);
}

TEST(FMathTest, BezierCurves) {
  const Vector2 from2(0, 0), to2(4, 0), ctrl2(2, 4);
  EXPECT_EQ(FMath::Bezier(from2, to2, ctrl2, 1), to2);
  EXPECT_EQ(FMath::Bezier(from2, to2, ctrl2, 0.5F), Vector2(2, 2));
  const Vector3 from(1, 0, 0), to(5, 0, 4), ctrl(3, 8, 2);
  EXPECT_EQ(FMath::Bezier(from, to, ctrl, 0.5F), 0.25F * from + 0.5F * ctrl + 0.25F * to);
  // Cubic: the end point comes before the handles.
  const Vector3 c1(0, 3, 0), c2(3, 3, 0);
  EXPECT_EQ(FMath::Bezier(Vector3::zero, Vector3(3, 0, 0), c1, c2, 0), Vector3::zero);
  EXPECT_EQ(FMath::Bezier(Vector3::zero, Vector3(3, 0, 0), c1, c2, 1), Vector3(3, 0, 0));
  EXPECT_EQ(FMath::Bezier(Vector3::zero, Vector3(3, 0, 0), c1, c2, 0.5F), Vector3(1.5F, 2.25F, 0));
}

TEST(FMathTest, CatmullRomPassesThroughItsPointsInCurveOrder) {
  const Vector3 p0(0, 0, 0), p1(1, 2, 0), p2(3, 2, 1), p3(4, 0, 1);
  // The argument list gives the first, the last, then the inner two.
  EXPECT_EQ(FMath::CatmullRom(p0, p3, p1, p2, 0), p0);
  EXPECT_EQ(FMath::CatmullRom(p0, p3, p1, p2, 1.0F / 3.0F), p1);
  EXPECT_EQ(FMath::CatmullRom(p0, p3, p1, p2, 2.0F / 3.0F), p2);
  EXPECT_EQ(FMath::CatmullRom(p0, p3, p1, p2, 1), p3);
  EXPECT_EQ(FMath::CatmullRom(p0, p1, p2, 0), p0);
  EXPECT_EQ(FMath::CatmullRom(p0, p1, p2, 0.5F), p1);
  EXPECT_EQ(FMath::CatmullRom(p0, p1, p2, 1), p2);
  // Past the end it extrapolates the last section instead of reading past the nodes.
  EXPECT_NO_THROW(FMath::CatmullRom(p0, p3, p1, p2, 5));
}

TEST(FMathTest, AClosedCatmullRomCurveLeavesAndReturnsAlongOneTangent) {
  const Vector3 a(0, 0, 0), b(2, 2, 0), c(4, 0, 0);
  const float h = 0.001F;
  const Vector3 leaving = (FMath::CatmullRom(a, a, b, c, h) - a) / h;
  const Vector3 arriving = (a - FMath::CatmullRom(a, a, b, c, 1 - h)) / h;
  // Both ends share the tangent of the neighbours b and c: three sections of (b - c) / 2 each.
  const Vector3 tangent = 1.5F * (b - c);
  for (const Vector3& end : {leaving, arriving}) {
    EXPECT_NEAR(end.x, tangent.x, 0.2F);
    EXPECT_NEAR(end.y, tangent.y, 0.2F);
  }
}

TEST(FMathTest, ANegativeCurveParameterFailsInsteadOfReadingBeforeTheNodes) {
  const Vector3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 0, 0), p3(3, 0, 0);
  EXPECT_THROW(FMath::CatmullRom(p0, p3, p1, p2, -0.1F), std::out_of_range);
  EXPECT_THROW(FMath::CatmullRom(p0, p1, p2, -1), std::out_of_range);
  EXPECT_THROW(FMath::CatmullRom(p0, p1, p2, std::nanf("")), std::out_of_range);
}

TEST(FMathTest, HueToColourBySector) {
  struct Case {
    float h, s, v;
    Color expected;
  };
  const Case cases[] = {
      {0.25F, 1, 1, Color(0.5F, 1, 0, 1)}, {1.25F, 1, 1, Color(0.5F, 1, 0, 1)}, {-0.75F, 1, 1, Color(0.5F, 1, 0, 1)},
      {0, 1, 1, Color(1, 0, 0, 1)},        {0.5F, 1, 1, Color(0, 1, 1, 1)},    {0.75F, 1, 0.5F, Color(0.25F, 0, 0.5F, 1)},
      {0.3F, 0, 0.8F, Color(0.8F, 0.8F, 0.8F, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    const Color got = FMath::HSVtoRGB(c.h, c.s, c.v);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6F);
    EXPECT_NEAR(got.g, c.expected.g, 1e-6F);
    EXPECT_NEAR(got.b, c.expected.b, 1e-6F);
    EXPECT_EQ(got.a, 1.0F);
  }
}

TEST(FMathTest, EvaluationsAllocateNothing) {
  if (!engine::testing::AllocationProbe::Available()) GTEST_SKIP() << "needs the sanitizer allocator";
  float sink = 0;
  engine::testing::AllocationProbe probe;
  for (int type = 0; type < FMath::kTweenTypeCount; ++type) {
    const auto tween = static_cast<FTWEENTYPE>(type);
    sink += FMath::TweenVec3(tween, Vector3::zero, Vector3::one, 0.3F).x;
    sink += FMath::TweenColor(tween, Color::black, Color::white, 0.3F).a;
  }
  sink += FMath::CatmullRom(Vector3::zero, Vector3::one, Vector3::up, 0.4F).y;
  EXPECT_EQ(probe.Allocated(), 0U);
  EXPECT_NE(sink, 0.0F);
}

// Every easing, tabled or not, sampled from before 0 to after 1, to the last bit: the battle's
// numbers, bullets and gauges move by these values.
TEST(FMathTest, SamplesOfEveryEasingMatchTheGoldenTable) {
  const float samples[] = {-0.25F, 0.0F, 0.1F, 0.2F, 0.25F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.75F, 0.8F, 0.9F, 1.0F, 1.25F};
  std::string table;
  const auto row = [&](const std::string& name, auto&& ease) {
    table += name;
    for (float t : samples) table += " " + Shortest(ease(t));
    table += "\n";
  };
  table += "# easing(from 2, to 5) at t =";
  for (float t : samples) table += " " + Shortest(t);
  table += "\n";
  for (int type = 0; type < FMath::kTweenTypeCount; ++type)
    row("type" + std::to_string(type), [type](float t) { return FMath::Tween(static_cast<FTWEENTYPE>(type), 2, 5, t); });
  row("SinPingPong", [](float t) { return FMath::SinPingPong(2, 5, t); });
  row("EaseInBack(s=3)", [](float t) { return FMath::EaseInBack(2, 5, t, 3); });
  row("EaseOutBack(s=3)", [](float t) { return FMath::EaseOutBack(2, 5, t, 3); });
  row("EaseInOutBack(s=3)", [](float t) { return FMath::EaseInOutBack(2, 5, t, 3); });
  // The bounces take the change (3).
  row("EaseInBounce", [](float t) { return FMath::EaseInBounce(2, 3, t); });
  row("EaseOutBounce", [](float t) { return FMath::EaseOutBounce(2, 3, t); });
  row("EaseInOutBounce", [](float t) { return FMath::EaseInOutBounce(2, 3, t); });
  engine::testing::ExpectGoldenFile(table, std::string(GAME_SOURCE_DIR) + "/tests/sequencer/data/easing_samples.golden.txt");
}

}  // namespace
