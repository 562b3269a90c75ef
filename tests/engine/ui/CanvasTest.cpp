/*
 * Checks how a root canvas follows the screen and its scale factor, how a nested canvas picks its
 * sorting order, and how a scaler works out the factor from screen size or dpi. The fixture's
 * screen is 1000 x 800, and the figures in these tests rest on it. A factor set by hand shows at
 * once, a new resolution is followed by ForceUpdateCanvases, and the scaler tests run a frame with
 * Step before they read the factor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Canvas;
using engine::CanvasScaler;
using engine::Vector2;
using engine::Vector3;

class CanvasTest : public engine::testing::UiTest {};

TEST_F(CanvasTest, ARootOverlayCanvasCoversTheScreenInItsOwnUnits) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* rt = canvas->GetRectTransform();
  EXPECT_EQ(rt->GetRect().Size(), Vector2(1000, 800));
  EXPECT_EQ(rt->Position(), Vector3(500, 400, 0));

  // The canvas goes on covering 1000 x 800 pixels, so its size in units halves and its local scale
  // makes up the difference.
  canvas->SetScaleFactor(2);
  EXPECT_EQ(rt->GetRect().Size(), Vector2(500, 400));
  EXPECT_EQ(rt->LocalScale(), Vector3(2, 2, 2));
  // A child at the canvas's top-right corner lands on the screen's.
  auto* child = engine::RectTransform::Create("Corner", rt);
  child->SetAnchorMin(Vector2(1, 1));
  child->SetAnchorMax(Vector2(1, 1));
  child->SetAnchoredPosition(Vector2::zero);
  EXPECT_EQ(child->Position(), Vector3(1000, 800, 0));

  engine::Screen::SetResolution(640, 480, true);
  Canvas::ForceUpdateCanvases();
  // The factor is still 2, so 640 x 480 pixels are 320 x 240 units.
  EXPECT_EQ(rt->GetRect().Size(), Vector2(320, 240));
  EXPECT_EQ(child->Position(), Vector3(640, 480, 0));
}

TEST_F(CanvasTest, NestedCanvasesSortWithTheirParentUnlessTheyOverride) {
  Canvas* root = MakeCanvas("Root", 5);
  auto* nestedRt = engine::RectTransform::Create("Nested", root->GetTransform());
  auto* nested = nestedRt->GetSceneObject()->AddComponent<Canvas>();
  nested->SetSortingOrder(9);
  EXPECT_FALSE(nested->IsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), root);
  // The nested canvas's own 9 has no effect until it overrides; until then the root's 5 counts.
  EXPECT_EQ(nested->RenderSortingOrder(), 5);
  nested->SetOverrideSorting(true);
  EXPECT_EQ(nested->RenderSortingOrder(), 9);
}

struct ScaleCase {
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float expected;
};

// Each ScaleCase runs as a test of its own, with its own fixture.
class CanvasScalerMatchTest : public CanvasTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerMatchTest, ScaleWithScreenSize) {
  // Screen 1000 x 800 against a reference of 500 x 800: width ratio 2, height ratio 1.
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(500, 800));
  scaler->SetScreenMatchMode(GetParam().mode);
  scaler->SetMatchWidthOrHeight(GetParam().match);
  Step();
  EXPECT_NEAR(canvas->ScaleFactor(), GetParam().expected, 1e-5);
  EXPECT_NEAR(canvas->GetRectTransform()->GetRect().width, 1000 / GetParam().expected, 1e-3);
}

// Match 0 takes the width ratio 2 and match 1 the height ratio 1. Halfway gives the geometric
// mean, sqrt(2 * 1) = 1.414, not the average 1.5. Expand takes the smaller ratio, so the canvas is
// no smaller than the reference on either axis, and Shrink takes the larger.
INSTANTIATE_TEST_SUITE_P(Modes, CanvasScalerMatchTest,
                         ::testing::Values(ScaleCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 2},
                                           ScaleCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1},
                                           ScaleCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5F,
                                                     std::sqrt(2.0F)},
                                           ScaleCase{CanvasScaler::ScreenMatchMode::Expand, 0, 1},
                                           ScaleCase{CanvasScaler::ScreenMatchMode::Shrink, 0, 2}));

TEST_F(CanvasTest, ConstantPhysicalSizeUsesTheFallbackWhenTheDpiIsUnknown) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* scaler = canvas->GetSceneObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
  // Zero means an unknown dpi, for which the scaler falls back to 96; a known 144 gives 144 / 72 =
  // 2.
  engine::Screen::SetDpi(0);
  Step();
  EXPECT_NEAR(canvas->ScaleFactor(), 96.0F / 72.0F, 1e-5);
  engine::Screen::SetDpi(144);
  Step();
  EXPECT_NEAR(canvas->ScaleFactor(), 2.0F, 1e-5);
}

}  // namespace
