/*
 * Checks how light colours and related values travel from scene objects to global shader values.
 * ColorSource gives one way to read and write a colour and intensity, whichever component on the
 * object holds them; the parameter components publish what they hold, mostly once a frame. When a
 * value is pushed matters as much as the value, so several tests read the globals both before and
 * after Step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/lighting/ColorMultiplyParameter.h"
#include "chara/lighting/ColorParameter.h"
#include "chara/lighting/ColorSource.h"
#include "chara/lighting/GlobalShaderParameters.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace Chara::Lighting {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Shader;
using engine::Vector4;

class LightColorParametersTest : public engine::testing::EngineTest {};

// Compares by channel with a tolerance, because the expected values are rounded decimals of
// computed floats.
void ExpectVector(const Vector4& actual, const Vector4& expected, float tolerance = 1e-5F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
  EXPECT_NEAR(actual.w, expected.w, tolerance);
}

TEST_F(LightColorParametersTest, AnObjectWithoutASourceReadsWhiteAndOneAndIgnoresWrites) {
  SceneObject* plain = SceneObject::Create("plain");
  ColorSource source(plain);
  source.SetColor(Color::red);
  source.SetIntensity(3);
  EXPECT_EQ(source.GetColor(), Color::white);
  EXPECT_EQ(source.GetIntensity(), 1.0F);
  EXPECT_EQ(ColorSource::GetColor(nullptr), Color::white);
}

TEST_F(LightColorParametersTest, TheFirstColourComponentOrLightInComponentOrderIsTheSource) {
  SceneObject* lightFirst = SceneObject::Create("light first");
  auto* light = lightFirst->AddComponent<engine::Light>();
  auto* multiply = lightFirst->AddComponent<ColorMultiplyParameter>();
  // The light was added first, so the writes go to it and the multiply component on the same
  // object keeps its white. Reversing the order of the components would change which one is
  // driven.
  ColorSource::SetColor(lightFirst, Color::green);
  ColorSource::SetIntensity(lightFirst, 2);
  EXPECT_EQ(light->GetColor(), Color::green);
  EXPECT_EQ(light->Intensity(), 2.0F);
  EXPECT_EQ(multiply->color, Color::white);

  SceneObject* componentFirst = SceneObject::Create("component first");
  auto* vivid = componentFirst->AddComponent<VividColorMultiplyParameter>();
  auto* otherLight = componentFirst->AddComponent<engine::Light>();
  ColorSource source(componentFirst);
  source.SetColor(Color::blue);
  source.SetIntensity(0.5F);
  EXPECT_EQ(vivid->color, Color::blue);
  // The generic intensity lands in this component's own vividLightIntensity field, so callers need
  // not know which kind of source they hold.
  EXPECT_EQ(vivid->vividLightIntensity, 0.5F);
  EXPECT_EQ(otherLight->GetColor(), Color::white);
  EXPECT_EQ(source.GetIntensity(), 0.5F);
}

TEST_F(LightColorParametersTest, MultiplyPushesLinearColourTimesIntensityFromTheNextFrame) {
  auto* rim = SceneObject::Create("Rim Light")->AddComponent<ColorMultiplyParameter>();
  // Colour channels are converted to linear before scaling, alpha is not: 0.5 becomes about
  // 0.21404, times 2 is 0.42808, while alpha gives 0.5 * 2 = 1.
  rim->SetColor(Color(0.5F, 1, 0, 0.5F));
  rim->SetIntensity(2);
  EXPECT_EQ(Shader::GetGlobalVector("_LightColor"), Vector4());  // stored only
  Step();
  ExpectVector(Shader::GetGlobalVector("_LightColor"), {0.42808228F, 2, 0, 1});
  // The intensity of 2 is kept, so white arrives as 2 in the four channels, but not before the
  // next frame.
  rim->SetColor(Color::white);
  ExpectVector(Shader::GetGlobalVector("_LightColor"), {0.42808228F, 2, 0, 1});
  Step();
  ExpectVector(Shader::GetGlobalVector("_LightColor"), {2, 2, 2, 2});
}

TEST_F(LightColorParametersTest, VividScaleAndOffsetPerChannel) {
  struct Case {
    float x, scale, offset, tolerance;
  };
  // Expected values below 0.5 have an offset of 1 - 1/(2x), so 0.25 gives 1 - 2 = -1 with scale
  // 0.5. From 0.5 up the offset is 0 and the scale is x / (2(1 - x)), so 0.75 gives 0.75 / 0.5 =
  // 1.5. At 0 and 1 those divisions have no finite result, yet the function must return finite
  // numbers; these two cases get wider tolerances.
  for (const Case c : {Case{0, 0, -1274, 0.01F}, Case{0.25F, 0.5F, -1, 1e-6F}, Case{0.5F, 0.5F, 0, 1e-6F},
                       Case{0.75F, 1.5F, 0, 1e-5F}, Case{1, 1274.86F, 0, 0.05F}, Case{0.66667F, 1.000015F, 0, 1e-5F}}) {
    engine::Vector3 scale;
    engine::Vector3 offset;
    VividColorMultiplyParameter::ComputeMultiplyVividColorScaleAndOffset({c.x, c.x, c.x}, 0.3F, scale, offset);
    EXPECT_NEAR(scale.x, c.scale, c.tolerance) << c.x;
    EXPECT_NEAR(offset.x, c.offset, c.tolerance) << c.x;
    EXPECT_EQ(scale.y, scale.x);
  }
}

TEST_F(LightColorParametersTest, VividPostClampScaleMixesIntensityByAlpha) {
  SceneObject* key = SceneObject::Create("Key Light");
  auto* vivid = key->AddComponent<VividColorMultiplyParameter>();
  // The default grey is close to neutral: 0.66667 / (2 * 0.33333) is 1.000015, with no offset. Its
  // alpha of 0 keeps the post-clamp scale at 1 even though the intensity is 0.8.
  EXPECT_EQ(vivid->color.r, 0.66667F);
  EXPECT_EQ(vivid->color.a, 0.0F);
  vivid->SetIntensity(0.8F);
  Step();
  ExpectVector(Shader::GetGlobalVector("_LightColorPostClampScale"), {1, 1, 1, 0});
  ExpectVector(Shader::GetGlobalVector("_LightColorScale"), {1.000015F, 1.000015F, 1.000015F, 0});

  // At alpha 1 the post-clamp scale is the colour times (1 - intensity), with the intensity in w:
  // 0.2 * 0.75 = 0.15, and w is 0.25. The offsets come from the colour alone: 1 - 1/0.4 = -1.5 for
  // red and 1 - 1/0.8 = -0.25 for green. No linear conversion takes place here, unlike in the
  // multiply component.
  vivid->SetIntensity(0.25F);
  vivid->SetColor(Color(0.2F, 0.4F, 0.8F, 1));  // pushes at once, with the stored intensity
  ExpectVector(Shader::GetGlobalVector("_LightColorPostClampScale"), {0.15F, 0.3F, 0.6F, 0.25F});
  ExpectVector(Shader::GetGlobalVector("_LightColorOffset"), {-1.5F, -0.25F, 0, 0});

  vivid->SetIntensity(0.5F);  // only from the next frame, and only the post-clamp scale
  ExpectVector(Shader::GetGlobalVector("_LightColorPostClampScale"), {0.15F, 0.3F, 0.6F, 0.25F});
  Step();
  ExpectVector(Shader::GetGlobalVector("_LightColorPostClampScale"), {0.1F, 0.2F, 0.4F, 0.5F});
  ExpectVector(Shader::GetGlobalVector("_LightColorOffset"), {-1.5F, -0.25F, 0, 0});
}

TEST_F(LightColorParametersTest, AVividColourSetBeforeItsFirstFrameReachesItsNamedValues) {
  SceneObject* key = SceneObject::Create("Key Light");
  // The object is inactive and no frame runs, so the value can only come from SetColor itself. The
  // property name has to be set before that call, since the push uses it immediately.
  key->SetActive(false);
  auto* vivid = key->AddComponent<VividColorMultiplyParameter>();
  vivid->scaleProperty = "_KeyScale";
  vivid->SetColor(Color(0.75F, 0.75F, 0.75F, 0));
  ExpectVector(Shader::GetGlobalVector("_KeyScale"), {1.5F, 1.5F, 1.5F, 0});
}

TEST_F(LightColorParametersTest, ColourAndSourceParametersScaleAllFourChannels) {
  auto* fixed = SceneObject::Create("fixed")->AddComponent<ColorParameter>();
  fixed->shaderParameter = "_Fixed";
  fixed->color = Color(0.5F, 0.25F, 1, 0.5F);
  // These two components multiply alpha as well and do no linear conversion: 0.5 * 2 = 1 in both
  // red and alpha.
  fixed->intensity = 2;
  SceneObject* lamp = SceneObject::Create("lamp");
  auto* light = lamp->AddComponent<engine::Light>();
  light->SetColor(Color(1, 0.5F, 0, 1));
  light->SetIntensity(3);
  lamp->AddComponent<ColorSourceParameter>()->shaderParameter = "_FromLight";
  Step();
  EXPECT_EQ(Shader::GetGlobalColor("_Fixed"), Color(1, 0.5F, 2, 1));
  EXPECT_EQ(Shader::GetGlobalColor("_FromLight"), Color(3, 1.5F, 0, 3));
  // The light is read again in the next frame, so changes made directly on it get through.
  light->SetIntensity(1);
  Step();
  EXPECT_EQ(Shader::GetGlobalColor("_FromLight"), Color(1, 0.5F, 0, 1));
}

TEST_F(LightColorParametersTest, DirectionPositionAndFreeValues) {
  SceneObject* key = SceneObject::Create("Key Light");
  // A yaw of 90 makes the object face +x; the published direction is the reverse, (-1, 0, 0).
  key->GetTransform()->SetEulerAngles({0, 90, 0});
  key->AddComponent<GlobalShaderDirectionParameter>();
  SceneObject* point = SceneObject::Create("point");
  point->GetTransform()->SetPosition({1, 2, 3});
  point->AddComponent<GlobalShaderPositionParameter>();
  auto* free = SceneObject::Create("free")->AddComponent<GlobalShaderParameters>();
  auto lookup = std::make_unique<engine::RenderTexture>(4, 4, 0);
  // The component gets a plain pointer, so the test keeps the texture alive until after the
  // comparison.
  free->brdfSpecularLookup->texture = lookup.get();
  free->boolParameters = std::vector<GlobalShaderParameters::BoolParameter>{{"_On", true}, {"_Off", false}};
  free->floatParameters = std::vector<GlobalShaderParameters::FloatParameter>{{"_F", 1.5F}, {"_F", 2.5F}};
  free->vectorParameters = std::vector<GlobalShaderParameters::VectorParameter>{{"_V", {1, 2, 3, 4}}};
  // Starting from 7 proves that a false entry is written as 0 and not just skipped.
  Shader::SetGlobalInt("_Off", 7);
  Step();
  ExpectVector(Shader::GetGlobalVector("_KeyLightDir"), {-1, 0, 0, 0});
  EXPECT_EQ(Shader::GetGlobalVector("PointLightPos"), Vector4(1, 2, 3, 0));
  EXPECT_EQ(Shader::GetGlobalTexture("_SpecularBRDFMap"), lookup.get());
  EXPECT_EQ(Shader::GetGlobalInt("_On"), 1);
  EXPECT_EQ(Shader::GetGlobalInt("_Off"), 0);
  EXPECT_EQ(Shader::GetGlobalFloat("_F"), 2.5F);  // array order: the last write wins
  EXPECT_EQ(Shader::GetGlobalVector("_V"), Vector4(1, 2, 3, 4));
}

}  // namespace
}  // namespace Chara::Lighting
