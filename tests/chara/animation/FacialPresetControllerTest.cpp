/*
 * Loads facial presets from setup text, applies them by name and checks the blend-shape weights
 * and renderer switches that result. Each test builds a FaceScene first and then calls Load,
 * because the values in the text are matched against the meshes and objects present at that time.
 * A line whose values do not all match gives no preset, and ApplyPreset then returns false.
 * Applying a preset also turns the morph player off, so that it does not write over the weights.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/animation/FacialPresetController.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/chara/animation/BlendShapeFixture.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

// The blend-shape character with three extra face objects, all switched off.
struct FaceScene {
  engine::MeshRenderer* AddRenderer(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform()->SetParent(chara.root->GetTransform());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Off at the start, so a renderer found enabled later was switched on by a preset.
    renderer->SetEnabled(false);
    return renderer;
  }

  FacialPresetController* Load(const std::string& text) {
    auto* controller = chara.root->AddComponent<FacialPresetController>();
    controller->LoadFromSetupText(text);
    return controller;
  }

  // Must be declared before the renderers: members are initialised in this order, and AddRenderer
  // parents its object to the fixture's root.
  testing::BlendShapeFixture chara;
  engine::MeshRenderer* tearL = AddRenderer("Tear_L");
  engine::MeshRenderer* faceTear = AddRenderer("FaceTear");
  engine::MeshRenderer* blush = AddRenderer("blush");
};

class FacialPresetControllerTest : public engine::testing::EngineTest {};

TEST_F(FacialPresetControllerTest, ANamedTargetGivesAHundredAndItsSiblingsZero) {
  FaceScene s;
  // Seeds all three weights with 40, so a 0 afterwards proves that the sibling was reset and not
  // just left untouched.
  for (int t = 0; t < 3; ++t) s.chara.renderers[0]->SetBlendShapeWeight(t, 40);
  // Fields are separated by tabs: the preset's name first, then one or more values. The names come
  // back in text order, not sorted.
  auto* controller = s.Load("[preset]\nsmile\tsmile\nboth\tsmile\tmouth_a\nbrows\tbrow_up\tblink\n");
  EXPECT_EQ(controller->PresetNames(), (std::vector<std::string>{"smile", "both", "brows"}));

  ASSERT_TRUE(controller->ApplyPreset("smile"));
  EXPECT_EQ(s.chara.Weight(0, 0), 100);
  EXPECT_EQ(s.chara.Weight(0, 1), 0);
  EXPECT_EQ(s.chara.Weight(0, 2), 0);

  ASSERT_TRUE(controller->ApplyPreset("both"));
  EXPECT_EQ(s.chara.Weight(0, 0), 100);
  EXPECT_EQ(s.chara.Weight(0, 2), 100);
  const auto& both = controller->FacialPresets().find("both")->second;
  // Two targets on the same mesh share one entry. In "brows" the targets lie on different meshes,
  // so there are two.
  EXPECT_EQ(both.blendShapes.size(), 1U);

  const auto& brows = controller->FacialPresets().find("brows")->second;
  EXPECT_EQ(brows.blendShapes.size(), 2U);  // one entry per mesh
}

// One unmatched value is enough to lose the whole line, even if the others match, as in "bad". A
// weight after a comma is not split off here, so "mouth_a,50" matches nothing.
TEST_F(FacialPresetControllerTest, AValueMatchingNothingDropsItsPreset) {
  FaceScene s;
  auto* controller = s.Load("[preset]\ngood\tsmile\nbad\tsmile\tnothing_here\ncomma\tmouth_a,50\n"
                            // the set finds the mesh in any case but the target index only as written
                            "upper\tSMILE\n");
  EXPECT_EQ(controller->PresetNames(), std::vector<std::string>{"good"});
  EXPECT_FALSE(controller->ApplyPreset("bad"));
  EXPECT_FALSE(controller->ApplyPreset("comma"));
  EXPECT_TRUE(s.chara.animator->enableAnimation);  // a refused name changes nothing
}

TEST_F(FacialPresetControllerTest, TogglesGlobWholeNamesIgnoringCaseAndOnlySwitchOn) {
  FaceScene s;
  auto* controller = s.Load("[preset]\ncry\ttear*\nshy\tBLUSH\tsmile\n");
  ASSERT_TRUE(controller->ApplyPreset("cry"));
  EXPECT_TRUE(s.tearL->Enabled());
  // The pattern has to cover the whole name from its first letter, so "tear*" finds "Tear_L" but
  // not "FaceTear".
  EXPECT_FALSE(s.faceTear->Enabled());
  ASSERT_TRUE(controller->ApplyPreset("shy"));
  EXPECT_TRUE(s.blush->Enabled());
  // The second preset does not name this renderer, and it stays on: applying a preset does not
  // undo the switches of an earlier one.
  EXPECT_TRUE(s.tearL->Enabled());
}

TEST_F(FacialPresetControllerTest, AfterAPresetTheMorphPlayerStaysOffUntilANewPlay) {
  FaceScene s;
  auto* controller = s.Load("[preset]\nsmile\tsmile\n");
  ASSERT_TRUE(controller->ApplyPreset("smile"));
  EXPECT_FALSE(s.chara.animator->enableAnimation);
  auto clip = testing::ConstantClip({{"face", {{"blink", 1}}}});
  // A new play is what turns the player back on.
  s.chara.animator->PlayAnimation(0, clip.get(), 0, true, nullptr);
  EXPECT_TRUE(s.chara.animator->enableAnimation);
}

TEST_F(FacialPresetControllerTest, SetupTextsWithoutAPresetSectionAndReloads) {
  FaceScene s;
  auto* controller = s.Load("[other]\nsmile\tsmile\n");
  EXPECT_TRUE(controller->PresetNames().empty());
  // Loading again also skips the comment and the blank line. The repeated name is listed once.
  controller->LoadFromSetupText("[preset]\n; comment\n\nsmile\tblink\nsmile\tsmile\n");
  ASSERT_EQ(controller->PresetNames(), std::vector<std::string>{"smile"});
  ASSERT_TRUE(controller->ApplyPreset("smile"));
  EXPECT_EQ(s.chara.Weight(0, 0), 100);  // the later line replaced the earlier one
  EXPECT_EQ(s.chara.Weight(0, 1), 0);
}

TEST_F(FacialPresetControllerTest, TheSetupAssetLoadsOnCreation) {
  FaceScene s;
  engine::TextAsset setup("facial", "[preset]\nsmile\tsmile\n");
  engine::SceneObject* object = engine::SceneObject::Create("inactive");
  // Kept inactive so the asset can be assigned before the component wakes; activating the object
  // then triggers the load.
  object->SetActive(false);
  auto* controller = object->AddComponent<FacialPresetController>();
  controller->facialPresetSetup = &setup;
  object->SetActive(true);
  // No morph player here: the target names nothing, so the preset is dropped.
  EXPECT_TRUE(controller->PresetNames().empty());
}

// The text before the first comma is the pattern, trimmed of spaces, and the second field is the
// weight. A missing or unreadable weight gives 100, and further fields are ignored: "a,2.5,9"
// gives 2.5.
TEST(PresetObjectSourceInfoTest, ParseFromString) {
  struct Case {
    const char* source;
    const char* pattern;
    float weight;
  } cases[] = {{" mouth_a ", "mouth_a", 100}, {"mouth_a,50", "mouth_a", 50}, {"mouth_a,x", "mouth_a", 100},
               {"a,2.5,9", "a", 2.5F}, {"", "", 100}};
  for (const Case& c : cases) {
    const auto info = FacialPresetController::PresetObjectSourceInfo::ParseFromString(c.source);
    EXPECT_EQ(info.namePattern, c.pattern) << c.source;
    EXPECT_EQ(info.weight, c.weight) << c.source;
  }
}

}  // namespace
}  // namespace Corvel
