/*
 * Checks where rects end up when a template is built, from JSON or in code, and whether clones
 * made by Instantiate agree with it. Each test builds a small tree under a root, finds rects in it
 * by slash-separated path, and compares positions, template flags or logged messages. The debug
 * messages are shared state, so each test clears them before it builds anything; otherwise an
 * older warning could decide the result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

class TemplateRectPlaceTest : public engine::testing::EngineTest {};

// Gives null both when the path leads nowhere and when the transform found there is not a
// RectTransform, so a null alone does not tell which of the two happened.
RectTransform* RectOf(engine::SceneObject* root, const char* path) {
  engine::Transform* found = root->GetTransform()->Find(path);
  return found ? dynamic_cast<RectTransform*>(found) : nullptr;
}

TEST_F(TemplateRectPlaceTest, ARectSitsAtItsAnchoredPositionUnderAParentOfAnySizeAndInItsClones) {
  engine::Debug::ClearMessages();
  engine::SceneObject* root = engine::Templates::FromJson(nlohmann::json::parse(R"({
    "name": "Screen",
    "components": [{"type": "engine.RectTransform", "fields": {"sizeDelta": [1000, 800]}}],
    "children": [{
      "name": "Group",
      "components": [{"type": "engine.RectTransform", "fields": {"anchoredPosition": [10, 20], "sizeDelta": [0, 0]}}],
      "children": [{
        "name": "Button",
        "components": [{"type": "engine.RectTransform",
                        "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [400, 100],
                                   "anchoredPosition": [0, -200]}}]
      }]
    }]
  })"), "test");
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(engine::Debug::HasMessage(engine::LogType::Warning, "anchoredPosition"));
  engine::SceneObject* copy = engine::Instantiate(root);
  for (engine::SceneObject* made : {root, copy}) {
    SCOPED_TRACE(made == root ? "template" : "clone");
    RectTransform* group = RectOf(made, "Group");
    RectTransform* button = RectOf(made, "Group/Button");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(group->AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(button->AnchoredPosition(), Vector2(0, -200));
    // The button's centre: the group's place, plus its own below the group's (empty) rect.
    const auto corners = button->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their mean is the centre. The group is 0 x 0, so
    // the button's anchors at (0.5, 0) fall on the group's own point. That leaves plain sums: x is
    // 10 + 0 and y is 20 - 200 = -180 from the root.
    EXPECT_FLOAT_EQ((corners[0].x + corners[2].x) / 2, made->GetTransform()->Position().x + 10);
    EXPECT_FLOAT_EQ((corners[0].y + corners[2].y) / 2, made->GetTransform()->Position().y + 20 - 200);
    // The button's two anchors coincide, so its sizeDelta is its whole width and the parent's size
    // adds nothing.
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 400);
  }
}

TEST_F(TemplateRectPlaceTest, AnAnchoredPositionThatIsNoPairIsReportedAndLeavesTheRectWhereItWas) {
  engine::Debug::ClearMessages();
  engine::SceneObject* root = engine::Templates::FromJson(nlohmann::json::parse(R"({
    "name": "Screen",
    "components": [{"type": "engine.RectTransform", "fields": {"sizeDelta": [1000, 800]}}],
    "children": [{"name": "Rect",
                  "components": [{"type": "engine.RectTransform", "fields": {"anchoredPosition": [1, 2, 3]}}]}]
  })"), "test");
  ASSERT_NE(root, nullptr);
  // Three numbers are not cut down to a pair: the field is reported by name and the whole value
  // dropped, so the rect stays at (0, 0) and not at (1, 2).
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "anchoredPosition"));
  EXPECT_EQ(RectOf(root, "Rect")->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(TemplateRectPlaceTest, ARectMadeUnderATemplateIsPartOfItAndComesWithEachClone) {
  engine::Debug::ClearMessages();
  engine::SceneObject* root = engine::SceneObject::CreateTemplate("Screen");
  RectTransform* canvas = RectTransform::Create("Canvas", root->GetTransform());
  RectTransform* button = RectTransform::Create("Button", canvas);
  EXPECT_TRUE(canvas->GetSceneObject()->IsTemplate());
  EXPECT_TRUE(button->GetSceneObject()->IsTemplate());
  EXPECT_EQ(canvas->Parent(), root->GetTransform());
  EXPECT_FALSE(engine::Debug::HasMessage(engine::LogType::Error, "parented"));
  // Cloning twice shows that the first clone did not take the template's own rects away with it.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    engine::SceneObject* copy = engine::Instantiate(root);
    RectTransform* made = RectOf(copy, "Canvas/Button");
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->GetSceneObject()->IsTemplate());
    EXPECT_NE(made, button);
  }
}

}  // namespace
