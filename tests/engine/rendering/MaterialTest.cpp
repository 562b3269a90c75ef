/*
 * Checks how a material stores its values, textures and keywords, and how shaders supply names,
 * property ids and global state. Values set on a material stay with it, while shaders and globals
 * belong to the world and are gone after World::Reset. Property ids are the exception and keep
 * their number across a reset. Several tests write through one accessor and read through another,
 * to show that both reach the same slot.
 */
#include "engine/rendering/Material.h"

#include <gtest/gtest.h>

#include "engine/rendering/Shader.h"
#include "engine/ui/Texture.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class MaterialTest : public testing::EngineTest {};

TEST_F(MaterialTest, ValuesByNameAndIdAreOneProperty) {
  Material material(Shader::Create("Custom/Toon"));
  material.SetFloat("_RimPower", 2.5F);
  material.SetColor(Shader::PropertyToID("_BaseCol"), Color(0.1F, 0.2F, 0.3F, 0.4F));
  material.SetVector("_Dir", Vector4(1, 2, 3, 4));
  material.SetInt("_Mode", 3);

  // Set by name and read by id here; _BaseCol goes the other way round. Both must lead to one
  // entry.
  EXPECT_EQ(material.GetFloat(Shader::PropertyToID("_RimPower")), 2.5F);
  EXPECT_EQ(material.GetColor("_BaseCol"), Color(0.1F, 0.2F, 0.3F, 0.4F));
  EXPECT_EQ(material.GetVector("_Dir"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(material.GetInt("_Mode"), 3);
  EXPECT_TRUE(material.HasProperty("_RimPower"));
  EXPECT_FALSE(material.HasProperty("_Never"));
  // Reading an unset property yields zero or clear instead of failing, so only HasProperty tells a
  // missing value from a stored zero.
  EXPECT_EQ(material.GetFloat("_Never"), 0.0F);
  EXPECT_EQ(material.GetColor("_Never"), Color::clear);
  // Without a SetName call the material goes by its shader's name.
  EXPECT_EQ(material.Name(), "Custom/Toon");
}

TEST_F(MaterialTest, TexturesKeepOffsetAndScaleApart) {
  Texture texture("noise", 64, 64);
  Material material;
  EXPECT_EQ(material.MainTextureScale(), Vector2(1, 1));  // unset scale is the identity
  material.SetMainTexture(&texture);
  material.SetMainTextureOffset({0.25F, 0.5F});
  // _MainTex and the main-texture accessors are one slot. Setting the scale after the offset must
  // leave the offset as it was.
  material.SetTextureScale("_MainTex", {2, 3});
  // An offset can be stored for a slot that has no texture; the texture itself still reads as
  // null.
  material.SetTextureOffset("_MaskTex", {0.75F, 0});

  EXPECT_EQ(material.GetTexture("_MainTex"), &texture);
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(0.25F, 0.5F));
  EXPECT_EQ(material.MainTextureScale(), Vector2(2, 3));
  EXPECT_EQ(material.GetTextureOffset("_MaskTex"), Vector2(0.75F, 0));
  EXPECT_EQ(material.GetTexture("_MaskTex"), nullptr);
}

TEST_F(MaterialTest, KeywordsKeepTheirOrderAndNoDuplicates) {
  Material material;
  material.EnableKeyword("_EMISSION");
  material.EnableKeyword("OUTLINE_ON");
  material.EnableKeyword("_EMISSION");
  EXPECT_EQ(material.ShaderKeywords(), (std::vector<std::string>{"_EMISSION", "OUTLINE_ON"}));
  // _EMISSION was enabled twice, yet a single disable turns it off: keywords form a set and are
  // not counted.
  material.DisableKeyword("_EMISSION");
  EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(material.IsKeywordEnabled("OUTLINE_ON"));
}

TEST_F(MaterialTest, ACopyIsIndependentOfItsSource) {
  Material source(Shader::Create("Unlit"));
  source.SetColor("_Color", Color::red);
  source.EnableKeyword("FOG");
  // The copy refers to the same shader but has its own values and keywords, so edits to it do not
  // reach the source.
  Material copy(source);
  copy.SetColor("_Color", Color::blue);
  copy.DisableKeyword("FOG");
  EXPECT_EQ(copy.GetShader(), source.GetShader());
  EXPECT_EQ(source.GetMainColor(), Color::red);
  EXPECT_TRUE(source.IsKeywordEnabled("FOG"));
  EXPECT_EQ(copy.GetMainColor(), Color::blue);
}

TEST_F(MaterialTest, ShadersAreFoundByNameUntilTheWorldIsReset) {
  Shader* shader = Shader::Create("Game/Character", {"_HiLightPower"});
  // Creating a name that exists returns the first shader. The call without a property list does
  // not drop _HiLightPower, as the HasProperty check below shows.
  EXPECT_EQ(Shader::Create("Game/Character"), shader);
  EXPECT_EQ(Shader::Find("Game/Character"), shader);
  EXPECT_EQ(Shader::Find("Game/Other"), nullptr);
  EXPECT_TRUE(Material(shader).HasProperty("_HiLightPower"));  // declared by the shader
  // Taken before the reset so that the number can be compared afterwards.
  const int id = Shader::PropertyToID("_HiLightPower");
  World::Reset();
  EXPECT_EQ(Shader::Find("Game/Character"), nullptr);
  EXPECT_EQ(Shader::PropertyToID("_HiLightPower"), id);  // ids outlive a world
}

TEST_F(MaterialTest, GlobalValuesAndKeywordsAreClearedWithTheWorld) {
  Texture texture("ramp", 4, 1);
  Shader::SetGlobalFloat("_IndirectPower", 0.5F);
  Shader::SetGlobalColor(Shader::PropertyToID("_HiLightCol"), Color::yellow);
  Shader::SetGlobalVector("_Wind", Vector4(1, 0, 0, 0));
  Shader::SetGlobalTexture("_Ramp", &texture);
  Shader::EnableKeyword("BATTLE_NIGHT");
  EXPECT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_IndirectPower")), 0.5F);
  EXPECT_EQ(Shader::GetGlobalColor("_HiLightCol"), Color::yellow);
  EXPECT_EQ(Shader::GetGlobalVector("_Wind"), Vector4(1, 0, 0, 0));
  EXPECT_EQ(Shader::GetGlobalTexture("_Ramp"), &texture);
  EXPECT_TRUE(Shader::IsKeywordEnabled("BATTLE_NIGHT"));
  Shader::DisableKeyword("BATTLE_NIGHT");
  EXPECT_FALSE(Shader::IsKeywordEnabled("BATTLE_NIGHT"));
  // Enabled again so that the reset has something to clear; otherwise the last check would hold
  // even if keywords survived.
  Shader::EnableKeyword("BATTLE_NIGHT");

  World::Reset();
  // After the reset these names read like ones that were never set: 0, clear and null.
  EXPECT_EQ(Shader::GetGlobalFloat("_IndirectPower"), 0.0F);
  EXPECT_EQ(Shader::GetGlobalColor("_HiLightCol"), Color::clear);
  EXPECT_EQ(Shader::GetGlobalTexture("_Ramp"), nullptr);
  EXPECT_FALSE(Shader::IsKeywordEnabled("BATTLE_NIGHT"));
}

}  // namespace
}  // namespace engine
