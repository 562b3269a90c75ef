/*
 * Checks the easing curves as functions of progress, from 0 at the start to 1 at the end. Curves
 * are reached through a selector holding a kind and a direction, through a class name given to the
 * static factory, or by constructing a curve type directly. The first two routes must lead to the
 * same type, so the names a selector builds and the names the factory accepts have to stay in
 * step. The back and elastic curves also carry tunable fields, and the elastic ones write to
 * theirs while calculating.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui/library/Easing.h"
#include "ui/library/EasingCurves.h"

namespace {

using Kp::Easing;
using Type = Easing::EasingTypeKind;
using Dir = Easing::EasingInOutTypeKind;

// The enums are walked as integers up to their count constants, so a kind added below the count is
// covered without touching this test.
TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int type = 0; type < Easing::EasingTypeVal; ++type) {
    for (int dir = 0; dir < Easing::EasingInOutTypeVal; ++dir) {
      Easing selector(static_cast<Type>(type), static_cast<Dir>(dir));
      auto curve = selector.CreateCurve();
      ASSERT_NE(curve, nullptr);
      SCOPED_TRACE(selector.GetClassName());
      EXPECT_NEAR(curve->Calculate(0), 0, 1e-6);
      EXPECT_NEAR(curve->Calculate(1), 1, 1e-6);
    }
  }
  Kp::EaseInOutElastic inOutElastic;
  EXPECT_EQ(inOutElastic.Calculate(1), 1.0F);
}

// Kind 0 is left out of the loop, and 30 is the number of kind and direction pairs from kind 1 on,
// so adding a kind or a direction means changing that number.
TEST(EasingTest, ClassNamesAndFactoryAgree) {
  int made = 0;
  for (int type = 1; type < Easing::EasingTypeVal; ++type) {
    for (int dir = 0; dir < Easing::EasingInOutTypeVal; ++dir) {
      Easing selector(static_cast<Type>(type), static_cast<Dir>(dir));
      std::string name = selector.GetClassName();
      auto byName = Easing::CreateCurve(name);
      ASSERT_NE(byName, nullptr) << name;
      auto bySelector = selector.CreateCurve();
      // typeid gives the dynamic type when applied to a polymorphic object; applied to the smart
      // pointers it would compare the pointer types instead.
      Kp::EasingBase& a = *byName;
      Kp::EasingBase& b = *bySelector;
      EXPECT_EQ(typeid(a), typeid(b)) << name;
      ++made;
    }
  }
  EXPECT_EQ(made, 30);
  EXPECT_EQ(Easing(Type::EASING_TYPE_CIRCLE, Dir::EASING_INOUT_TYPE_OUT).GetClassName(), "EaseOutCirc");
  EXPECT_EQ(Easing(Type::EASING_TYPE_LINEAR, Dir::EASING_INOUT_TYPE_INOUT).GetClassName(), "Linear");
  EXPECT_NE(dynamic_cast<Kp::Linear*>(Easing::CreateCurve("Linear").get()), nullptr);
  EXPECT_EQ(Easing::CreateCurve("EaseSideways"), nullptr);
  EXPECT_EQ(Easing::CreateCurve("Nonsense"), nullptr);
}

// Names match by case, so quad falls back to linear. A linear result also drops the direction:
// Linear with InOut ends up as In. An unknown direction such as Sideways keeps the kind and
// becomes In.
TEST(EasingTest, SelectorFromNames) {
  struct Case {
    const char* type;
    const char* dir;
    Type wantType;
    Dir wantDir;
  };
  const Case cases[] = {
      {"Quad", "InOut", Type::EASING_TYPE_QUAD, Dir::EASING_INOUT_TYPE_INOUT},
      {"Bounce", "Out", Type::EASING_TYPE_BOUNCE, Dir::EASING_INOUT_TYPE_OUT},
      {"quad", "In", Type::EASING_TYPE_LINEAR, Dir::EASING_INOUT_TYPE_IN},
      {"", "Out", Type::EASING_TYPE_LINEAR, Dir::EASING_INOUT_TYPE_IN},
      {"Linear", "InOut", Type::EASING_TYPE_LINEAR, Dir::EASING_INOUT_TYPE_IN},
      {"Sine", "Sideways", Type::EASING_TYPE_SINE, Dir::EASING_INOUT_TYPE_IN},
  };
  for (const Case& c : cases) {
    Easing e(c.type, c.dir);
    EXPECT_EQ(e.EasingType, c.wantType) << c.type << " " << c.dir;
    EXPECT_EQ(e.EasingInOutType, c.wantDir) << c.type << " " << c.dir;
  }
}

// For bounce, out at 0.5 is 0.765625 and in is 1 - 0.765625 = 0.234375. In-out squeezes both into
// half the range: at 0.25 it is 0.234375 / 2 = 0.1171875, and at 0.75 it is 0.5 + 0.765625 / 2 =
// 0.8828125.
TEST(EasingTest, MidpointValues) {
  struct Case {
    const char* curve;
    float t;
    float want;
  };
  const Case cases[] = {
      {"EaseInQuad", 0.5F, 0.25F},
      {"EaseOutQuad", 0.5F, 0.75F},
      {"EaseInOutQuad", 0.25F, 0.125F},
      {"EaseInOutQuad", 0.75F, 0.875F},
      {"EaseInCubic", 0.5F, 0.125F},
      {"EaseInOutCubic", 0.75F, 0.9375F},
      {"EaseOutQuart", 0.5F, 0.9375F},
      {"EaseInOutQuint", 0.25F, 0.015625F},
      {"EaseOutSine", 0.5F, 0.70710677F},
      {"EaseInSine", 0.5F, 0.29289323F},
      {"EaseInOutSine", 0.5F, 0.5F},
      {"EaseInExpo", 0.5F, 0.03125F},
      {"EaseOutExpo", 0.5F, 0.96875F},
      {"EaseInOutExpo", 0.25F, 0.015625F},
      {"EaseOutCirc", 0.5F, 0.8660254F},
      {"EaseInOutCirc", 0.5F, 0.5F},
      {"EaseOutBounce", 0.5F, 0.765625F},
      {"EaseInBounce", 0.5F, 0.234375F},
      {"EaseInOutBounce", 0.25F, 0.1171875F},
      {"EaseInOutBounce", 0.75F, 0.8828125F},
      {"Linear", 0.3F, 0.3F},
  };
  for (const Case& c : cases) {
    auto curve = Easing::CreateCurve(c.curve);
    ASSERT_NE(curve, nullptr) << c.curve;
    EXPECT_NEAR(curve->Calculate(c.t), c.want, 2e-6) << c.curve << " at " << c.t;
  }
}

// The two curves mirror each other: the dip to -0.1 near 0.42 matches the peak of 1.1 near 1 -
// 0.42 = 0.58.
TEST(EasingTest, BackDipsAndOvershoots) {
  Kp::EaseInBack in;
  Kp::EaseOutBack out;
  float minIn = 1;
  float minAt = 0;
  float maxOut = 0;
  float maxAt = 0;
  for (int i = 0; i <= 1000; ++i) {
    float t = static_cast<float>(i) / 1000.0F;
    if (float v = in.Calculate(t); v < minIn) {
      minIn = v;
      minAt = t;
    }
    if (float v = out.Calculate(t); v > maxOut) {
      maxOut = v;
      maxAt = t;
    }
  }
  EXPECT_NEAR(minIn, -0.1F, 0.001F);
  EXPECT_NEAR(minAt, 0.42F, 0.01F);
  EXPECT_NEAR(maxOut, 1.1F, 0.001F);
  EXPECT_NEAR(maxAt, 0.58F, 0.01F);
  // A smaller overshoot dips less.
  in.CollectionValue = 0;
  // With no overshoot the curve is t cubed: 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_NEAR(in.Calculate(0.5F), 0.125F, 1e-6);
}

// The ends return before P and A are touched. A call in between replaces the zeros, and the new
// values stay in the curve object for later calls.
TEST(EasingTest, ElasticStoresItsDefaultsOnTheFirstCallAwayFromTheEnds) {
  Kp::EaseOutElastic out;
  out.Calculate(0);
  out.Calculate(1);
  EXPECT_EQ(out.P, 0.0F);
  EXPECT_EQ(out.A, 0.0F);
  out.Calculate(0.5F);
  EXPECT_FLOAT_EQ(out.P, 0.3F);
  EXPECT_EQ(out.A, 1.0F);

  Kp::EaseInOutElastic inOut;
  inOut.Calculate(0.25F);
  EXPECT_EQ(inOut.P, 0.3F * 1.5F);
  EXPECT_EQ(inOut.A, 1.0F);

  // An amplitude below 1 is raised to 1.
  Kp::EaseInElastic small;
  small.A = 0.5F;
  small.Calculate(0.5F);
  EXPECT_EQ(small.A, 1.0F);
}

// The phase shift is p / 2π * asin(1 / A): 0.3 / 12 = 0.025 for A = 2, and p / 4 = 0.075 for A =
// 1. At t = 0.7 the first case gives -(2 * 0.125 * -0.5) = 0.125.
TEST(EasingTest, ElasticAmplitudeAboveOneShiftsThePhase) {
  Kp::EaseInElastic in;
  in.A = 2;
  float t = 0.7F;
  float p = 0.3F;
  float q = p / 6.2831855F * std::asin(0.5F);
  float want = -(2 * std::pow(2.0F, 10 * (t - 1)) * std::sin((t - 1 - q) * 6.2831855F / p));
  EXPECT_NEAR(in.Calculate(t), want, 1e-6);
  EXPECT_EQ(in.A, 2.0F);

  Kp::EaseInElastic unit;
  float q1 = p / 4;
  EXPECT_NEAR(unit.Calculate(t), -(std::pow(2.0F, 10 * (t - 1)) * std::sin((t - 1 - q1) * 6.2831855F / p)), 1e-6);
}

}  // namespace
