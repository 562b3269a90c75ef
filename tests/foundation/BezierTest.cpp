/*
 * Checks how a Bezier component turns a list of control points into line renderer positions.
 * Curves are chained, each taking four points and sharing its last with the next, and each is
 * sampled at evenly spaced t that leave out t = 0. The component picks up its renderer when it
 * starts, so the drawing tests Step once before they set points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "foundation/geometry/Bezier.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class BezierTest : public engine::testing::EngineTest {
 protected:
  engine::SceneObject* line = nullptr;
  engine::LineRenderer* renderer = nullptr;
  foundation::Bezier* bezier = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    line = engine::SceneObject::Create("line");
    renderer = line->AddComponent<engine::LineRenderer>();
    bezier = line->AddComponent<foundation::Bezier>();
  }
};

// A symmetric arch whose midpoint is easy to work out by hand.
const std::vector<Vector3> kOneCurve{{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};

TEST_F(BezierTest, StartTakesItsOwnRendererAndGivesItTheSortingLayer) {
  bezier->layerOrder = 7;
  // Seven points make two curves: four for the first, three more for the second.
  bezier->controlPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
  Step();
  EXPECT_EQ(bezier->lineRenderer.Get(), renderer);
  EXPECT_EQ(renderer->SortingLayerID(), 7);
  EXPECT_EQ(bezier->curveCount, 2);
  EXPECT_EQ(renderer->PositionCount(), 0) << "starting does not draw";
}

TEST_F(BezierTest, OneCurveDrawsItsSegmentsEndingOnTheLastControlPoint) {
  // Lets the component start and find its renderer; points set before that would have nothing to
  // draw on.
  Step();
  bezier->setPoints(kOneCurve);
  EXPECT_EQ(bezier->curveCount, 1);
  // Ten is the segment count when the test sets none, so index i lies at t = (i + 1) / 10 and
  // index 4 is the midpoint.
  ASSERT_EQ(renderer->PositionCount(), 10);
  EXPECT_EQ(renderer->GetPosition(9), (Vector3{3, 0, 0}));
  // t = 0.5: (p0 + 3 p1 + 3 p2 + p3) / 8.
  EXPECT_EQ(renderer->GetPosition(4), (Vector3{1.5f, 2.25f, 0}));
  // The start point (t = 0) is not drawn: the first point is at t = 0.1.
  EXPECT_EQ(renderer->GetPosition(0), bezier->CalculateCubicBezierPoint(0.1f, kOneCurve[0], kOneCurve[1], kOneCurve[2],
                                                                       kOneCurve[3]));
  EXPECT_NE(renderer->GetPosition(0), kOneCurve[0]);
}

TEST_F(BezierTest, OriginOffsetMovesOnlyTheStartAndItsHandle) {
  Step();
  bezier->originOffset = {0, 0, 8};
  // Two segments give t = 0.5 and t = 1, so index 0 is the midpoint and index 1 the end, which the
  // offset must not move.
  bezier->SEGMENT_COUNT = 2;
  bezier->setPoints(kOneCurve);
  ASSERT_EQ(renderer->PositionCount(), 2);
  EXPECT_EQ(renderer->GetPosition(1), kOneCurve[3]);
  // At t = 0.5 the offset weighs (1 + 3) / 8 of the curve.
  EXPECT_EQ(renderer->GetPosition(0), (Vector3{1.5f, 2.25f, 4}));
}

TEST_F(BezierTest, ChainedCurvesShareTheirJoiningPoint) {
  Step();
  bezier->SEGMENT_COUNT = 4;
  bezier->setPoints({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}});
  EXPECT_EQ(bezier->curveCount, 2);
  // Two curves of four segments each. Index 3 ends the first curve and index 7 the second; the
  // joining point appears once, because a curve's start is not drawn.
  ASSERT_EQ(renderer->PositionCount(), 8);
  EXPECT_EQ(renderer->GetPosition(3), (Vector3{1, 0, 0}));
  EXPECT_EQ(renderer->GetPosition(7), (Vector3{2, 0, 0}));
}

TEST_F(BezierTest, CurveWithoutItsFourthPointIsSkipped) {
  Step();
  bezier->SEGMENT_COUNT = 4;
  // Six points make two curves by count, but the second lacks its end point.
  bezier->setPoints({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}});
  EXPECT_EQ(bezier->curveCount, 2);
  // Four positions from the complete curve, and none kept empty for the skipped one.
  EXPECT_EQ(renderer->PositionCount(), 4);
  EXPECT_EQ(renderer->GetPosition(3), (Vector3{1, 0, 0}));
}

TEST_F(BezierTest, WithoutARendererNothingIsDrawn) {
  auto* bare = engine::SceneObject::Create("bare")->AddComponent<foundation::Bezier>();
  Step();
  EXPECT_FALSE(bare->lineRenderer);
  // The curves are still counted, though there is no renderer to pass the positions to.
  bare->setPoints(kOneCurve);
  EXPECT_EQ(bare->curveCount, 1);
}

TEST_F(BezierTest, ResetOnlyRecountsTheCurves) {
  bezier->controlPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}};
  // Called without a Step, so the component has not started: the count comes from Reset alone, and
  // the renderer stays unset.
  bezier->Reset();
  EXPECT_EQ(bezier->curveCount, 2);
  EXPECT_EQ(renderer->PositionCount(), 0);
  EXPECT_FALSE(bezier->lineRenderer);
}

}  // namespace
