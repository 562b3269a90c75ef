/*
 * Checks which graphics a screen point hits and in what order, topmost first. Sorting order
 * between canvases decides first, then the place in the hierarchy. Hits depend on an enabled
 * raycaster on the graphic's own canvas, on the graphic's state and on the canvas groups above it.
 * The last test carries hits into pointer event data, which finds the cameras of the pressed and
 * the entered canvas through them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GraphicRaycaster;
using engine::RaycastResult;
using engine::Vector2;

class GraphicRaycasterTest : public engine::testing::UiTest {
 protected:
  // Returns the names of the objects hit across all canvases in the scene, in the order RaycastAll
  // leaves them, so one comparison covers both the content and the order.
  static std::vector<std::string> HitsAt(Vector2 point) {
    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll(point, results);
    std::vector<std::string> names;
    for (auto& r : results) names.push_back(r.gameObject->Name());
    return names;
  }
  using Names = std::vector<std::string>;
};

// Screen (500, 400) is the centre of every canvas.
TEST_F(GraphicRaycasterTest, LaterSiblingsAndChildrenAreOnTop) {
  auto* canvas = MakeCanvas("Canvas");
  auto* back = MakeImage("Back", canvas->GetTransform(), Vector2(400, 400));
  MakeImage("Child", back->GetTransform(), Vector2(100, 100));
  MakeImage("Front", canvas->GetTransform(), Vector2(200, 200));
  // Front beats Child although Child is deeper: all of Back's subtree lies beneath Back's next
  // sibling.
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"Front", "Child", "Back"}));
  // 150 right of the centre is beyond the half widths of Front (100) and Child (50) but within
  // Back's 200; 250 is beyond all three.
  EXPECT_EQ(HitsAt(Vector2(500 + 150, 400)), (Names{"Back"}));
  EXPECT_EQ(HitsAt(Vector2(500 + 250, 400)), (Names{}));
}

TEST_F(GraphicRaycasterTest, HigherSortingOrderWinsOverHierarchyOrder) {
  // High is created first, so by hierarchy alone Low would be on top; the sorting order has to
  // outweigh that.
  auto* high = MakeCanvas("High", 10);
  auto* low = MakeCanvas("Low", 0);
  MakeImage("OnHigh", high->GetTransform(), Vector2(100, 100));
  MakeImage("OnLow", low->GetTransform(), Vector2(100, 100));
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"OnHigh", "OnLow"}));
  low->SetSortingOrder(10);  // equal: the canvas later in the hierarchy is on top
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"OnLow", "OnHigh"}));
}

TEST_F(GraphicRaycasterTest, SkipsWhatCannotBeHit) {
  auto* canvas = MakeCanvas("Canvas");
  // The five images share one place and size, so one that wrongly takes the hit shows up by name
  // in the failure.
  auto* inactive = MakeImage("Inactive", canvas->GetTransform(), Vector2(100, 100));
  inactive->GetSceneObject()->SetActive(false);
  auto* disabled = MakeImage("Disabled", canvas->GetTransform(), Vector2(100, 100));
  disabled->SetEnabled(false);
  auto* noTarget = MakeImage("NoTarget", canvas->GetTransform(), Vector2(100, 100));
  noTarget->SetRaycastTarget(false);
  auto* blocked = MakeImage("Blocked", canvas->GetTransform(), Vector2(100, 100));
  // The group sits on the image's own object and applies to that image too.
  blocked->GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  auto* flipped = MakeImage("Flipped", canvas->GetTransform(), Vector2(100, 100));
  // Half a turn about y shows the image's back to the screen, although its rectangle still covers
  // the point.
  flipped->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 180, 0));
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{}));
}

TEST_F(GraphicRaycasterTest, CanvasGroupsAboveCountUntilOneIgnoresItsParents) {
  auto* canvas = MakeCanvas("Canvas");
  auto* panel = MakeImage("Panel", canvas->GetTransform(), Vector2(300, 300));
  auto* outer = panel->GetSceneObject()->AddComponent<engine::CanvasGroup>();
  outer->SetBlocksRaycasts(false);
  auto* inner = MakeImage("Inner", panel->GetTransform(), Vector2(100, 100));
  // The outer group applies to its own object as well as to those below it, so Panel and Inner are
  // both out.
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{}));
  auto* own = inner->GetSceneObject()->AddComponent<engine::CanvasGroup>();
  // Inner now answers to its own group alone, which blocks raycasts by default. Panel stays under
  // the outer group and is still not hit.
  own->SetIgnoreParentGroups(true);
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"Inner"}));
  own->SetEnabled(false);  // a disabled group counts for nothing
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{}));
}

// A screen that covers itself with another (the deck editor over the mission scene) switches
// its own raycaster off; its canvas must go deaf while the other stays live.
TEST_F(GraphicRaycasterTest, ADisabledRaycasterStopsItsCanvasTakingTouches) {
  auto* below = MakeCanvas("Below", 0);
  auto* above = MakeCanvas("Above", 5);
  MakeImage("OnBelow", below->GetTransform(), Vector2(100, 100));
  MakeImage("OnAbove", above->GetTransform(), Vector2(100, 100));
  // The fixture's canvases come with a raycaster, which is why one can be fetched here.
  auto* raycaster = below->GetSceneObject()->GetComponent<GraphicRaycaster>();
  raycaster->SetEnabled(false);
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"OnAbove"}));
  raycaster->SetEnabled(true);
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"OnAbove", "OnBelow"}));
}

TEST_F(GraphicRaycasterTest, ANestedCanvasNeedsItsOwnRaycaster) {
  auto* canvas = MakeCanvas("Canvas");
  auto* nestedRt = engine::RectTransform::Create("Nested", canvas->GetTransform());
  // Graphics belong to the nearest canvas above them, so with this one in between the outer
  // canvas's raycaster no longer covers InNested.
  nestedRt->GetSceneObject()->AddComponent<engine::Canvas>();
  MakeImage("InNested", nestedRt, Vector2(100, 100));
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{}));
  nestedRt->GetSceneObject()->AddComponent<GraphicRaycaster>();
  EXPECT_EQ(HitsAt(Vector2(500, 400)), (Names{"InNested"}));
}

TEST_F(GraphicRaycasterTest, TheRectIsTestedInTheGraphicsOwnSpace) {
  auto* canvas = MakeCanvas("Canvas");
  canvas->SetScaleFactor(2);
  auto* image = MakeImage("Image", canvas->GetTransform(), Vector2(100, 50), Vector2(100, 0));
  // Centre at canvas (100, 0) = screen (700, 400); half extents 100 x 50 screen pixels.
  EXPECT_EQ(HitsAt(Vector2(795, 445)), (Names{"Image"}));
  // The right edge is at 700 + 100 = 800, five pixels short of this point.
  EXPECT_EQ(HitsAt(Vector2(805, 400)), (Names{}));
  // A quarter turn swaps the half extents to 50 x 100 pixels around the same centre. The point 90
  // above the centre is now inside and the one 90 to its right is outside, the reverse of what the
  // unturned rectangle would give.
  image->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, 90));
  EXPECT_EQ(HitsAt(Vector2(700, 490)), (Names{"Image"}));
  EXPECT_EQ(HitsAt(Vector2(790, 400)), (Names{}));
}


// A drag maps its points through the camera of the canvas it was pressed on, whatever the
// pointer is over later; overlay canvases have none.
TEST_F(GraphicRaycasterTest, ThePressCameraIsTheCameraOfThePressedCanvas) {
  auto* overlay = MakeCanvas("Overlay", 5);
  auto* seen = MakeCanvas("Seen");
  auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
  seen->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  seen->SetWorldCamera(camera);
  // OnSeen is centred at screen (300, 400) and OnOverlay at (700, 400), so one pointer can press
  // the first and later be over the second.
  auto* onSeen = MakeImage("OnSeen", seen->GetTransform(), Vector2(100, 100), Vector2(-200, 0));
  MakeImage("OnOverlay", overlay->GetTransform(), Vector2(100, 100), Vector2(200, 0));

  auto firstHit = [](Vector2 point) {
    std::vector<RaycastResult> results;
    GraphicRaycaster::RaycastAll(point, results);
    // A miss gives an empty result, since front() on an empty list is undefined.
    return results.empty() ? RaycastResult() : results.front();
  };
  engine::PointerEventData pointer(nullptr);
  pointer.SetPointerPressRaycast(firstHit(Vector2(300, 400)));
  pointer.SetPointerCurrentRaycast(firstHit(Vector2(700, 400)));
  EXPECT_EQ(pointer.PressEventCamera(), camera);
  EXPECT_EQ(pointer.EnterEventCamera(), nullptr);

  // A nested canvas is seen through its root's camera; without a camera there is none.
  auto* nested = engine::RectTransform::Create("Nested", onSeen->GetTransform())->GetSceneObject()->AddComponent<engine::Canvas>();
  auto* nestedRaycaster = nested->GetSceneObject()->AddComponent<GraphicRaycaster>();
  EXPECT_EQ(nestedRaycaster->EventCamera(), camera);
  seen->SetWorldCamera(nullptr);
  // The camera is looked up through the pressed canvas at each call, not stored at the press, so
  // taking it away shows on the same pointer.
  EXPECT_EQ(pointer.PressEventCamera(), nullptr);

  // The camera canvas is laid out in screen space, so the camera changes no mapping.
  Vector2 plain;
  Vector2 throughCamera;
  // The first call passes no camera. The second passes it by hand, as the canvas itself has just
  // lost it.
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(onSeen->GetRectTransform(), Vector2(310, 420), plain));
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(onSeen->GetRectTransform(), Vector2(310, 420),
                                                                              camera, throughCamera));
  // The image's centre is at (300, 400) and the scale is 1, so the point is 10 to the right and 20
  // up in local units.
  EXPECT_EQ(plain, Vector2(10, 20));
  EXPECT_EQ(throughCamera, plain);
}

}  // namespace
