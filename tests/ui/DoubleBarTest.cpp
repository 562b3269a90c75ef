/*
 * Exercises a bar with two layers, a "now" value and a "new" value, and reads the result back from
 * the layers' RectTransforms. The fixture builds the bar with a range of 0 to 100 and hands it
 * both layers; a test then sets values or the direction and looks at anchors, rects or an image's
 * fill amount. The expected numbers follow from the value's fraction of the range, so 30 of 100
 * shows up as 0.3.
 */
#include "ui/DoubleBar.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using BaseSystem::UI::DoubleBar;
using engine::RectTransform;
using engine::Vector2;

class DoubleBarTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The width counts later: 30 percent of 200 is the 60 units the offset test expects for the
    // now layer.
    RectTransform* root = RectTransform::Create("Bar", MakeCanvas("Canvas")->GetTransform());
    root->SetSizeDelta({200, 20});
    RectTransform* area = RectTransform::Create("Fill Area", root);
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    now = RectTransform::Create("Now", area);
    next = RectTransform::Create("New", area);
    // With no size of its own, a layer's rect is exactly the span between its anchors.
    next->SetSizeDelta({0, 0});
    now->SetSizeDelta({0, 0});
    bar = root->GetSceneObject()->AddComponent<DoubleBar>();
    bar->SetMaxValue(100);
    bar->SetNowFillRect(now);
    bar->SetNewFillRect(next);
  }
  RectTransform* now = nullptr;
  RectTransform* next = nullptr;
  DoubleBar* bar = nullptr;
};

TEST_F(DoubleBarTest, LayersFollowTheirValuesInEveryDirection) {
  struct Case {
    DoubleBar::Direction direction;
    // The reversed directions grow from the far edge, so a fraction of 0.3 moves the minimum
    // anchor to 1 - 0.3 = 0.7 and leaves the maximum at 1.
    Vector2 nowMin, nowMax;
  } cases[] = {
      {DoubleBar::Direction::LeftToRight, {0, 0}, {0.3F, 1}},
      {DoubleBar::Direction::RightToLeft, {0.7F, 0}, {1, 1}},
      {DoubleBar::Direction::BottomToTop, {0, 0}, {1, 0.3F}},
      {DoubleBar::Direction::TopToBottom, {0, 0.7F}, {1, 1}},
  };
  bar->SetNowValue(30);
  bar->SetNewValue(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    bar->SetDirection(c.direction);
    EXPECT_NEAR(now->AnchorMin().x, c.nowMin.x, 1e-6);
    EXPECT_NEAR(now->AnchorMin().y, c.nowMin.y, 1e-6);
    EXPECT_NEAR(now->AnchorMax().x, c.nowMax.x, 1e-6);
    EXPECT_NEAR(now->AnchorMax().y, c.nowMax.y, 1e-6);
  }
  // The loop ends on TopToBottom, so the direction is put back before the new layer is checked: 50
  // of 100 gives 0.5.
  bar->SetDirection(DoubleBar::Direction::LeftToRight);
  EXPECT_EQ(next->AnchorMax(), Vector2(0.5F, 1));
  EXPECT_TRUE(bar->Tracker().IsDriven(now));
}

TEST_F(DoubleBarTest, TheNewLayerCanStartWhereTheNowLayerEnds) {
  bar->SetIsNewShowDiffWithNow(true);
  bar->SetNowValue(30);
  bar->SetNewValue(50);
  EXPECT_FLOAT_EQ(next->AnchoredPosition().x, now->AnchoredPosition().x + now->GetRect().width);
  EXPECT_FLOAT_EQ(now->GetRect().width, 60);
}

TEST_F(DoubleBarTest, AFilledImageTakesTheFractionAsItsFillAmount) {
  // A filled image keeps the whole area as its rect and shows the fraction through its fill
  // amount, so the anchors must stay at 0 and 1.
  auto* image = now->GetSceneObject()->AddComponent<engine::Image>();
  image->SetType(engine::Image::Type::Filled);
  bar->SetNowValue(30);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.3F);
  EXPECT_EQ(now->AnchorMin(), Vector2(0, 0));
  EXPECT_EQ(now->AnchorMax(), Vector2(1, 1));
}

TEST_F(DoubleBarTest, ValuesAreClampedAndWholeNumbersRoundHalfToEven) {
  bar->SetNowValue(150);
  EXPECT_EQ(bar->nowValue(), 100);
  bar->SetWholeNumbers(true);
  // Halves go to the even neighbour: 41.5 and 42.5 both give 42, while 43.5 gives 44. The last
  // case, -3, is clamped to the minimum.
  const std::pair<float, float> cases[] = {{41.5F, 42}, {42.5F, 42}, {43.5F, 44}, {-3, 0}};
  for (auto [in, out] : cases) {
    bar->SetNewValue(in);
    EXPECT_EQ(bar->newValue(), out) << in;
  }
  // 0.255 of 100 is 25.5, which rounds to 26; the normalised value is then read back from the
  // rounded one, 26 / 100.
  bar->SetNormalizedNowValue(0.255F);
  EXPECT_EQ(bar->nowValue(), 26);
  EXPECT_FLOAT_EQ(bar->normalizedNowValue(), 0.26F);
}

TEST_F(DoubleBarTest, ARangeOfNoWidthIsRefused) {
  bar->SetNowValue(40);
  bar->SetMaxValue(0);  // equal to the minimum
  EXPECT_EQ(bar->maxValue(), 100);
  // The same refusal from the other side: the maximum is still 100, so the minimum stays 0.
  bar->SetMinValue(100);
  EXPECT_EQ(bar->minValue(), 0);
  // 40 becomes 20, which is the whole of the new range, so the layer reaches anchor 1.
  bar->SetMaxValue(20);  // shrinking clamps the values again
  EXPECT_EQ(bar->nowValue(), 20);
  EXPECT_EQ(now->AnchorMax().x, 1);
}

TEST_F(DoubleBarTest, WithoutANowLayerNothingIsDrawn) {
  bar->SetNowFillRect(nullptr);
  // Anchors set by hand act as a marker: a bar that drew the new layer would move the maximum to
  // 0.5.
  next->SetAnchorMax({1, 1});
  bar->SetNewValue(50);
  EXPECT_EQ(next->AnchorMax(), Vector2(1, 1));
  EXPECT_FALSE(bar->Tracker().IsDriven(next));
}

}  // namespace
