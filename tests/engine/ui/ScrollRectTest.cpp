/*
 * Checks a scroll view frame by frame: dragging, the fling after release, the three edge
 * behaviours, content moved by code, and normalized positions. The tests act on the view or its
 * content, run frames with Step where the view has to react, and then read the content's height
 * and the recorded change events. A normalized position of 1 means the top is in view and 0 the
 * bottom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

// A 400 x 400 view centred on the screen point (500, 400), scrolling a 400 x 1000 content whose
// top edge starts at the view's top edge.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    view = RectTransform::Create("View");
    view->SetSizeDelta(Vector2(400, 400));
    view->SetPosition(Vector3(500, 400, 0));
    content = RectTransform::Create("Content", view);
    // With the pivot on the top edge, the content's local y is the height of its top. It is 200 at
    // the top of the list and 200 + (1000 - 400) = 800 at the bottom, and the tests use these two
    // numbers throughout.
    content->SetPivot(Vector2(0.5F, 1));
    content->SetSizeDelta(Vector2(400, 1000));
    content->SetLocalPosition(Vector3(0, 200, 0));
    scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
    // One frame settles the view, so events caused by the set-up are cleared and do not count in a
    // test.
    Step();
    changes.clear();
  }

  // Plays a whole drag through the handlers in the order they expect, moving an equal part of the
  // way each frame. No frame runs after the release, so a caller can read the velocity and
  // position as the drag left them.
  void Drag(Vector2 from, Vector2 to, int frames) {
    PointerEventData data(nullptr);
    data.SetPosition(from);
    scroll->OnInitializePotentialDrag(data);
    scroll->OnBeginDrag(data);
    for (int i = 1; i <= frames; ++i) {
      data.SetPosition(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      scroll->OnDrag(data);
      Step();
    }
    scroll->OnEndDrag(data);
  }

  float Y() const { return content->LocalPosition().y; }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollRect* scroll = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, DragMovesTheContentAlongTheEnabledAxisOnly) {
  Drag(Vector2(500, 300), Vector2(450, 450), 10);
  // The pointer rose by 150, so the content goes from 200 to 350. The 50 to the left is dropped
  // because horizontal scrolling is off.
  EXPECT_FLOAT_EQ(Y(), 350);
  EXPECT_FLOAT_EQ(content->LocalPosition().x, 0);
  EXPECT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 1 - 150.0F / 600.0F, 1e-4F);
}

TEST_F(ScrollRectTest, InertiaCarriesTheFlingAndSlowsItDown) {
  Drag(Vector2(500, 200), Vector2(500, 400), 10);  // 20 units a frame, 1200 per second
  ASSERT_GT(scroll->Velocity().y, 500);
  const float released = Y();
  Step();
  const float firstStep = Y() - released;
  EXPECT_GT(firstStep, 0);
  Step(10);
  const float before = Y();
  Step();
  // A later frame must cover less ground than the first one after the release.
  EXPECT_LT(Y() - before, firstStep);
  // Stopping drops the velocity at once.
  scroll->StopMovement();
  const float stopped = Y();
  Step();
  EXPECT_FLOAT_EQ(Y(), stopped);
}

TEST_F(ScrollRectTest, MovementTypesAtTheEdge) {
  // The two flags are what is expected: whether the content gets more than half a unit past its
  // top edge at some moment, and whether it rests within half a unit of it at the end.
  struct Case {
    ScrollRect::MovementType type;
    bool passesTheEdge;
    bool endsAtTheEdge;
  };
  for (const Case& c : std::vector<Case>{{ScrollRect::MovementType::Clamped, false, true},
                                         {ScrollRect::MovementType::Elastic, true, true},
                                         {ScrollRect::MovementType::Unrestricted, true, false}}) {
    scroll->SetMovementType(c.type);
    // Every round starts again from the top, wherever the round before left the content.
    content->SetLocalPosition(Vector3(0, 200, 0));
    Step();
    scroll->SetVelocity(Vector2(0, -3000));  // pushes the content down past its top edge
    float lowest = Y();
    for (int i = 0; i < 120; ++i) {
      Step();
      // The lowest point is kept for each frame because elastic content comes back, and its final
      // place alone would hide the overshoot.
      lowest = std::min(lowest, Y());
    }
    EXPECT_EQ(lowest < 199.5F, c.passesTheEdge) << static_cast<int>(c.type) << " lowest " << lowest;
    EXPECT_EQ(Y() > 199.5F && Y() < 200.5F, c.endsAtTheEdge) << static_cast<int>(c.type) << " at " << Y();
  }
}

TEST_F(ScrollRectTest, ContentMovedByCodeRaisesTheChangeAndDrivesTheBar) {
  RectTransform* barObject = RectTransform::Create("Bar", view);
  auto* bar = barObject->GetSceneObject()->AddComponent<Scrollbar>();
  scroll->SetVerticalScrollbar(bar);
  scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
  content->SetLocalPosition(Vector3(0, 800, 0));  // scrolled to the bottom
  Step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_NEAR(changes[0].y, 0, 1e-4F);
  // The bar's size is the visible share, 400 / 1000.
  EXPECT_NEAR(bar->Size(), 0.4F, 1e-4F);
  EXPECT_NEAR(bar->Value(), 0, 1e-4F);
  Step();
  EXPECT_EQ(changes.size(), 1u);  // nothing moved
}

TEST_F(ScrollRectTest, ANormalizedPositionMovesTheContentWithinItsRange) {
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 800) << "the bottom in view";
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0);
  scroll->SetVerticalNormalizedPosition(0.5F);
  // Half of the range from 200 to 800.
  EXPECT_FLOAT_EQ(Y(), 500);
  scroll->SetVerticalNormalizedPosition(7);
  EXPECT_FLOAT_EQ(Y(), 200) << "clamped to the top";
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
  content->SetSizeDelta(Vector2(400, 300));
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(Y(), 200) << "a content that fits does not move";
}

}  // namespace
}  // namespace engine::testing
