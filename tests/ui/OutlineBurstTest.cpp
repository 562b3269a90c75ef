/*
 * Checks two visual effects on UI images. The outline effect is tested through the image's vertex
 * stream: shifted copies of the element come first and the element itself last, so it is drawn on
 * top of its rings. The ripple effect is tested as a sequence in time, with pointer events
 * starting its phases and fixed steps of 0.05 s moving them on while the circle sizes are read.
 */
#include "ui/OutlineBurst.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/OutlineBurstParams.h"
#include "ui/RippleEffect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/PointerEventData.h"

namespace {

using BaseSystem::UI::OutlineBurst;
using engine::Color;
using engine::UIVertex;
using engine::Vector2;

class OutlineBurstTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = MakeImage("Label", MakeCanvas("Canvas")->GetTransform(), Vector2(20, 10));
    // Counted before the outline is added, so this is the vertex count of the bare element that
    // later tests multiply.
    plainCount = static_cast<int>(Stream().size());
    outline = image->GetSceneObject()->AddComponent<OutlineBurst>();
  }
  std::vector<UIVertex> Stream() {
    // Marking the vertices dirty makes the mesh pick up changes to effectParam, which the tests
    // assign directly as a plain field.
    image->SetVerticesDirty();
    std::vector<UIVertex> stream;
    image->Mesh().GetUIVertexStream(stream);
    return stream;
  }
  engine::Image* image = nullptr;
  OutlineBurst* outline = nullptr;
  int plainCount = 0;
};

TEST_F(OutlineBurstTest, ARingOfEightCopiesSitsBeneathTheElement) {
  // The reference stream is taken with the effect switched off, so the positions compared below
  // come from the same image and the same rect.
  const std::vector<UIVertex> plain = [&] {
    outline->SetEnabled(false);
    auto s = Stream();
    outline->SetEnabled(true);
    return s;
  }();
  outline->effectParam = {{.count = 8, .degree = 0, .offset = {0, 0}, .color = Color::white, .distance = 2}};
  const std::vector<UIVertex> stream = Stream();
  const size_t n = plain.size();
  // Eight copies and the element make nine blocks of n vertices. Block k is shifted by 2 at an
  // angle of k * 45 degrees, so copy 0 moves by (2, 0) and copy 2 by (0, 2).
  ASSERT_EQ(stream.size(), 9 * n);
  for (size_t k = 0; k < 8; ++k) {
    const double angle = k * 2 * 3.14159265358979 / 8;
    for (size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(stream[k * n + i].position.x, plain[i].position.x + 2 * std::cos(angle), 1e-4);
      EXPECT_NEAR(stream[k * n + i].position.y, plain[i].position.y + 2 * std::sin(angle), 1e-4);
    }
  }
  for (size_t i = 0; i < n; ++i) EXPECT_EQ(stream[8 * n + i].position, plain[i].position);  // the element stays last
}

TEST_F(OutlineBurstTest, EmptyRingsAddNothing) {
  // Only the first ring has copies: 4 of them plus the element give 5 times the plain count. A
  // count of 0 and a default ring both add nothing.
  outline->effectParam = {{.count = 4, .distance = 1}, {.count = 0, .distance = 3}, {}};
  EXPECT_EQ(static_cast<int>(Stream().size()), 5 * plainCount);
}

TEST_F(OutlineBurstTest, CopiesTakeTheTintTimesTheVertexAlpha) {
  struct Case {
    uint8_t vertexAlpha;
    Color tint;
    uint8_t copyAlpha;
  } cases[] = {{128, Color(1, 0, 0, 1), 128}, {0, Color(1, 0, 0, 1), 0}, {255, Color(0, 0, 1, 0.5F), 128}, {51, Color(0, 1, 0, 0.5F), 25}};
  // Red comes from the tint, while alpha is the product of tint and vertex alpha. The expected
  // bytes fit a tint alpha of 0.5 held as 128: 255 * 128 / 255 gives 128, and 51 * 128 / 255 =
  // 25.6 is cut to 25.
  for (const Case& c : cases) {
    image->SetColor(Color(1, 1, 1, c.vertexAlpha / 255.0F));
    outline->effectParam = {{.count = 1, .color = c.tint, .distance = 1}};
    const std::vector<UIVertex> stream = Stream();
    const engine::Color32 tint(c.tint);
    EXPECT_EQ(stream.front().color.a, c.copyAlpha) << int(c.vertexAlpha);
    EXPECT_EQ(stream.front().color.r, tint.r);
    // The last vertex belongs to the element, whose own alpha must not be touched by the tint.
    EXPECT_EQ(stream.back().color.a, c.vertexAlpha);
  }
}

TEST_F(OutlineBurstTest, NamedLooksComeFromTheSharedAsset) {
  ASSERT_NE(BaseSystem::UI::OutlineBurstParams::data(), nullptr);
  outline->SetEffectParams("TabOn");
  ASSERT_FALSE(outline->effectParam.empty());
  EXPECT_GT(static_cast<int>(Stream().size()), plainCount);
  // An unknown name clears the rings set by the earlier name instead of keeping them, so the mesh
  // falls back to the plain count.
  outline->SetEffectParams("NoSuchLook");
  EXPECT_TRUE(outline->effectParam.empty());
  EXPECT_EQ(static_cast<int>(Stream().size()), plainCount);
}

}  // namespace

namespace {

using BaseSystem::UI::Effect::RippleEffect;

class RippleEffectTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    button = MakeImage("Button", MakeCanvas("Canvas")->GetTransform(), Vector2(100, 40));
    ripple = button->GetSceneObject()->AddComponent<RippleEffect>();
    ripple->onClick().AddListener([this] { ++clicks; });
    Step(2);  // set up one frame after its start
  }
  // Children 0 and 1 are the press circles and child 2 is the release circle. Call this only while
  // a ripple exists, because ripple() is null once the effect has ended.
  float CircleSize(int child) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(ripple->ripple()->GetTransform()->GetChild(child));
    return rect->SizeDelta().x;
  }
  engine::Image* button = nullptr;
  RippleEffect* ripple = nullptr;
  int clicks = 0;
  engine::PointerEventData data{nullptr};
};

TEST_F(RippleEffectTest, AQuickTapGrowsThePressCirclesThenTheReleaseCircleAndEnds) {
  ASSERT_EQ(ripple->diameter(), 200);
  EXPECT_NE(button->GetSceneObject()->GetComponent<engine::RectMask2D>(), nullptr);
  ripple->OnPointerDown(data);
  // The click is raised on the press, before any release.
  EXPECT_EQ(clicks, 1);
  ASSERT_NE(ripple->ripple(), nullptr);
  EXPECT_FALSE(ripple->isDone());
  engine::Transform* inner = ripple->ripple()->GetTransform()->Find("RippleIn");
  ASSERT_EQ(inner->ChildCount(), 1);  // a copy of the button, without its ripple
  EXPECT_EQ(inner->GetChild(0)->GetSceneObject()->GetComponent<RippleEffect>(), nullptr);

  // The release comes 0.3 s into the press phase. At 0.6 s the press circles are full and the
  // release circle has not begun, at 0.9 s it is growing, and by 1.3 s the ripple object is gone.
  Step(6, 0.05F);
  ripple->OnPointerUp(data);  // noted; the press phase runs on
  Step(6, 0.05F);
  EXPECT_FLOAT_EQ(CircleSize(0), 200);
  EXPECT_FLOAT_EQ(CircleSize(1), 200);
  EXPECT_FLOAT_EQ(CircleSize(2), 0);
  Step(6, 0.05F);
  EXPECT_GT(CircleSize(2), 0);
  Step(8, 0.05F);
  EXPECT_EQ(ripple->ripple(), nullptr);
  EXPECT_TRUE(ripple->isDone());
}

TEST_F(RippleEffectTest, AHeldPressKeepsItsCirclesUntilTheRelease) {
  ripple->OnPointerDown(data);
  // After 1.5 s, longer than the whole quick tap takes, the held circles are still there and the
  // release circle has not started.
  Step(30, 0.05F);
  EXPECT_FLOAT_EQ(CircleSize(0), 200);
  EXPECT_FLOAT_EQ(CircleSize(2), 0);
  ripple->OnPointerUp(data);  // no phase runs: the release phase starts at once
  Step(4, 0.05F);
  EXPECT_GT(CircleSize(2), 0);
  engine::SceneObject* same = ripple->ripple();
  ripple->OnPointerDown(data);  // a press in the release phase restarts the press on the same ripple
  EXPECT_EQ(ripple->ripple(), same);
  EXPECT_FLOAT_EQ(CircleSize(2), 0);
  EXPECT_EQ(clicks, 2);
  // No release follows the second press, so the ripple must still exist after another 1.5 s.
  Step(30, 0.05F);
  EXPECT_NE(ripple->ripple(), nullptr);
}

}  // namespace
