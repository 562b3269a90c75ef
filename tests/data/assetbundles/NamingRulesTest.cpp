#include <gtest/gtest.h>

#include "data/assetbundles/AssetBundleLabelConfig.h"
#include "data/assetbundles/AssetBundleLabelInfo.h"

namespace {

using AssetBundles::AssetBundleLabelConfig;
using Pattern = AssetBundleLabelConfig::AssetBundlePackagePattern;

TEST(AssetBundleLabelConfigTest, PatternsInOrderThenFolderAndFileName) {
  AssetBundleLabelConfig config;
  EXPECT_EQ(config.GetAssetBundleName("Assets/AssetBundles/Chara/Face01.png"), "chara/face01.bundle");
  EXPECT_EQ(config.GetAssetBundleName("Assets/Other/Chara/Face01.png"), std::nullopt);
  config.packages = {{"broken", "([", "never"},
                     {"motions", "^Motion/(\\w+)/(\\w+)\\.anim$", "motion/$1_$2"},
                     {"missing group", "^Map/(\\w+)", "map/$1$2"},
                     {"catch all motion", "^Motion/", "motion/all"}};
  struct Case {
    const char* path;
    std::optional<std::string> expected;
  } cases[] = {
      {"Assets/AssetBundles/Motion/Hero/Run.anim", "motion/hero_run.bundle"},
      {"Assets/AssetBundles/Motion/Hero/Run.txt", "motion/all.bundle"},
      {"Assets/AssetBundles/Map/Forest/a.png", "map/forest.bundle"},
      {"Assets/AssetBundles/Sound/BGM01.ogg", "sound/bgm01.bundle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(config.GetAssetBundleName(c.path), c.expected);
  }
  config.lowerCase = false;
  EXPECT_EQ(config.GetAssetBundleName("Assets/AssetBundles/Sound/BGM01.ogg"), "Sound/BGM01.bundle");
}

TEST(AssetBundleLabelConfigTest, PlaceholdersTakeTheirLongestNumber) {
  // Eleven groups: "$1" must not eat the start of "$10", nor be found inside a group's text.
  Pattern p{"", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(\\$1)", "$1-$10-$11-$12"};
  std::optional<std::string> name;
  ASSERT_TRUE(p.TryGetAssetBundleName("abcdefghij$1", name));
  EXPECT_EQ(name, "a-j-$1-");
  Pattern bad{"", "(", "x"};
  EXPECT_FALSE(bad.TryGetAssetBundleName("(", name));
  EXPECT_EQ(name, std::nullopt);
}

TEST(AssetBundleLabelConfigTest, ReadsItsFieldsFromJson) {
  auto config = AssetBundleLabelConfig::FromJson(
      R"({"folderPath": "Content/", "extension": ".pack", "lowerCase": false,
          "packages": [{"description": "d", "assetPathPattern": "^UI/", "assetBundleName": "ui"}]})");
  ASSERT_TRUE(config);
  EXPECT_EQ(config->GetAssetBundleName("Content/UI/x.png"), "ui.pack");
  EXPECT_FALSE(AssetBundleLabelConfig::FromJson("[1]"));
  EXPECT_FALSE(AssetBundleLabelConfig::Load());  // no config among the built-in resources
}

TEST(AssetBundleLabelInfoTest, FormatsBothNamesOrNeither) {
  Tarn::AssetBundles::AssetBundleLabelInfo info("map/recipe", "{0}");
  std::optional<std::string> bundle, asset;
  EXPECT_TRUE(info.GetName(bundle, asset, 12));
  EXPECT_EQ(bundle, "map/recipe");
  EXPECT_EQ(asset, "12");
  EXPECT_FALSE(info.GetName(bundle, asset));  // "{0}" without arguments
  EXPECT_EQ(bundle, std::nullopt);
  EXPECT_EQ(asset, std::nullopt);
  Tarn::AssetBundles::AssetBundleLabelInfo chara("chara/{0:D3}", "c{0:D3}_{1}");
  EXPECT_EQ(chara.GetAssetBundleName(7), "chara/007");
  EXPECT_TRUE(chara.GetName(bundle, asset, 7, "face"));
  EXPECT_EQ(asset, "c007_face");
  EXPECT_EQ(Tarn::AssetBundles::AssetBundleLabelInfo("x{1}", "").GetAssetBundleName(1), std::nullopt);
}

}  // namespace
