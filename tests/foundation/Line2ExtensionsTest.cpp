/*
 * Exercises the construction of lines and circles and the intersection of a line with a circle.
 * The first two tests check that a start plus either a target or a direction and length yields a
 * unit direction and the right length. The parameterised test runs each row of one table through
 * both overloads of IntersectCircle, the one filling a list and the one giving a single point, so
 * the two must agree on every case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/geometry/Line2Extensions.h"
#include "foundation/geometry/Vector2Extensions.h"

namespace {

using engine::Vector2;
using Utility::Collision::Circle;
using Utility::Collision::Line2;
using Utility::Collision::Line2Extensions;
using Utility::Collision::Vector2Extensions;

TEST(Line2Test, ConstructorsNormaliseTheDirection) {
  // The second argument is a target here: the offset (3, 4) has length 5, and dividing by it gives
  // (0.6, 0.8).
  Line2 towards({1, 1}, Vector2{4, 5});
  EXPECT_EQ(towards.position(), (Vector2{1, 1}));
  EXPECT_EQ(towards.direction(), (Vector2{0.6f, 0.8f}));
  EXPECT_FLOAT_EQ(towards.length(), 5.0f);

  // With a third argument the length is the 7 passed in, not the 3 of the vector, which only
  // supplies the direction.
  Line2 along({0, 0}, {0, -3}, 7);
  EXPECT_EQ(along.direction(), (Vector2{0, -1}));
  EXPECT_FLOAT_EQ(along.length(), 7.0f);

  // A zero vector has no direction to normalise, so it must stay zero rather than become NaN from
  // dividing by zero.
  Line2 still({2, 2}, Vector2::zero, 1);
  EXPECT_EQ(still.direction(), Vector2::zero);

  Vector2 start = towards;
  EXPECT_EQ(start, (Vector2{1, 1}));
  Vector2 centre = Circle(3, 4, 2);
  EXPECT_EQ(centre, (Vector2{3, 4}));
}

TEST(Line2Test, VectorExtensionsBuildLinesAndCircles) {
  Line2 line = Vector2Extensions::ToLine({0, 0}, Vector2{0, 2});
  EXPECT_EQ(line.direction(), Vector2::up);
  EXPECT_FLOAT_EQ(line.length(), 2.0f);
  Line2 sized = Vector2Extensions::ToLine({1, 0}, {3, 0}, 4);
  EXPECT_EQ(sized.direction(), Vector2::right);
  EXPECT_FLOAT_EQ(sized.length(), 4.0f);
  Circle circle = Vector2Extensions::ToCircle({1, 2}, 3);
  EXPECT_EQ(circle.position(), (Vector2{1, 2}));
  EXPECT_FLOAT_EQ(circle.radius(), 3.0f);
}

struct IntersectCase {
  const char* name;
  Vector2 from;
  Vector2 towards;
  std::vector<Vector2> points;
};

class IntersectCircleTest : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(IntersectCircleTest, AgainstTheUnitCircle) {
  const IntersectCase& c = GetParam();
  const Line2 line(c.from, c.towards);
  const Circle unit(0, 0, 1);

  // The stale (9, 9) shows that the call replaces the list's content, and empties it on a miss.
  std::vector<Vector2> points{{9, 9}};
  EXPECT_EQ(Line2Extensions::IntersectCircle(line, unit, points), !c.points.empty());
  EXPECT_EQ(points, c.points);

  // A miss must overwrite the point with zero; a hit gives the first point along the direction,
  // even when that lies behind the start.
  Vector2 first{9, 9};
  EXPECT_EQ(Line2Extensions::IntersectCircle(line, unit, first), !c.points.empty());
  EXPECT_EQ(first, c.points.empty() ? Vector2::zero : c.points.front());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IntersectCircleTest,
    ::testing::Values(IntersectCase{"Through", {-2, 0}, {1, 0}, {{-1, 0}, {1, 0}}},
                      IntersectCase{"PointingAway", {-2, 0}, {-3, 0}, {}},
                      IntersectCase{"FromInsideFirstPointBehind", {0, 0}, {1, 0}, {{-1, 0}, {1, 0}}},
                      IntersectCase{"Tangent", {-2, 1}, {1, 1}, {{0, 1}}},
                      IntersectCase{"Missing", {-2, 2}, {1, 2}, {}},
                      // The length is not used: the line reaches past its target.
                      IntersectCase{"ShortLineStillMeets", {-3, 0}, {-2.5f, 0}, {{-1, 0}, {1, 0}}}),
    [](const ::testing::TestParamInfo<IntersectCase>& info) { return std::string(info.param.name); });

TEST(IntersectCircleTest, OffCentreCircle) {
  std::vector<Vector2> points;
  // The line runs up x = 5 and the circle spans y from 3 - 2 to 3 + 2, so the nearer point (5, 1)
  // comes first.
  ASSERT_TRUE(Line2Extensions::IntersectCircle(Line2({5, -10}, Vector2{5, 0}), Circle({5, 3}, 2), points));
  EXPECT_EQ(points, (std::vector<Vector2>{{5, 1}, {5, 5}}));
}

}  // namespace
