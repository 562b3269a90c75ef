/*
 * Checks the size settings of a layout element by three routes: set by code and instantiated, read
 * from a JSON template, and copied from one live element to another. In each test the values go in
 * at one end and are read back from a different object.
 */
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
  // A size nobody has set reads as -1, which keeps it apart from a size of 0.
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
  // The parsed root serves as a template, so the check reads an instance of it and covers parsing
  // and copying together.
  auto* read = Instantiate(root)->GetComponent<LayoutElement>();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->PreferredWidth(), 64.0F);
  // The value 32.5 has an exact float form, so plain equality works here.
  EXPECT_EQ(read->PreferredHeight(), 32.5F);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

class LayoutElementSettingsTest : public testing::EngineTest {};

TEST_F(LayoutElementSettingsTest, EverySizeSettingReadsFromTemplatesAndCopiesFieldByField) {
  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Cell", "components": [{"type": "engine.LayoutElement",
        "fields": {"minWidth": 10, "minHeight": 11, "flexibleWidth": 1, "flexibleHeight": 2,
                   "preferredWidth": 64, "preferredHeight": 32, "ignoreLayout": true}}]})"),
                                          "test");
  ASSERT_NE(root, nullptr);
  auto* source = Instantiate(root)->GetComponent<LayoutElement>();
  auto* fresh = SceneObject::Create("fresh")->AddComponent<LayoutElement>();
  EXPECT_EQ(fresh->MinWidth(), -1.0F);
  EXPECT_EQ(fresh->FlexibleHeight(), -1.0F);
  // The destination comes first and the source second. Fresh still holds its unset values at this
  // point, and the six sizes in the template all differ, so a value copied into the wrong field
  // would show.
  CopyValueFields(*fresh, *source);
  EXPECT_EQ(fresh->MinWidth(), 10.0F);
  EXPECT_EQ(fresh->MinHeight(), 11.0F);
  EXPECT_EQ(fresh->FlexibleWidth(), 1.0F);
  EXPECT_EQ(fresh->FlexibleHeight(), 2.0F);
  EXPECT_EQ(fresh->PreferredWidth(), 64.0F);
  EXPECT_EQ(fresh->PreferredHeight(), 32.0F);
  EXPECT_TRUE(fresh->IgnoreLayout());
}

}  // namespace
}  // namespace engine
