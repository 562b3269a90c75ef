#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LayoutGroupTest : public testing::EngineTest {
 protected:
  RectTransform* Row(const char* name, Transform* parent, float height) {
    RectTransform* row = RectTransform::Create(name, parent);
    row->SetPivot(Vector2(0.5F, 0.5F));
    row->SetSizeDelta(Vector2(50, 10));
    row->GetSceneObject()->AddComponent<LayoutElement>()->SetPreferredHeight(height);
    return row;
  }
};

// Rows stack from the top with padding and spacing; an ignored row keeps its place and adds
// nothing; a fitter sizes the list to its rows; a row added in a frame is settled when the
// next frame reads it, nested lists included.
TEST_F(LayoutGroupTest, RowsStackAndTheFitterFollowsByTheFramesEnd) {
  RectTransform* list = RectTransform::Create("List");
  list->SetAnchorMin(Vector2(0, 1));
  list->SetAnchorMax(Vector2(0, 1));
  list->SetPivot(Vector2(0, 1));
  list->SetSizeDelta(Vector2(200, 0));
  auto* group = list->GetSceneObject()->AddComponent<VerticalLayoutGroup>();
  group->SetPadding(RectOffset{5, 5, 10, 20});
  group->SetSpacing(4);
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  auto* fitter = list->GetSceneObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  RectTransform* a = Row("A", list, 30);
  RectTransform* ignored = Row("Ignored", list, 500);
  ignored->GetSceneObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  ignored->SetAnchoredPosition(Vector2(7, 7));
  RectTransform* hidden = Row("Hidden", list, 500);
  hidden->GetSceneObject()->SetActive(false);
  // A nested list of two rows, fitted to them.
  RectTransform* inner = RectTransform::Create("Inner", list);
  inner->SetPivot(Vector2(0, 1));
  inner->GetSceneObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
  inner->GetSceneObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Row("I1", inner, 8);
  Step();

  EXPECT_EQ(a->SizeDelta(), Vector2(190, 30));
  EXPECT_EQ(a->AnchoredPosition(), Vector2(5 + 95, -(10 + 15)));
  EXPECT_EQ(ignored->AnchoredPosition(), Vector2(7, 7));
  EXPECT_EQ(inner->AnchoredPosition(), Vector2(5, -(10 + 30 + 4)));
  EXPECT_EQ(inner->GetRect().height, 8.0F);
  EXPECT_EQ(list->GetRect().height, 10 + 30 + 4 + 8 + 20.0F);

  // Rows added during a frame: settled when the next frame looks.
  Row("I2", inner, 12);
  Row("B", list, 40);
  Step();
  EXPECT_EQ(inner->GetRect().height, 8 + 2 + 12.0F);
  EXPECT_EQ(list->GetRect().height, 10 + 30 + 4 + 22 + 4 + 40 + 20.0F);
  EXPECT_EQ(list->GetTransform()->Find("B")->GetComponent<RectTransform>()->AnchoredPosition().y,
            -(10 + 30 + 4 + 22 + 4 + 20.0F));
}

}  // namespace
}  // namespace engine
