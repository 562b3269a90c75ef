/*
 * Checks the line renderer's list of points, how it is filled from a template, and its standing as
 * one of the renderers. Points are sized by count and then written by index, and counts or indices
 * out of range must leave the list usable. The later tests read the component from a clone, so
 * they also cover what Instantiate carries over.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/rendering/LineRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LineRenderer;
using engine::Vector3;

class LineRendererTest : public engine::testing::EngineTest {};

TEST_F(LineRendererTest, CountResizesKeepingPointsAndAddingOrigins) {
  auto* line = engine::SceneObject::Create("line")->AddComponent<LineRenderer>();
  EXPECT_EQ(line->PositionCount(), 0);
  line->SetPositionCount(2);
  line->SetPosition(0, {1, 2, 3});
  line->SetPosition(1, {4, 5, 6});
  line->SetPositionCount(3);
  EXPECT_EQ(line->GetPosition(1), (Vector3{4, 5, 6}));
  EXPECT_EQ(line->GetPosition(2), Vector3::zero);
  line->SetPositionCount(1);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{1, 2, 3}}));
  // A negative count is taken as 0, so it empties the line.
  line->SetPositionCount(-4);
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(LineRendererTest, IndexOutsideThePointsIsLoggedAndIgnored) {
  auto* line = engine::SceneObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(1);
  // With one point only index 0 is valid: 1 is just past the end and -1 below the start. Neither
  // write may change the point or the count.
  line->SetPosition(1, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->PositionCount(), 1);
  EXPECT_EQ(line->GetPosition(0), Vector3::zero);
  EXPECT_EQ(line->GetPosition(5), Vector3::zero);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "out of bounds"));
}

TEST_F(LineRendererTest, ReadsItsFieldsFromATemplateAndClones) {
  engine::SceneObject* root = engine::Templates::FromJson(nlohmann::json::parse(R"({
    "name": "Line",
    "components": [{"type": "engine.LineRenderer",
                    "fields": {"positions": [[0, 1, 2], [3, 4, 5]], "sortingLayerID": 12, "enabled": false}}]
  })"), "test");
  ASSERT_NE(root, nullptr);
  // The checks read the copy, so each field has to pass from the JSON to the root and from the
  // root to its clone.
  engine::SceneObject* copy = engine::Instantiate(root);
  auto* line = copy->GetComponent<LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 1, 2}, {3, 4, 5}}));
  EXPECT_EQ(line->SortingLayerID(), 12);
  EXPECT_FALSE(line->Enabled());
}

TEST_F(LineRendererTest, IsARendererWithItsOwnMaterialCopyPerLine) {
  auto shared = std::make_unique<engine::Material>();
  engine::SceneObject* root = engine::SceneObject::CreateTemplate("Line");
  // Handed over as a raw pointer: the test keeps ownership, and both clones begin with this one
  // material.
  root->AddComponent<LineRenderer>()->SetSharedMaterial(shared.get());
  engine::SceneObject* a = engine::Instantiate(root);
  engine::SceneObject* b = engine::Instantiate(root);
  auto* first = a->GetComponent<engine::Renderer>();
  ASSERT_NE(first, nullptr) << "found among the renderers";
  // GetMaterial gives this line its own copy, so the colour does not reach the material the other
  // line started from.
  first->GetMaterial()->SetColor("_Color", {1, 0, 0, 1});
  EXPECT_NE(b->GetComponent<LineRenderer>()->GetMaterial()->GetColor("_Color"), (engine::Color{1, 0, 0, 1}))
      << "colouring one line leaves the others";
  first->SetShadowCastingMode(engine::ShadowCastingMode::Off);
  EXPECT_EQ(first->ShadowCasting(), engine::ShadowCastingMode::Off);
}

}  // namespace
