/*
 * Checks how a rectangle's anchors, pivot, size delta and anchored position combine into a local
 * position and a rect, and how these react to a resized or changed parent. Most tests hang a child
 * under the same 200 x 100 parent, set the child's anchors first and then compare exact numbers.
 * The remaining tests cover the swap from a plain transform to a rect, and rects that come from
 * templates. Size change callbacks are counted by a small probe component placed on the object
 * being watched.
 */
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Counts the size callbacks that reach the object it is added to. It starts at 0 when added, so
// add it after the rect has been set up.
class DimensionProbe : public engine::UIBehaviour {
 public:
  int changes = 0;
  void OnRectTransformDimensionsChange() override { ++changes; }
};

class RectTransformTest : public engine::testing::UiTest {
 protected:
  // A 200 x 100 parent centred at the origin (pivot in the middle).
  RectTransform* MakeParent() {
    // Anchors and pivot stay at their defaults. The expected numbers below rely on the parent
    // running from -100 to 100 in x and from -50 to 50 in y.
    RectTransform* parent = RectTransform::Create("Parent");
    parent->SetSizeDelta(Vector2(200, 100));
    return parent;
  }
};

TEST_F(RectTransformTest, AddingARectReplacesThePlainTransformKeepingThePose) {
  SceneObject* o = SceneObject::Create("O");
  // This reference is taken before the swap and must read as empty afterwards, which shows that
  // the old transform is gone and not merely hidden.
  engine::Ref<engine::Transform> plain = o->GetTransform();
  o->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  auto* rt = o->AddComponent<RectTransform>();
  ASSERT_NE(rt, nullptr);
  EXPECT_FALSE(plain);
  EXPECT_EQ(o->GetTransform(), rt);
  EXPECT_EQ(o->GetComponent<engine::Transform>(), rt);
  EXPECT_EQ(o->Components().front(), rt);
  EXPECT_EQ(rt->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(o->AddComponent<RectTransform>(), rt);  // a second add gives the same one
}

TEST_F(RectTransformTest, StretchedAnchorsTakeTheParentSize) {
  RectTransform* parent = MakeParent();
  RectTransform* child = RectTransform::Create("Child", parent);
  child->SetAnchorMin(Vector2(0, 0));
  child->SetAnchorMax(Vector2(1, 1));
  child->SetSizeDelta(Vector2(-20, -10));
  // The size is the parent's plus the delta: 200 - 20 = 180 and 100 - 10 = 90. A middle pivot puts
  // the lower left corner at half of that, (-90, -45). With the pivot at the top left the size
  // stays and only the origin moves.
  EXPECT_EQ(child->GetRect(), Rect(-90, -45, 180, 90));
  child->SetPivot(Vector2(0, 1));
  EXPECT_EQ(child->GetRect(), Rect(0, -90, 180, 90));
}

TEST_F(RectTransformTest, AnchoredPositionIsTheLocalPositionSeenFromTheAnchors) {
  RectTransform* parent = MakeParent();
  RectTransform* child = RectTransform::Create("Child", parent);
  child->SetAnchorMin(Vector2(0, 1));
  child->SetAnchorMax(Vector2(0, 1));
  child->SetPivot(Vector2(0, 1));
  child->SetAnchoredPosition(Vector2(10, -10));
  // The anchor point is the parent's top left corner, (-100, 50), and adding (10, -10) gives (-90,
  // 40).
  EXPECT_EQ(child->LocalPosition(), Vector3(-90, 40, 0));
  child->SetLocalPosition(Vector3(0, 0, 5));
  // The same sum the other way round: (0, 0) minus (-100, 50) is (100, -50). The depth passes
  // through unchanged.
  EXPECT_EQ(child->AnchoredPosition(), Vector2(100, -50));
  EXPECT_EQ(child->AnchoredPosition3D(), Vector3(100, -50, 5));
}

TEST_F(RectTransformTest, ResizingTheParentKeepsChildAnchoredPositionsAndNotifiesStretchedChildren) {
  RectTransform* parent = MakeParent();
  RectTransform* corner = RectTransform::Create("Corner", parent);
  corner->SetAnchorMin(Vector2(1, 1));
  corner->SetAnchorMax(Vector2(1, 1));
  corner->SetAnchoredPosition(Vector2(-5, -5));
  auto* cornerProbe = corner->GetSceneObject()->AddComponent<DimensionProbe>();
  RectTransform* fill = RectTransform::Create("Fill", parent);
  fill->SetAnchorMin(Vector2(0, 0));
  fill->SetAnchorMax(Vector2(1, 1));
  fill->SetSizeDelta(Vector2::zero);
  auto* fillProbe = fill->GetSceneObject()->AddComponent<DimensionProbe>();
  // The probes and the listener join once the rects have their sizes, so the counts below come
  // from the one resize.
  auto* parentProbe = parent->GetSceneObject()->AddComponent<DimensionProbe>();
  int raised = 0;
  fill->DimensionsChanged().Add([&] { ++raised; });

  parent->SetSizeDelta(Vector2(400, 300));

  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-5, -5));
  // The parent's top right corner is now at (200, 150), so the offset of (-5, -5) lands on (195,
  // 145).
  EXPECT_EQ(corner->LocalPosition(), Vector3(195, 145, 0));
  EXPECT_EQ(fill->GetRect(), Rect(-200, -150, 400, 300));
  EXPECT_EQ(parentProbe->changes, 1);
  EXPECT_EQ(fillProbe->changes, 1);
  EXPECT_EQ(raised, 1);
  // Both anchors of this child are the same point, so the parent's size moves it but does not
  // resize it, and no callback is due.
  EXPECT_EQ(cornerProbe->changes, 0);

  parent->SetPivot(Vector2(0, 0));  // moves the parent's rect, not its size
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-5, -5));
  EXPECT_EQ(parentProbe->changes, 1);
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  RectTransform* parent = MakeParent();
  RectTransform* child = RectTransform::Create("Child", parent);
  child->SetAnchorMin(Vector2(0, 0));
  child->SetAnchorMax(Vector2(1, 1));
  child->SetSizeDelta(Vector2::zero);
  child->SetOffsetMin(Vector2(10, 20));
  // Each offset is measured from its own anchor corner: (-100 + 10, -50 + 20) is the lower left
  // and (100 - 30, 50 - 5) the upper right. Setting the second must leave the first as it was.
  child->SetOffsetMax(Vector2(-30, -5));
  EXPECT_EQ(child->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->OffsetMax(), Vector2(-30, -5));
  auto corners = child->GetLocalCorners();
  // In the parent's space the rect spans x -90..70 and y -30..45.
  EXPECT_EQ(Vector2(child->LocalPosition()) + Vector2(corners[0]), Vector2(-90, -30));
  // Local corners are relative to the pivot, so the local position is added to bring them into the
  // parent's space. Index 0 is the lower left corner and index 2 the upper right.
  EXPECT_EQ(Vector2(child->LocalPosition()) + Vector2(corners[2]), Vector2(70, 45));
}

TEST_F(RectTransformTest, InsetFromAnEdgeAndSizeWithCurrentAnchors) {
  RectTransform* parent = MakeParent();
  RectTransform* child = RectTransform::Create("Child", parent);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  EXPECT_EQ(child->AnchorMin().y, 1);
  EXPECT_EQ(child->AnchorMax().y, 1);
  // The rect runs from 10 to 40 below the top edge, and its middle pivot therefore sits 25 below
  // it.
  EXPECT_EQ(child->AnchoredPosition().y, -25);
  EXPECT_EQ(child->GetRect().height, 30);

  child->SetAnchorMin(Vector2(0, child->AnchorMin().y));
  child->SetAnchorMax(Vector2(1, child->AnchorMax().y));
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
  EXPECT_EQ(child->GetRect().width, 150);
  // The anchors now span the full 200 of the parent, so a width of 150 is stored as 150 - 200 =
  // -50.
  EXPECT_EQ(child->SizeDelta().x, -50);
}

TEST_F(RectTransformTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheAnchoredPosition) {
  RectTransform* a = MakeParent();
  RectTransform* b = RectTransform::Create("B");
  b->SetSizeDelta(Vector2(600, 400));
  b->SetLocalPosition(Vector3(1000, 0, 0));
  RectTransform* child = RectTransform::Create("Child", a);
  child->SetAnchorMin(Vector2(0, 0));
  child->SetAnchorMax(Vector2(0, 0));
  child->SetAnchoredPosition(Vector2(10, 10));

  child->SetParent(b, false);
  EXPECT_EQ(child->AnchoredPosition(), Vector2(10, 10));
  // The lower left corner of the 600 x 400 parent is (-300, -200), and adding (10, 10) gives
  // (-290, -190).
  EXPECT_EQ(child->LocalPosition(), Vector3(-290, -190, 0));

  Vector3 world = child->Position();
  // With true the world position is what stays, so the anchored position is free to change.
  child->SetParent(a, true);
  EXPECT_EQ(child->Position(), world);
}

TEST_F(RectTransformTest, InstantiateUnderAParentKeepsAnchorsAndAnchoredPosition) {
  SceneObject* tmpl = SceneObject::CreateTemplate("Badge");
  auto* rt = tmpl->AddComponent<RectTransform>();
  rt->SetAnchorMin(Vector2(1, 0));
  rt->SetAnchorMax(Vector2(1, 0));
  rt->SetPivot(Vector2(1, 0));
  rt->SetSizeDelta(Vector2(40, 20));
  rt->SetAnchoredPosition(Vector2(-4, 4));

  RectTransform* parent = MakeParent();
  SceneObject* copy = engine::Instantiate(tmpl, parent);
  auto* crt = dynamic_cast<RectTransform*>(copy->GetTransform());
  ASSERT_NE(crt, nullptr);
  EXPECT_EQ(crt->AnchorMin(), Vector2(1, 0));
  EXPECT_EQ(crt->Pivot(), Vector2(1, 0));
  EXPECT_EQ(crt->SizeDelta(), Vector2(40, 20));
  EXPECT_EQ(crt->AnchoredPosition(), Vector2(-4, 4));
  // The parent's lower right corner is (100, -50), and adding (-4, 4) gives (96, -46).
  EXPECT_EQ(crt->LocalPosition(), Vector3(96, -46, 0));
}

TEST_F(RectTransformTest, TemplatesNameTheRectAsAComponent) {
  auto json = nlohmann::json::parse(R"({
    "name": "Panel", "position": [5, 6, 0],
    "components": [ { "type": "engine.RectTransform",
                      "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-10, -10] } } ]
  })");
  SceneObject* tmpl = engine::Templates::FromJson(json, "test");
  ASSERT_NE(tmpl, nullptr);
  // The template lists the rect as an ordinary component, yet it must end up as the object's
  // transform and keep the position given at the top level.
  auto* rt = dynamic_cast<RectTransform*>(tmpl->GetTransform());
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1));
  EXPECT_EQ(rt->SizeDelta(), Vector2(-10, -10));
  EXPECT_EQ(rt->LocalPosition(), Vector3(5, 6, 0));
}

}  // namespace
