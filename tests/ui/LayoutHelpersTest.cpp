/*
 * Checks three small layout components by adding each to a fresh scene object and reading back
 * what it did to the rect, the scaler or the mesh beside it. The panel takes its screen size from
 * the GAMEDEFINE statics and has set its anchors by the time AddComponent returns. The canvas
 * adjuster depends on engine::Screen instead and is given a Step before the scaler is read. In
 * both cases the screen size is set before the component is added.
 */
#include <gtest/gtest.h>

#include "app/GameDefine.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/CanvasAdjuster.h"
#include "ui/SafeAreaPanel.h"
#include "ui/UICollider.h"

namespace {

using BaseSystem::UI::CanvasAdjuster;
using BaseSystem::UI::SafeAreaPanel;
using BaseSystem::UI::UICollider;
using GameDefine::GAMEDEFINE;

class LayoutHelpersTest : public engine::testing::EngineTest {};

TEST_F(LayoutHelpersTest, SafeAreaIsACentredBandOnWideScreens) {
  struct Case {
    float width, height;
    engine::Rect area;
    float anchorMinX, anchorMaxX;
  };
  // The band is 2040 wide and centred. On 2340 it starts at (2340 - 2040) / 2 = 150 and ends at
  // 2190; on 2160 it runs from 60 to 2100. Each edge divided by the screen width gives the anchor.
  const Case cases[] = {
      {2340, 1080, {150, 0, 2040, 1080}, 150.0f / 2340, 2190.0f / 2340},
      {2160, 1080, {60, 0, 2040, 1080}, 60.0f / 2160, 2100.0f / 2160},
  };
  for (const Case& c : cases) {
    GAMEDEFINE::OriginalScreenWidth = c.width;
    GAMEDEFINE::OriginalScreenHeight = c.height;
    engine::RectTransform* rect = engine::RectTransform::Create("panel");
    auto* panel = rect->GetSceneObject()->AddComponent<SafeAreaPanel>();
    const engine::Rect& area = panel->SafeArea();
    EXPECT_FLOAT_EQ(area.x, c.area.x) << c.width;
    EXPECT_FLOAT_EQ(area.y, 0);
    EXPECT_FLOAT_EQ(area.width, c.area.width);
    EXPECT_FLOAT_EQ(area.height, c.area.height);
    EXPECT_NEAR(rect->AnchorMin().x, c.anchorMinX, 1e-6);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0);
    EXPECT_NEAR(rect->AnchorMax().x, c.anchorMaxX, 1e-6);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1);
    EXPECT_FLOAT_EQ(panel->MergeParame().y, 50);
  }
  EXPECT_NEAR(150.0f / 2340, 0.0641, 1e-4);
}

TEST_F(LayoutHelpersTest, OrdinaryScreensKeepTheTemplatesAnchors) {
  // 1920 by 1080 is about 1.78 to one, too narrow for the band, and a height of 0 gives no usable
  // ratio. Both must leave the area at zero and the anchors as they were set.
  for (float height : {1080.0f, 0.0f}) {  // 16:9, and a size never recorded
    GAMEDEFINE::OriginalScreenWidth = 1920;
    GAMEDEFINE::OriginalScreenHeight = height;
    engine::RectTransform* rect = engine::RectTransform::Create("panel");
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.9f, 0.8f});
    auto* panel = rect->GetSceneObject()->AddComponent<SafeAreaPanel>();
    EXPECT_FLOAT_EQ(panel->SafeArea().width, 0);
    EXPECT_FLOAT_EQ(panel->SafeArea().x, 0);
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 0.8f);
  }
}

TEST_F(LayoutHelpersTest, CanvasMatchesHeightOnScreensTwiceAsWide) {
  struct Case {
    int width, height;
    float match;
  };
  // The ratios are 2.17, 1.78, 1.999 and 4. 2339 by 1170 falls just short of two to one and must
  // still match the width, so the ratio may not be rounded before it is compared.
  for (const Case& c : {Case{1560, 720, 1}, Case{1280, 720, 0}, Case{2339, 1170, 0}, Case{4000, 1000, 1}}) {
    engine::Screen::SetResolution(c.width, c.height, true);
    engine::SceneObject* object = engine::SceneObject::Create("canvas");
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    // Starting from 0.5 shows that the adjuster wrote the value, since the expected results are 0
    // and 1.
    scaler->SetMatchWidthOrHeight(0.5f);
    auto* adjuster = object->AddComponent<CanvasAdjuster>();
    EXPECT_TRUE(adjuster->Enabled());
    Step();
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.match) << c.width << "x" << c.height;
  }
}

TEST_F(LayoutHelpersTest, CanvasAdjusterSwitchesOffWithoutABlendingScaler) {
  engine::Screen::SetResolution(1560, 720, true);
  engine::SceneObject* expanding = engine::SceneObject::Create("expanding");
  auto* scaler = expanding->AddComponent<engine::CanvasScaler>();
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  // The screen is wide enough for a match of 1, so a value still at 0.5 after the step proves that
  // the adjuster left an Expand scaler alone.
  scaler->SetMatchWidthOrHeight(0.5f);
  auto* adjuster = expanding->AddComponent<CanvasAdjuster>();
  engine::SceneObject* bare = engine::SceneObject::Create("bare");
  auto* lonely = bare->AddComponent<CanvasAdjuster>();
  Step();
  EXPECT_FALSE(adjuster->Enabled());
  EXPECT_FALSE(lonely->Enabled());
  EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.5f);
}

TEST_F(LayoutHelpersTest, ColliderDrawsNothingButCatchesPointers) {
  engine::RectTransform* rect = engine::RectTransform::Create("blocker");
  rect->SetSizeDelta({100, 100});
  auto* collider = rect->GetSceneObject()->AddComponent<UICollider>();
  EXPECT_EQ(collider->Mesh().CurrentVertCount(), 0);
  EXPECT_TRUE(collider->RaycastTarget());
  EXPECT_TRUE(collider->Raycast({0, 0}));
}

}  // namespace
