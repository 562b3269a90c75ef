/*
 * Checks the edge rules of the 2D rectangle and the 3D box: which borders count as inside, what a
 * negative size means, and which parts stay put when one edge moves. Rect is half-open, so
 * touching rectangles do not overlap, while Bounds includes its faces, so touching boxes do
 * intersect. Rect is built from a min corner and a size, Bounds from a centre and a full size.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

struct ContainsCase {
  Vector2 point;
  bool inside;
};
// gtest finds PrintTo through the argument's namespace, so it must stay beside ContainsCase.
void PrintTo(const ContainsCase& c, std::ostream* os) { *os << c.point; }

class RectContainsTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(RectContainsTest, MinEdgesAreInsideAndMaxEdgesOutside) {
  const Rect rect(10, 20, 30, 40);  // x 10..40, y 20..60
  const ContainsCase& c = GetParam();
  EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
  // The z of 99 must not change the answer: the Vector3 overload looks at x and y alone.
  EXPECT_EQ(rect.Contains(Vector3(c.point.x, c.point.y, 99.0F)), c.inside) << c.point;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectContainsTest,
    ::testing::Values(ContainsCase{{10, 20}, true}, ContainsCase{{25, 40}, true},
                      ContainsCase{{39.999F, 59.999F}, true}, ContainsCase{{40, 30}, false},
                      ContainsCase{{20, 60}, false}, ContainsCase{{9.999F, 30}, false},
                      ContainsCase{{20, 19.999F}, false}, ContainsCase{{40, 60}, false}));

TEST(RectTest, NegativeSizeContainsOnlyWithAllowInverse) {
  const Rect inverted(40, 60, -30, -40);  // covers 10..40 x 20..60 from the other side
  EXPECT_FALSE(inverted.Contains(Vector2(25, 40)));
  EXPECT_TRUE(inverted.Contains(Vector3(25, 40, 0), true));
  // The edge roles swap: the max side (the origin) is now inclusive.
  EXPECT_TRUE(inverted.Contains(Vector3(40, 60, 0), true));
  EXPECT_FALSE(inverted.Contains(Vector3(10, 20, 0), true));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
  Rect r(10, 20, 30, 40);
  // xMax stays at 40, so the width grows from 30 to 40.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 20, 40, 40));
  r.SetYMax(100);
  EXPECT_EQ(r, Rect(0, 20, 40, 80));
  // The max corner (40, 100) stays, which leaves a size of 35 x 70. SetCenter below keeps that
  // size and moves the corner to 0 - 35 / 2 = -17.5.
  r.SetMin(Vector2(5, 30));
  EXPECT_EQ(r, Rect(5, 30, 35, 70));
  r.SetCenter(Vector2(0, 0));
  EXPECT_EQ(r, Rect(-17.5F, -35, 35, 70));
  EXPECT_EQ(r.Center(), Vector2(0, 0));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8).Max(), Vector2(4, 8));
  // Exact equality: no tolerance as for vectors.
  EXPECT_NE(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1.000001F));
}

TEST(RectTest, OverlapsExcludesTouchingEdges) {
  const Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));
  // Spans y -5..0 and so meets a only along y = 0.
  EXPECT_FALSE(a.Overlaps(Rect(0, -5, 5, 5)));
  EXPECT_TRUE(a.Overlaps(Rect(2, 2, 1, 1)));
  const Rect inverted(15, 15, -10, -10);  // 5..15
  EXPECT_FALSE(a.Overlaps(inverted));
  EXPECT_TRUE(a.Overlaps(inverted, true));
}

TEST(BoundsTest, MinMaxSizeAndContainsIncludingFaces) {
  Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(b.Extents(), Vector3(1, 2, 3));
  EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
  EXPECT_TRUE(b.Contains(Vector3(0, 0, 0)));
  EXPECT_TRUE(b.Contains(Vector3(2, 4, 6)));
  EXPECT_FALSE(b.Contains(Vector3(2.01F, 1, 1)));
  // Max x stays at 2, so x now spans -2..2 and the centre moves from 1 to 0.
  b.SetMin(Vector3(-2, 0, 0));
  EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
  EXPECT_EQ(b.Center(), Vector3(0, 2, 3));
}

TEST(BoundsTest, EncapsulateGrowsToCoverAndIntersectsCountsTouching) {
  Bounds b(Vector3::zero, Vector3::zero);
  b.Encapsulate(Vector3(1, -2, 3));
  EXPECT_EQ(b.Min(), Vector3(0, -2, 0));
  EXPECT_EQ(b.Max(), Vector3(1, 0, 3));
  // This box spans (4, -1, -1) to (6, 1, 1); the union takes the lower min and the higher max per
  // axis.
  b.Encapsulate(Bounds(Vector3(5, 0, 0), Vector3(2, 2, 2)));
  EXPECT_EQ(b.Min(), Vector3(0, -2, -1));
  EXPECT_EQ(b.Max(), Vector3(6, 1, 3));

  const Bounds unit(Vector3::zero, Vector3(2, 2, 2));
  // Spans x 1..3 and shares the face x = 1 with unit, which spans -1..1.
  EXPECT_TRUE(unit.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));
  EXPECT_FALSE(unit.Intersects(Bounds(Vector3(2.5F, 0, 0), Vector3(0.9F, 2, 2))));
  EXPECT_TRUE(unit.Intersects(Bounds(Vector3(0.5F, 0.5F, 0.5F), Vector3(0.1F, 0.1F, 0.1F))));
  Bounds grown = unit;
  // Expand adds to the full size, not to each side: 2 + 2 = 4.
  grown.Expand(2.0F);
  EXPECT_EQ(grown.Size(), Vector3(4, 4, 4));
}

}  // namespace
}  // namespace engine
