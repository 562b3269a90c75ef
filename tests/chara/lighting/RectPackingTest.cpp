/*
 * Checks how rectangles are laid out inside one bounding box. Each test builds a vector of named
 * rectangles, passes its address to the packer, then compares the returned bounds with the
 * positions written back into that same vector. The result points at the caller's own elements, so
 * the vector must outlive it and must not be resized in between.
 */
#include "chara/lighting/RectPacking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvel::RectPacking;
using Rect = RectPacking::IdentifiedRect<std::string>;
using V = RectPacking::IntVector2;

struct Placed {
  std::string id;
  V position;
};

std::vector<Placed> Positions(const std::vector<Rect>& rects) {
  std::vector<Placed> placed;
  for (const Rect& r : rects) placed.push_back({r.identifier, r.Position()});
  return placed;
}

TEST(RectPackingTest, MixedSizesFillStripsAndANearSquareGrid) {
  // Given in an order the sort must undo.
  std::vector<Rect> rects{{"1x1", 1, 1}, {"3x2", 3, 2}, {"2x1", 2, 1}, {"4x2", 4, 2}};
  const auto result = RectPacking::PackRects(&rects);
  EXPECT_EQ(result.bounds, (V{8, 3}));
  ASSERT_EQ(result.packedRects.size(), 4u);
  EXPECT_EQ(result.packedRects[0]->identifier, "4x2");  // the caller's own objects come back
  for (const Placed& p : Positions(rects)) {
    SCOPED_TRACE(p.id);
    // The 4 and 3 wide ones fill x from 0 to 7. The 2x1 would reach 9, past the width of 8, so the
    // 1x1 takes the last column and the 2x1 opens a strip at y 2.
    const V expected = p.id == "4x2" ? V{0, 0} : p.id == "3x2" ? V{4, 0} : p.id == "1x1" ? V{7, 0} : V{0, 2};
    EXPECT_EQ(p.position, expected);
  }
}

TEST(RectPackingTest, EqualSquaresGoOnePerBinInThreeColumns) {
  std::vector<Rect> rects;
  for (int i = 0; i < 5; ++i) rects.emplace_back(std::to_string(i), 10, 10);
  const auto result = RectPacking::PackRects(&rects);
  EXPECT_EQ(result.bounds, (V{30, 20}));
  std::vector<V> positions;
  for (const Rect* r : result.packedRects) positions.push_back(r->Position());
  // Index i lands at (i % 3 * 10, i / 3 * 10), so index 4 gives (10, 10).
  EXPECT_EQ(positions, (std::vector<V>{{0, 0}, {10, 0}, {20, 0}, {0, 10}, {10, 10}}));
}

TEST(RectPackingTest, AStripPassesOverWhatDoesNotFitAndTakesLaterNarrowerOnes) {
  std::vector<Rect> rects{{"5", 5, 4}, {"1", 1, 4}, {"6", 6, 4}};
  const auto result = RectPacking::PackRects(&rects);
  // Widest first in a single strip: 6 + 5 + 1 = 12.
  EXPECT_EQ(result.bounds, (V{12, 4}));
  EXPECT_EQ(rects[2].Position(), (V{0, 0}));
  EXPECT_EQ(rects[0].Position(), (V{6, 0}));
  EXPECT_EQ(rects[1].Position(), (V{11, 0}));
}

TEST(RectPackingTest, NoneOneOrNoSequenceAtAll) {
  EXPECT_EQ(RectPacking::PackRects<std::string>(nullptr).bounds, (V{0, 0}));
  std::vector<Rect> none;
  EXPECT_TRUE(RectPacking::PackRects(&none).packedRects.empty());
  std::vector<Rect> one{{"7x3", 7, 3}};
  // A position away from the origin shows whether the packer writes to a lone rectangle.
  one[0].SetPosition({4, 4});
  const auto result = RectPacking::PackRects(&one);
  EXPECT_EQ(result.bounds, (V{7, 3}));
  EXPECT_EQ(one[0].Position(), (V{4, 4}));  // left where it was
}

TEST(RectPackingTest, ZeroHeightRectanglesAddStripsAtTheBinsLowerEdge) {
  std::vector<Rect> rects{{"tall", 2, 3}, {"flat", 4, 0}};
  const auto result = RectPacking::PackRects(&rects);
  EXPECT_EQ(result.bounds, (V{4, 3}));  // one bin
  // The flat one sets the width of 4 but adds nothing to the height of 3.
  EXPECT_EQ(rects[1].Position(), (V{0, 3}));
}

}  // namespace
