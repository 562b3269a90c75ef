#include "engine/ui/LayoutElement.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LayoutElementTest : public testing::EngineTest {};

TEST_F(LayoutElementTest, PreferredSizesStartUnsetAndTravelWithTemplatesAndCopies) {
  auto* fresh = SceneObject::Create("row")->AddComponent<LayoutElement>();
  EXPECT_EQ(fresh->PreferredWidth(), -1.0F);
  EXPECT_EQ(fresh->PreferredHeight(), -1.0F);
  fresh->SetPreferredWidth(120);
  fresh->SetPreferredHeight(48);
  auto* copied = Instantiate(fresh->GetSceneObject())->GetComponent<LayoutElement>();
  EXPECT_EQ(copied->PreferredWidth(), 120.0F);
  EXPECT_EQ(copied->PreferredHeight(), 48.0F);

  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Cell", "components": [{"type": "engine.LayoutElement",
        "fields": {"preferredWidth": 64, "preferredHeight": 32.5}}]})"),
                                          "test");
  ASSERT_NE(root, nullptr);
  auto* read = Instantiate(root)->GetComponent<LayoutElement>();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->PreferredWidth(), 64.0F);
  EXPECT_EQ(read->PreferredHeight(), 32.5F);
}

}  // namespace
}  // namespace engine
