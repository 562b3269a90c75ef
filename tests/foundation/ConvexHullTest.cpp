/*
 * Runs ConvexHull::Andrew on small point sets and compares the outline with one worked out by
 * hand. A result is first asserted to hold a value, then split by Indices and Points so that order
 * and coordinates are compared apart. The index in an entry is the point's place after sorting by
 * x, not its place in the input, so the two differ once the input is unsorted. With four or more
 * points the outline ends on its first entry again; shorter inputs are returned as they are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/geometry/ConvexHull.h"

namespace {

using engine::Vector2;
using Utility::Algorithm::ConvexHull;

std::vector<int> Indices(const std::vector<ConvexHull::Entry>& hull) {
  std::vector<int> indices;
  for (const auto& entry : hull) indices.push_back(entry.first);
  return indices;
}

std::vector<Vector2> Points(const std::vector<ConvexHull::Entry>& hull) {
  std::vector<Vector2> points;
  for (const auto& entry : hull) points.push_back(entry.second);
  return points;
}

TEST(ConvexHullTest, InnerPointIsLeftOutAndTheOutlineIsClosed) {
  // (2, 1) lies above the bottom edge y = 0 and below the edge from (1, 2) to (3, 3), so index 2
  // is missing. Index 0 comes again at the end to close the ring.
  auto hull = ConvexHull::Andrew({{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 0}});
  ASSERT_TRUE(hull);
  EXPECT_EQ(Indices(*hull), (std::vector<int>{0, 1, 3, 4, 0}));
  EXPECT_EQ(Points(*hull), (std::vector<Vector2>{{0, 0}, {1, 2}, {3, 3}, {4, 0}, {0, 0}}));
}

TEST(ConvexHullTest, FewerThanFourPointsComeBackInInputOrderUnclosed) {
  const std::vector<Vector2> three{{5, 5}, {0, 0}, {2, 9}};
  auto hull = ConvexHull::Andrew(three);
  ASSERT_TRUE(hull);
  EXPECT_EQ(Indices(*hull), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Points(*hull), three);

  auto none = ConvexHull::Andrew({});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(ConvexHullTest, CollinearPointsAllStayOnTheOutline) {
  auto hull = ConvexHull::Andrew({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  ASSERT_TRUE(hull);
  // The outline runs out along one chain and back along the other. Points on a straight line stay
  // on both, so four points give seven entries.
  EXPECT_EQ(Indices(*hull), (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
}

TEST(ConvexHullTest, IndicesReferToThePointsSortedByX) {
  // The first example in another input order: the indices stay those of the sorted points.
  auto hull = ConvexHull::Andrew({{3, 3}, {0, 0}, {4, 0}, {2, 1}, {1, 2}});
  ASSERT_TRUE(hull);
  EXPECT_EQ(Indices(*hull), (std::vector<int>{0, 1, 3, 4, 0}));
  EXPECT_EQ(Points(*hull), (std::vector<Vector2>{{0, 0}, {1, 2}, {3, 3}, {4, 0}, {0, 0}}));
}

TEST(ConvexHullTest, PointsOfEqualXKeepTheirInputOrder) {
  // The sort ignores y, so whichever of (0, 0) and (0, 2) comes first starts the outline.
  auto topFirst = ConvexHull::Andrew({{0, 2}, {0, 0}, {2, 0}, {2, 2}});
  ASSERT_TRUE(topFirst);
  EXPECT_EQ(Points(*topFirst), (std::vector<Vector2>{{0, 2}, {2, 2}, {2, 0}, {0, 0}, {0, 2}}));
  EXPECT_EQ(Indices(*topFirst), (std::vector<int>{0, 3, 2, 1, 0}));

  auto bottomFirst = ConvexHull::Andrew({{0, 0}, {0, 2}, {2, 0}, {2, 2}});
  ASSERT_TRUE(bottomFirst);
  EXPECT_EQ(Points(*bottomFirst), (std::vector<Vector2>{{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}));
  EXPECT_EQ(Indices(*bottomFirst), (std::vector<int>{0, 1, 3, 2, 0}));
}

TEST(ConvexHullTest, RepeatedPointsAreNeverDropped) {
  // The repeated point gives a zero cross product on both chains, so it stays on both.
  auto hull = ConvexHull::Andrew({{0, 0}, {1, 1}, {1, 1}, {2, 0}});
  ASSERT_TRUE(hull);
  EXPECT_EQ(Indices(*hull), (std::vector<int>{0, 1, 2, 3, 2, 1, 0}));
}

}  // namespace
