/*
 * Checks presets that hold a list of named light settings: capturing them from scene objects,
 * applying them, comparing, copying and choosing them by name. Entries and objects are linked by
 * name alone, and colour and intensity go through whichever colour component or light the object
 * carries. Entries are shared pointers, so several presets can refer to the same one; the copy and
 * default tests pin down when that happens. No frames are run, because the stored values are read
 * directly.
 */
#include "chara/lighting/LightingPreset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chara/lighting/ColorMultiplyParameter.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Light.h"
#include "tests/chara/lighting/RecordingEnvironmentChooser.h"
#include "tests/support/EngineTest.h"

namespace Chara::Lighting {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using Info = LightingPreset::LightInfo;

// Allocates a new entry on each call, so two lists built from equal arguments share nothing and
// equality has to come from the contents.
std::shared_ptr<Info> Entry(const char* name, Vector3 angles = {}, Color color = Color::white, float intensity = 1) {
  return std::make_shared<Info>(Info{name, angles, color, intensity});
}

class LightingPresetTest : public engine::testing::EngineTest {};

TEST_F(LightingPresetTest, CaptureReadsNamesAnglesAndColourSources) {
  SceneObject* key = SceneObject::Create("Key Light");
  key->GetTransform()->SetLocalEulerAngles({10, 20, 0});
  auto* vivid = key->AddComponent<VividColorMultiplyParameter>();
  // Writing the fields directly is enough, since the capture reads what the component stores and
  // not what was sent to a shader.
  vivid->color = Color(0.5F, 0.5F, 0.5F, 1);
  vivid->vividLightIntensity = 0.4F;
  SceneObject* sun = SceneObject::Create("Shadow Light");
  sun->AddComponent<engine::Light>()->SetIntensity(3);
  // With no colour component or light on it, this object still gets an entry, with the default
  // white.
  SceneObject* bare = SceneObject::Create("Bare");
  const std::vector<SceneObject*> objects{key, sun, bare};
  LightingPreset preset("captured", &objects);
  ASSERT_EQ(preset.lights->size(), 3u);
  const Info& k = *(*preset.lights)[0];
  EXPECT_EQ(k.name, "Key Light");
  EXPECT_NEAR(k.eulerAngles.x, 10, 1e-4F);
  EXPECT_NEAR(k.eulerAngles.y, 20, 1e-4F);
  EXPECT_EQ(k.color, Color(0.5F, 0.5F, 0.5F, 1));
  EXPECT_EQ(k.intensity, 0.4F);
  EXPECT_EQ((*preset.lights)[1]->intensity, 3.0F);
  EXPECT_EQ((*preset.lights)[2]->color, Color::white);
  // The cast picks the constructor for scene objects; there is another that takes a pointer to a
  // light list, so a bare nullptr would be ambiguous. A null list gives a preset with an empty
  // list, not a missing one.
  EXPECT_EQ(LightingPreset("none", static_cast<const std::vector<SceneObject*>*>(nullptr)).lights->size(), 0u);
}

TEST_F(LightingPresetTest, ApplySetsEveryObjectOfTheNameAndSkipsUnmatchedEntries) {
  SceneObject* first = SceneObject::Create("Key Light");
  auto* firstColor = first->AddComponent<ColorMultiplyParameter>();
  SceneObject* second = SceneObject::Create("Key Light");
  auto* secondLight = second->AddComponent<engine::Light>();
  SceneObject* other = SceneObject::Create("key light");  // names match exactly
  auto* otherColor = other->AddComponent<ColorMultiplyParameter>();
  const std::vector<SceneObject*> objects{first, second, other};
  // One entry reaches both objects called "Key Light", one through a colour component and the
  // other through a light. "Missing" has no object and must change nothing.
  const LightingPreset::LightList entries{Entry("Key Light", {0, 90, 0}, Color::red, 2), Entry("Missing")};
  LightingPreset::ApplyToLights(&entries, &objects);
  EXPECT_EQ(firstColor->color, Color::red);
  EXPECT_EQ(firstColor->intensity, 2.0F);
  EXPECT_EQ(secondLight->GetColor(), Color::red);
  EXPECT_EQ(secondLight->Intensity(), 2.0F);
  EXPECT_NEAR(second->GetTransform()->LocalEulerAngles().y, 90, 1e-4F);
  EXPECT_EQ(otherColor->color, Color::white);
  // A null list on either side is accepted and does nothing.
  LightingPreset::ApplyToLights(nullptr, &objects);
  LightingPreset::ApplyToLights(&entries, nullptr);
}

TEST_F(LightingPresetTest, EqualityIsOrderedApproximateForAnglesAndColoursExactForIntensity) {
  // The list is a by-value parameter that ends with the lambda, so the preset has to keep its own
  // copy of it.
  auto make = [](LightingPreset::LightList lights) { return LightingPreset("p", &lights); };
  const LightingPreset base = make({Entry("a", {1, 2, 3}, Color(0.5F, 0.5F, 0.5F, 1), 1), Entry("b")});
  struct Case {
    const char* what;
    LightingPreset other;
    bool equal;
  };
  // The cases sit on either side of the tolerance: 3.000001 against 3 differs by about 0.000001
  // and passes, 3.001 does not. Intensity has no tolerance, so 1.0000001F, the next float above 1,
  // is already unequal. A null entry compares as unequal to a filled one and must not be
  // dereferenced.
  const Case cases[] = {
      {"same", make({Entry("a", {1, 2, 3}, Color(0.5F, 0.5F, 0.5F, 1), 1), Entry("b")}), true},
      {"angles within 0.00001", make({Entry("a", {1, 2, 3.000001F}, Color(0.5F, 0.5F, 0.5F, 1), 1), Entry("b")}), true},
      {"colour within 0.00001", make({Entry("a", {1, 2, 3}, Color(0.500001F, 0.5F, 0.5F, 1), 1), Entry("b")}), true},
      {"angles apart", make({Entry("a", {1, 2, 3.001F}, Color(0.5F, 0.5F, 0.5F, 1), 1), Entry("b")}), false},
      {"intensity apart by a hair", make({Entry("a", {1, 2, 3}, Color(0.5F, 0.5F, 0.5F, 1), 1.0000001F), Entry("b")}),
       false},
      {"order", make({Entry("b"), Entry("a", {1, 2, 3}, Color(0.5F, 0.5F, 0.5F, 1), 1)}), false},
      {"length", make({Entry("a", {1, 2, 3}, Color(0.5F, 0.5F, 0.5F, 1), 1)}), false},
      {"null entry", make({Entry("a", {1, 2, 3}, Color(0.5F, 0.5F, 0.5F, 1), 1), nullptr}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(base.AreSettingsEqual(c.other), c.equal) << c.what;
  LightingPreset missing;
  // A missing list differs from an empty one: it makes the comparison false, even for a preset
  // compared with itself. Code that uses equality to detect changes must allow for that.
  missing.lights.reset();
  EXPECT_FALSE(base.AreSettingsEqual(missing));
  EXPECT_FALSE(missing.AreSettingsEqual(missing));
}

TEST_F(LightingPresetTest, CopySettingsSharesTheEntriesAndKeepsTheName) {
  LightingPreset::LightList lights{Entry("Key Light")};
  LightingPreset source("source", &lights);
  LightingPreset copy;
  copy.SetName("copy");
  // The copy takes the pointers, not new entries. Changing an intensity through the source
  // therefore shows in the copy, and the two stay equal.
  copy.CopySettings(source);
  EXPECT_EQ(copy.Name(), "copy");
  (*source.lights)[0]->intensity = 5;
  EXPECT_EQ((*copy.lights)[0]->intensity, 5.0F);
  EXPECT_TRUE(copy.AreSettingsEqual(source));
}

TEST_F(LightingPresetTest, TheFourDefaultLights) {
  const LightingPreset::LightList defaults = LightingPreset::GetDefaultLightSettings();
  // Stops the test if the count is wrong, because the lines below index up to 3.
  ASSERT_EQ(defaults.size(), 4u);
  EXPECT_EQ(defaults[0]->name, "Key Light");
  EXPECT_EQ(defaults[0]->eulerAngles, Vector3(16.8F, 15.5F, 0));
  EXPECT_EQ(defaults[0]->color, Color(0.66667F, 0.66667F, 0.66667F, 0));
  EXPECT_EQ(defaults[0]->intensity, 0.25F);
  EXPECT_EQ(defaults[1]->name, "Specular Light");
  EXPECT_EQ(defaults[1]->intensity, 0.25F);
  EXPECT_EQ(defaults[2]->name, "Rim Light");
  EXPECT_EQ(defaults[2]->eulerAngles, Vector3(33.7F, 136.4F, 0));
  EXPECT_EQ(defaults[3]->name, "Shadow Light");
  EXPECT_EQ(defaults[3]->eulerAngles, Vector3(32, 8, 0));
  EXPECT_EQ(defaults[3]->color, Color::white);
  // Comparing the pointers shows that a caller can edit its defaults without altering the next
  // caller's.
  EXPECT_NE(LightingPreset::GetDefaultLightSettings()[0], defaults[0]);  // a new array every time
}

TEST_F(LightingPresetTest, AChooserAppliesTheFirstPresetOfTheNameToItsLights) {
  SceneLightingPresets presets;
  // Both presets carry the same environment name but different colours, so the colour on the light
  // tells which was applied: red for the first, blue for the second.
  LightingPreset::LightList warm{Entry("Rim Light", {}, Color::red, 2)};
  LightingPreset::LightList cold{Entry("Rim Light", {}, Color::blue, 3)};
  presets.presets.push_back({"Dusk", nullptr, "", LightingPreset("warm", &warm), {}, {}});
  presets.presets.push_back({"Dusk", nullptr, "", LightingPreset("cold", &cold), {}, {}});
  SceneObject* rim = SceneObject::Create("Rim Light");
  auto* rimColor = rim->AddComponent<ColorMultiplyParameter>();
  auto* chooser = SceneObject::Create("chooser")->AddComponent<testing::RecordingEnvironmentChooser>();
  chooser->presets = &presets;
  // The chooser works on this list, so a light has to be entered here for a preset to reach it.
  chooser->lights = {rim};
  chooser->SetEnvironmentByName("Dusk");
  EXPECT_EQ(rimColor->color, Color::red);
  EXPECT_EQ(chooser->ActiveEnvironmentName(), "Dusk");
  // Names are case-sensitive. An unknown name leaves the active environment as it was, though the
  // request is still recorded in asked.
  chooser->SetEnvironmentByName("dusk");
  EXPECT_EQ(chooser->ActiveEnvironmentName(), "Dusk");
  EXPECT_EQ(chooser->asked, (std::vector<std::string>{"Dusk", "dusk"}));
}

}  // namespace
}  // namespace Chara::Lighting
