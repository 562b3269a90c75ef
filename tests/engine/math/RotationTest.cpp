/*
 * Checks quaternions and 4x4 matrices against each other and against known turns of the
 * left-handed axes. Euler angles are compared with a product of single-axis rotations, then read
 * back; the matrix tests build on the same quaternions to check transforms, inverses and
 * decomposition. Rotations are mostly compared by what they do to the basis vectors, because a
 * quaternion and its negation turn vectors alike but are unequal under operator==. Angles are in
 * degrees throughout.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// Same rotation (q and -q alike): the rotated basis agrees.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected,
                        float tolerance = 1e-5F) {
  // Rotation is linear, so two rotations that agree on the three basis vectors agree on every
  // vector. Comparing x, y, z and w instead would reject -q.
  for (const Vector3& axis : {Vector3::right, Vector3::up, Vector3::forward}) {
    ExpectNear(actual * axis, expected * axis, tolerance);
  }
}

// The reference for Quaternion::Euler, built from AngleAxis alone. The rightmost factor acts
// first, so z comes last in the product.
Quaternion ZThenXThenY(const Vector3& euler) {
  return Quaternion::AngleAxis(euler.y, Vector3::up) *
         Quaternion::AngleAxis(euler.x, Vector3::right) *
         Quaternion::AngleAxis(euler.z, Vector3::forward);
}

// --- Euler angles -----------------------------------------------------------------------------

TEST(QuaternionEulerTest, PositiveAnglesTurnTheLeftHandedAxesAsTheEngineDoes) {
  // Yaw turns forward to the right, pitch turns it down, roll turns right to up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right);
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down);
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up);
}

TEST(QuaternionEulerTest, AppliesZThenXThenY) {
  // Z: right -> up; X: up -> forward; Y: forward -> right. Any other order ends elsewhere.
  ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::right, Vector3::right);
  // Without yaw the chain stops one step earlier: right -> up by z, up -> forward by x.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward);
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::up, Vector3::right);

  // The fixed seed repeats the same angles on every run of a build. The range goes past a full
  // turn both ways, so angles beyond 360 are covered too.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> angle(-400.0F, 400.0F);
  for (int i = 0; i < 50; ++i) {
    // C++ leaves the order of these three draws open. That does not matter here, since both sides
    // of the comparison use the same euler.
    Vector3 euler(angle(rng), angle(rng), angle(rng));
    ExpectSameRotation(Quaternion::Euler(euler), ZThenXThenY(euler), 2e-5F);
  }
}

// Angles to set, and the equivalent angles that EulerAngles() is expected to return for them.
struct EulerCase {
  Vector3 input;
  Vector3 readBack;
};
void PrintTo(const EulerCase& c, std::ostream* os) { *os << "Euler" << c.input; }

class QuaternionEulerRoundTripTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(QuaternionEulerRoundTripTest, ReadsBackInZeroTo360) {
  const EulerCase& c = GetParam();
  Vector3 e = Quaternion::Euler(c.input).EulerAngles();
  // This tolerance is in degrees, and it does not wrap: 359.9999 would fail against an expected 0,
  // so angles of zero must not read back as just below a full turn.
  ExpectNear(e, c.readBack, 2e-3F);
  for (float v : {e.x, e.y, e.z}) {
    EXPECT_GE(v, 0.0F);
    // The upper end is excluded, so a full turn must come back as 0, as in the {0, 360, 0} case.
    EXPECT_LT(v, 360.0F);
  }
  // Whatever the numbers, they name the same rotation.
  ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.input), 2e-5F);
}

// Pitch past 90 is mirrored while yaw and roll turn by 180: 100 becomes 180 - 100 = 80. At pitch
// 90 yaw and roll turn about the same line in opposite senses, so 30 and 40 give 30 - 40 = -10,
// read as 350. At pitch -90 they add up: 30 + 40 = 70.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionEulerRoundTripTest,
    ::testing::Values(
        EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
        EulerCase{{-90, 0, 0}, {270, 0, 0}}, EulerCase{{-30, -45, -60}, {330, 315, 300}},
        EulerCase{{45, 190, 359}, {45, 190, 359}}, EulerCase{{89, 30, 40}, {89, 30, 40}},
        EulerCase{{0, 360, 0}, {0, 0, 0}}, EulerCase{{0, 720.5F, 0}, {0, 0.5F, 0}},
        // Pitch past 90 reads back as the equivalent pitch below 90.
        EulerCase{{180, 0, 0}, {0, 180, 180}}, EulerCase{{100, 0, 0}, {80, 180, 180}},
        // Gimbal lock: the roll is folded into the yaw.
        EulerCase{{90, 30, 0}, {90, 30, 0}}, EulerCase{{90, 30, 40}, {90, 350, 0}},
        EulerCase{{-90, 30, 40}, {270, 70, 0}}, EulerCase{{270, 0, 15}, {270, 15, 0}}));

TEST(QuaternionEulerTest, ReadbackSurvivesFloatNoiseAtGimbalLock) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> unit(-1.0F, 1.0F);
  for (int i = 0; i < 200; ++i) {
    Quaternion spin =
        Quaternion::AngleAxis(unit(rng) * 360.0F, Vector3(unit(rng), unit(rng), unit(rng)));
    // Mathematically the spin cancels out; what remains is rounding noise around a pitch of 90.
    // There yaw and roll cannot be told apart reliably, so readback has to treat near-lock as lock
    // and still return yaw 25 and roll 0.
    Quaternion q = Quaternion::Inverse(spin) * (spin * Quaternion::Euler(90, 25, 0));
    Vector3 e = q.EulerAngles();
    ExpectNear(e, Vector3(90, 25, 0), 1e-3F);
  }
}

TEST(QuaternionEulerTest, SetEulerAnglesMatchesEuler) {
  Quaternion q = Quaternion::identity;
  q.SetEulerAngles(Vector3(15, 25, 35));
  EXPECT_EQ(q, Quaternion::Euler(15, 25, 35));
}

// --- construction -----------------------------------------------------------------------------

TEST(QuaternionTest, AngleAxisAndBack) {
  // The axis has length 2, so AngleAxis must normalise it. Forward then turns by 120 degrees of
  // yaw to x = sin 120 = 0.866 and z = cos 120 = -0.5.
  Quaternion q = Quaternion::AngleAxis(120.0F, Vector3(0, 2, 0));
  ExpectNear(q * Vector3::forward, Vector3(0.8660254F, 0.0F, -0.5F));
  float angle = 0.0F;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0F, 1e-4F);
  ExpectNear(axis, Vector3::up);

  // angle and axis still hold 120 and up, so this also shows that both outputs are overwritten. No
  // turn has no axis of its own; right is the agreed answer.
  Quaternion::identity.ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0F);
  EXPECT_EQ(axis, Vector3::right);
  // A zero axis cannot be normalised, so the angle is ignored and nothing turns.
  EXPECT_EQ(Quaternion::AngleAxis(45.0F, Vector3::zero), Quaternion::identity);
}

// The vectors need not have unit length, and up need not be perpendicular to forward, as {3, -2,
// 5} with {0, 1, 0} shows.
struct LookCase {
  Vector3 forward;
  Vector3 up;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.forward << " up " << c.up; }

class QuaternionLookRotationTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(QuaternionLookRotationTest, PointsForwardAndKeepsUpInThePlane) {
  const LookCase& c = GetParam();
  Quaternion q = Quaternion::LookRotation(c.forward, c.up);
  ExpectNear(q * Vector3::forward, c.forward.Normalized());
  // The rotated up leans towards the requested up and right is perpendicular to it.
  Vector3 up = q * Vector3::up;
  // Only the sign can be required: when the requested up is not perpendicular to forward, the
  // rotated up has to tilt away from it. Together with right being perpendicular to up, this fixes
  // the roll.
  EXPECT_GT(Vector3::Dot(up, c.up), 0.0F);
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right, c.up), 0.0F, 1e-5F);
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0F, 1e-5F);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuaternionLookRotationTest,
    ::testing::Values(LookCase{{0, 0, 1}, {0, 1, 0}}, LookCase{{0, 0, -1}, {0, 1, 0}},
                      LookCase{{1, 0, 0}, {0, 1, 0}}, LookCase{{3, -2, 5}, {0, 1, 0}},
                      LookCase{{0, 0, 1}, {1, 1, 0}}, LookCase{{-1, 4, 0}, {0, 0, 1}}));

TEST(QuaternionTest, LookRotationSpecialCases) {
  // A zero vector gives no direction to look in, so the result is no turn.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0));
  // Looking straight along up: falls back to the shortest turn from +Z.
  ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
  // Positive pitch turns forward down, so looking up is a pitch of -90.
  ExpectSameRotation(Quaternion::LookRotation(Vector3::up), Quaternion::Euler(-90, 0, 0));
}

TEST(QuaternionTest, FromToRotationTakesTheShortestTurnEvenForOppositeVectors) {
  // The length of 5 must have no effect, as only directions matter.
  ExpectNear(Quaternion::FromToRotation(Vector3::right, Vector3(0, 5, 0)) * Vector3::right,
             Vector3::up);
  ExpectSameRotation(Quaternion::FromToRotation(Vector3::right, Vector3::up),
                     Quaternion::AngleAxis(90, Vector3::forward));
  Vector3 from(1, 2, 3);
  Vector3 to(-3, 0.5F, 2);
  ExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
  // Parallel vectors need no turn, even when their lengths differ.
  EXPECT_EQ(Quaternion::FromToRotation(from, from * 2.0F), Quaternion::identity);

  // Opposite vectors have a zero cross product, so it cannot supply the axis, and any
  // perpendicular axis gives a valid half turn. The test therefore checks where the vector lands
  // and the unit length, not which axis was chosen.
  Quaternion flip = Quaternion::FromToRotation(Vector3::forward, Vector3::back);
  ExpectNear(flip * Vector3::forward, Vector3::back);
  EXPECT_NEAR(Quaternion::Dot(flip, flip), 1.0F, 1e-5F);
  // A second opposite pair, off the main axes, so that a fallback axis that suits forward alone
  // would be noticed.
  Vector3 diagonal = Vector3(1, 1, 1).Normalized();
  ExpectNear(Quaternion::FromToRotation(diagonal, -diagonal) * diagonal, -diagonal);
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

// --- algebra and interpolation ----------------------------------------------------------------

TEST(QuaternionTest, ProductAppliesTheRightOperandFirstAndInverseUndoes) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up);
  Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right);
  // pitch first: forward -> down, then yaw leaves down alone; the other way round forward
  // turns right and the pitch leaves right alone.
  ExpectNear((yaw * pitch) * Vector3::forward, Vector3::down);
  ExpectNear((pitch * yaw) * Vector3::forward, Vector3::right);
  Quaternion q = Quaternion::Euler(12, -70, 33);
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5F);
  // Quaternion equality has a tolerance, so rounding in the product does no harm here.
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
}

TEST(QuaternionTest, EqualityUsesTheDotRuleSoANegatedQuaternionDiffers) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // Rotations that lie a degrees apart have a dot product of cos(a / 2). For 0.05 degrees that is
  // about 1 - 1e-7 and for 0.5 degrees about 1 - 1e-5; the equality limit lies between the two.
  EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.05F));
  EXPECT_NE(q, Quaternion::Euler(10, 20, 30.5F));
  EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
  // Angle ignores the sign, so it reports 0 for two quaternions that operator== calls different.
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0F);
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0F, 1e-3F);
  // Yaw 10 and yaw 350 are 340 apart one way and 20 the other; the smaller angle counts.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0F,
              1e-3F);
  EXPECT_EQ(Quaternion::Angle(Quaternion::identity, Quaternion::identity), 0.0F);
}

TEST(QuaternionTest, SlerpHalfwayTurnsHalfTheAngle) {
  Quaternion a = Quaternion::identity;
  Quaternion b = Quaternion::Euler(0, 120, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5F), Quaternion::Euler(0, 60, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.25F), Quaternion::Euler(0, 30, 0));
  // t is clamped to 1, so 2 ends on b. SlerpUnclamped below goes on past its end instead: twice 40
  // degrees is 80.
  ExpectSameRotation(Quaternion::Slerp(a, b, 2.0F), b);
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, Quaternion::Euler(0, 40, 0), 2.0F),
                     Quaternion::Euler(0, 80, 0));
  // The shorter way round: 350 degrees of yaw is 10 the other way.
  ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 340, 0), 0.5F),
                     Quaternion::Euler(0, -10, 0));
  // Nearly equal ends take the normalised-lerp path.
  ExpectSameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 2, 0), 0.5F),
                     Quaternion::Euler(0, 1, 0));
}

TEST(QuaternionTest, LerpIsNormalisedAndTakesTheShorterArc) {
  Quaternion b = Quaternion::Euler(0, 90, 0);
  // The same rotation as b, but its dot product with identity is negative, -cos 45. Lerp has to
  // flip one end, or the blend would head the long way round.
  Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  Quaternion mid = Quaternion::Lerp(Quaternion::identity, negB, 0.5F);
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0F, 1e-5F);
  // Halfway between two ends of equal length, a normalised lerp meets the exact half angle by
  // symmetry. At other values of t it would not divide the angle evenly.
  ExpectSameRotation(mid, Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Lerp(Quaternion::identity, b, 5.0F), b);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenDegrees) {
  Quaternion from = Quaternion::identity;
  Quaternion to = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::RotateTowards(from, to, 30.0F), Quaternion::Euler(0, 30, 0));
  // A step of 200 exceeds the 90 degrees left, so it stops at the target without overshooting.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0F), to);
  // The angle between equal ends is 0; the step must not be divided by it into NaN.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0F), to);
}

TEST(QuaternionTest, NormalizeFallsBackToIdentityForZero) {
  EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity);
  // Length 3, so normalising gives w = 1, which is identity. The four ones below have length 2 and
  // give 0.5.
  Quaternion q(0, 0, 0, 3);
  q.Normalize();
  EXPECT_EQ(q, Quaternion::identity);
  EXPECT_FLOAT_EQ(Quaternion(1, 1, 1, 1).Normalized().w, 0.5F);
}

// --- matrices ---------------------------------------------------------------------------------

struct TrsCase {
  Vector3 position;
  // Degrees, turned into a rotation by Quaternion::Euler.
  Vector3 euler;
  Vector3 scale;
};
void PrintTo(const TrsCase& c, std::ostream* os) {
  *os << "T" << c.position << " R" << c.euler << " S" << c.scale;
}

class MatrixTrsTest : public ::testing::TestWithParam<TrsCase> {};

TEST_P(MatrixTrsTest, MultiplyPointScalesRotatesThenTranslates) {
  const TrsCase& c = GetParam();
  Quaternion rotation = Quaternion::Euler(c.euler);
  Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
  for (const Vector3& p : {Vector3(1, 2, 3), Vector3(-4, 0.5F, 7), Vector3::zero}) {
    // The expected value is worked out without a matrix: scale, then rotate, then add the
    // position.
    Vector3 expected = rotation * Vector3::Scale(p, c.scale) + c.position;
    ExpectNear(m.MultiplyPoint(p), expected, 1e-4F);
    // The 3x4 form can agree with the full one because the last row of a TRS matrix is 0, 0, 0, 1,
    // so the divide by w changes nothing.
    ExpectNear(m.MultiplyPoint3x4(p), expected, 1e-4F);
    // Directions take scale and rotation but no translation.
    ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(p, c.scale), 1e-4F);
  }
  // The same matrix from the three makers.
  EXPECT_EQ(m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) *
                   Matrix4x4::Scale(c.scale));
}

TEST_P(MatrixTrsTest, InverseUndoesTheTransform) {
  const TrsCase& c = GetParam();
  Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
  Matrix4x4 inverse = m.Inverse();
  Matrix4x4 product = m * inverse;
  for (int r = 0; r < 4; ++r) {
    for (int col = 0; col < 4; ++col) {
      EXPECT_NEAR(product(r, col), r == col ? 1.0F : 0.0F, 1e-5F) << "at " << r << "," << col;
    }
  }
  ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(Vector3(3, -1, 2))), Vector3(3, -1, 2), 1e-4F);
  // Rotation and translation contribute a factor of 1, leaving the product of the scales: 2 * 0.5
  // * 3 = 3. One mirrored axis makes it negative.
  EXPECT_NEAR(m.Determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4F);
}

TEST_P(MatrixTrsTest, DecomposesBackIntoPositionRotationAndScale) {
  const TrsCase& c = GetParam();
  Quaternion rotation = Quaternion::Euler(c.euler);
  Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
  ExpectNear(m.GetPosition(), c.position);
  Vector3 scale = m.LossyScale();
  Quaternion extracted = m.Rotation();
  // A mirrored matrix has more than one decomposition; the parts must rebuild the same matrix.
  EXPECT_EQ(Matrix4x4::TRS(m.GetPosition(), extracted, scale), m);
  // With a negative scale the sign may come back on another axis along with a different rotation,
  // so direct comparison is limited to positive scales.
  if (c.scale.x > 0 && c.scale.y > 0 && c.scale.z > 0) {
    ExpectNear(scale, c.scale, 1e-5F);
    ExpectSameRotation(extracted, rotation);
  }
}

// One case sits at a pitch of 90, and the last two mirror a single axis; their determinants are -1
// and 1 * -2 * 0.5 = -1.
INSTANTIATE_TEST_SUITE_P(Cases, MatrixTrsTest,
                         ::testing::Values(TrsCase{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                                           TrsCase{{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
                                           TrsCase{{-5, 0.5F, 9}, {-80, 170, 45}, {2, 0.5F, 3}},
                                           TrsCase{{0, 10, 0}, {90, 0, 0}, {1, 2, 1}},
                                           TrsCase{{3, 3, 3}, {0, 45, 0}, {-1, 1, 1}},
                                           TrsCase{{3, 3, 3}, {30, 45, 60}, {1, -2, 0.5F}}));

TEST(MatrixTest, SingularMatrixHasTheZeroInverse) {
  // A y scale of 0 flattens space onto a plane, which cannot be undone. Callers get the zero
  // matrix as the sign of failure, not an exception.
  Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
  EXPECT_EQ(flat.Inverse(), Matrix4x4::zero);
  EXPECT_EQ(flat.Determinant(), 0.0F);
  EXPECT_EQ(Matrix4x4::zero.Inverse(), Matrix4x4::zero);
  EXPECT_EQ(Matrix4x4::identity.Inverse(), Matrix4x4::identity);
}

TEST(MatrixTest, InverseOfAProjectiveMatrix) {
  Matrix4x4 m = Matrix4x4::identity;
  // The row and the column share element (3, 3). Both write 1 there, so the order of the two calls
  // does not matter.
  m.SetRow(3, Vector4(0, 0, 0.5F, 1));
  m.SetColumn(3, Vector4(1, 2, 3, 1));
  // The divide by w = 0.5 * z + 1.
  ExpectNear(m.MultiplyPoint(Vector3(0, 0, 2)), Vector3(0.5F, 1.0F, 2.5F));
  // The last row is not 0, 0, 0, 1, so an inverse that assumed an affine matrix would fail here.
  // The determinant is 1 - 0.5 * 3 = -0.5, so an inverse exists.
  Matrix4x4 product = m.Inverse() * m;
  EXPECT_EQ(product, Matrix4x4::identity);
  EXPECT_TRUE((Matrix4x4::identity * m).GetRow(3) == Vector4(0, 0, 0.5F, 1));
}

TEST(MatrixTest, ElementAccessIsRowColumnOverColumnMajorStorage) {
  Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
  EXPECT_EQ(m(0, 3), 7.0F);
  EXPECT_EQ(m.m13, 8.0F);
  // The flat index is column * 4 + row: 3 * 4 + 2 = 14 is the z translation.
  EXPECT_EQ(m[14], 9.0F);
  EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
  Matrix4x4 t = m.Transpose();
  EXPECT_EQ(t.GetRow(3), Vector4(7, 8, 9, 1));
  // w = 1 takes in the translation, 1 + 7 = 8 for x; w = 0 below leaves it out.
  EXPECT_EQ(m * Vector4(1, 1, 1, 1), Vector4(8, 9, 10, 1));
  EXPECT_EQ(m * Vector4(1, 1, 1, 0), Vector4(1, 1, 1, 0));
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
  EXPECT_TRUE(Matrix4x4::identity.IsIdentity());
  EXPECT_FALSE(m.IsIdentity());
}

}  // namespace
}  // namespace engine
