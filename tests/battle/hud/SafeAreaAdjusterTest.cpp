/*
 * Checks how the safe area adjuster moves and scales the regions of a wide screen's canvas,
 * judging by each region's name. SetUp builds a small canvas with one region for each rule and
 * registers it in the adjuster's list; a test then sets the static screen size, runs SafeAreaSetUp
 * and compares positions. The screen size must be set before that call, and it is restored
 * afterwards because it is shared beyond the fixture.
 */
#include "battle/hud/SafeAreaAdjuster.h"

#include <gtest/gtest.h>

#include "app/GameDefine.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/EngineTest.h"

namespace Battle::Hud {
namespace {

using engine::RectTransform;
using engine::Vector2;

class SafeAreaAdjusterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedWidth = GameDefine::GAMEDEFINE::OriginalScreenWidth;
    savedHeight = GameDefine::GAMEDEFINE::OriginalScreenHeight;
    canvas = RectTransform::Create("MainCanvas");
    // The reference height of 720 is the one the tests divide by the screen height to turn pixels
    // into canvas units.
    canvas->GetSceneObject()->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(Vector2(1280, 720));
    adjuster = canvas->GetSceneObject()->AddComponent<SafeAreaAdjuster>();
    top = Region("Top");
    Frame(Child(top, "EnemyPanel"), "EnemyStatusFrameImg");
    bottom = Region("Bottom");
    // This frame lies one level deeper than the enemy one, so the search for frames has to go
    // below a panel's direct children.
    Frame(Child(Child(bottom, "CharacterPanel"), "Inner"), "CharacterStatusFrameImg");
    right = Region("Right");
    rightChild = Child(right, "Buttons");
    rightChild->SetAnchoredPosition(Vector2(-10, 20));
    bottomRight = Region("BottomRight");
    empty = Child(bottomRight, "Empty");
    full = Child(bottomRight, "Full");
    // The widest child and the tallest child are different ones, so the expected room of 100 by 80
    // can't come from a single child.
    Child(full, "A")->SetSizeDelta(Vector2(100, 40));
    Child(full, "B")->SetSizeDelta(Vector2(60, 80));
    damage = Region("TotalDamageText");
    left = Region("Left");
    other = Region("Elsewhere");
    adjuster->scales.emplace_back();  // a missing entry is skipped
  }
  void TearDown() override {
    GameDefine::GAMEDEFINE::OriginalScreenWidth = savedWidth;
    GameDefine::GAMEDEFINE::OriginalScreenHeight = savedHeight;
    EngineTest::TearDown();
  }
  // Each region starts at (5, 7), so a test can tell a value that was replaced from one that was
  // shifted.
  RectTransform* Region(const char* name) {
    RectTransform* rect = Child(canvas, name);
    rect->SetAnchoredPosition(Vector2(5, 7));
    adjuster->scales.emplace_back(rect);
    return rect;
  }
  static RectTransform* Child(RectTransform* parent, const char* name) { return RectTransform::Create(name, parent); }
  RectTransform* Frame(RectTransform* parent, const char* name) {
    RectTransform* frame = Child(parent, name);
    frame->SetOffsetMin(Vector2(-3, 0));
    frames.push_back(frame);
    return frame;
  }
  void Screen(float width, float height) {
    GameDefine::GAMEDEFINE::OriginalScreenWidth = width;
    GameDefine::GAMEDEFINE::OriginalScreenHeight = height;
  }
  static void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  }

  float savedWidth = 0, savedHeight = 0;
  RectTransform* canvas = nullptr;
  SafeAreaAdjuster* adjuster = nullptr;
  RectTransform *top = nullptr, *bottom = nullptr, *right = nullptr, *rightChild = nullptr, *bottomRight = nullptr;
  RectTransform *empty = nullptr, *full = nullptr, *damage = nullptr, *left = nullptr, *other = nullptr;
  std::vector<RectTransform*> frames;
};

TEST_F(SafeAreaAdjusterTest, ScreensNarrowerThanTwoToOneKeepTheirLayout) {
  // The second size is just under the limit: 2159 / 1080 is about 1.999. At 2160 the ratio would
  // be exactly 2.
  for (auto [w, h] : {std::pair{1920.0f, 1080.0f}, std::pair{2159.0f, 1080.0f}}) {
    Screen(w, h);
    const Vector2 topMin = top->OffsetMin();
    adjuster->SafeAreaSetUp();
    ExpectNear(top->OffsetMin(), topMin);
    ExpectNear(bottom->AnchoredPosition(), Vector2(5, 7));
    EXPECT_EQ(right->LocalScale(), engine::Vector3::one);
    ExpectNear(empty->AnchoredPosition(), Vector2(0, 0));
  }
}

TEST_F(SafeAreaAdjusterTest, AWideScreenPullsEveryNamedRegionInsideTheSafeRectangle) {
  // m = 132, d = 63, r = 720 / 1125 = 0.64: 84.48 canvas units at each side, 40.32 upwards.
  Screen(2436, 1125);
  adjuster->SafeAreaSetUp();
  // The side offsets are replaced: the starting 5 is gone from them. The bottom's height is
  // shifted instead, from 7 to 47.32.
  EXPECT_NEAR(top->OffsetMin().x, 84.48f, 1e-3f);
  EXPECT_NEAR(top->OffsetMax().x, -84.48f, 1e-3f);
  EXPECT_NEAR(bottom->OffsetMin().x, 84.48f, 1e-3f);
  EXPECT_NEAR(bottom->AnchoredPosition().y, 7 + 40.32f, 1e-3f);
  // Frames go outwards by the same 84.48 their region moved in, so they still reach the screen's
  // edge: -3 - 84.48 = -87.48.
  for (RectTransform* frame : frames) EXPECT_NEAR(frame->OffsetMin().x, -3 - 84.48f, 1e-3f);
  EXPECT_NEAR(right->LocalScale().x, 0.9f, 1e-6f);
  // For this region the children move, not the region: x goes from -10 to -94.48, and y from 20 to
  // 80.48 with one and a half times the upward margin.
  ExpectNear(rightChild->AnchoredPosition(), Vector2(-10 - 84.48f, 20 + 40.32f * 1.5f));
  // A childless entry keeps its size and sits at (-(m r), d r); the other leaves room for its children.
  ExpectNear(empty->AnchoredPosition(), Vector2(-84.48f, 40.32f));
  EXPECT_EQ(empty->SizeDelta(), Vector2(100, 100));
  EXPECT_NEAR(empty->LocalScale().x, 0.8f, 1e-6f);
  // The factor 0.4 is half of the 0.8 scale, so half of the scaled 100 by 80 is added to the
  // margins: x = -84.48 - 40 = -124.48 and y = 32 + 40.32 = 72.32.
  ExpectNear(full->AnchoredPosition(), Vector2(-84.48f - 100 * 0.4f, 80 * 0.4f + 40.32f));
  ExpectNear(damage->AnchoredPosition(), Vector2(5 - 84.48f, 7));
  ExpectNear(left->AnchoredPosition(), Vector2(5 + 84.48f, 7));
  // A region whose name has no rule stays where it was, even though it is registered.
  ExpectNear(other->AnchoredPosition(), Vector2(5, 7));
}

TEST_F(SafeAreaAdjusterTest, RunningTwiceAppliesTheAdjustmentTwice) {
  Screen(2436, 1125);
  adjuster->SafeAreaSetUp();
  adjuster->SafeAreaSetUp();
  // The adjuster keeps no memory of a former run: the shift adds up to 5 + 168.96 = 173.96 and the
  // scale to 0.9 * 0.9 = 0.81. Run it once for each layout.
  ExpectNear(left->AnchoredPosition(), Vector2(5 + 2 * 84.48f, 7));
  EXPECT_NEAR(right->LocalScale().x, 0.81f, 1e-5f);
}

}  // namespace
}  // namespace Battle::Hud
