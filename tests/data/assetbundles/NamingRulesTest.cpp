/*
 * Checks how asset paths become bundle names through ordered patterns, and how label templates are
 * filled with arguments. Rules that cannot be applied must give no name at all, not a partly built
 * one.
 */
#include <gtest/gtest.h>

#include "data/assetbundles/AssetBundleLabelConfig.h"
#include "data/assetbundles/AssetBundleLabelInfo.h"

namespace {

using AssetBundles::AssetBundleLabelConfig;
using Pattern = AssetBundleLabelConfig::AssetBundlePackagePattern;

TEST(AssetBundleLabelConfigTest, PatternsInOrderThenFolderAndFileName) {
  AssetBundleLabelConfig config;
  EXPECT_EQ(config.GetAssetBundleName("Assets/AssetBundles/Chara/Face01.png"), "chara/face01.bundle");
  // Assets outside the configured folder get no name.
  EXPECT_EQ(config.GetAssetBundleName("Assets/Other/Chara/Face01.png"), std::nullopt);
  // The first pattern that matches wins. "([" is not a valid expression and is passed over, so the
  // later entries still get their turn. Run.anim is caught by the second entry, while Run.txt
  // fails its ".anim" ending and falls through to the last one.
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
  // Map/Forest/a.png has no second group, so "map/$1$2" loses its "$2" and, after lower-casing,
  // gives "map/forest". The sound file matches no pattern and takes its folder and file name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(config.GetAssetBundleName(c.path), c.expected);
  }
  config.lowerCase = false;
  EXPECT_EQ(config.GetAssetBundleName("Assets/AssetBundles/Sound/BGM01.ogg"), "Sound/BGM01.bundle");
}

TEST(AssetBundleLabelConfigTest, PlaceholdersAreReplacedAsTextsInTemplateOrder) {
  // The server's bundle names were made this way: each placeholder of the template, in order,
  // replaces every copy of its text in the result so far, so "$1" also takes the start of "$10".
  const char* ten = "^(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)$";
  // In the fourth row the first group holds the text "$2": replacing "$1" turns "$1_$2" into
  // "$2_$2", and then "$2" becomes "x" in both places. "$0" is the matched part only, so ".anim"
  // is left out. A group number that does not exist, however large, gives an empty text, and a "$"
  // without digits stays as it is.
  struct Case {
    const char* pattern;
    const char* path;
    const char* name;
    const char* expected;
  } cases[] = {
      {ten, "abcdefghij", "$1_$10", "a_a0"},
      {ten, "abcdefghij", "$10_$1", "j_a"},
      {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(\\$1)", "abcdefghij$1", "$1-$10-$11-$12", "a-a0-a1-a2"},
      {"^(.*)/(.*)$", "$2/x", "$1_$2", "x_x"},  // a later placeholder meets an earlier group's text
      {"^M/(\\w+)", "M/Run.anim", "$0+$1", "M/Run+Run"},
      {"(x)", "x", "$1$1", "xx"},
      {"(x)", "x", "$01", "x"},
      {"(x)", "x", "[$2]", "[]"},
      {"(x)", "x", "[$99999999999999999999]", "[]"},
      {"(x)", "x", "$a$ $1$", "$a$ x$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " over " << c.path);
    std::optional<std::string> name;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    ASSERT_TRUE((Pattern{"", c.pattern, c.name}.TryGetAssetBundleName(c.path, name)));
    EXPECT_EQ(name, c.expected);
  }
  AssetBundleLabelConfig config;
  config.packages = {{"ten", "^Ten/(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\.png$", "ten/$1_$10"}};
  EXPECT_EQ(config.GetAssetBundleName("Assets/AssetBundles/Ten/abcdefghij.png"), "ten/a_a0.bundle");

  Pattern bad{"", "(", "x"};
  std::optional<std::string> name;
  EXPECT_FALSE(bad.TryGetAssetBundleName("(", name));
  EXPECT_EQ(name, std::nullopt);
}

TEST(AssetBundleLabelConfigTest, ReadsItsFieldsFromJson) {
  auto config = AssetBundleLabelConfig::FromJson(
      R"({"folderPath": "Content/", "extension": ".pack", "lowerCase": false,
          "packages": [{"description": "d", "assetPathPattern": "^UI/", "assetBundleName": "ui"}]})");
  ASSERT_TRUE(config);
  // The folder is cut off before matching, which is why "^UI/" can anchor at the start.
  EXPECT_EQ(config->GetAssetBundleName("Content/UI/x.png"), "ui.pack");
  // Valid JSON, but an array where an object is needed.
  EXPECT_FALSE(AssetBundleLabelConfig::FromJson("[1]"));
  EXPECT_FALSE(AssetBundleLabelConfig::Load());  // no config among the built-in resources
}

TEST(AssetBundleLabelInfoTest, FormatsBothNamesOrNeither) {
  Tarn::AssetBundles::AssetBundleLabelInfo info("map/recipe", "{0}");
  std::optional<std::string> bundle, asset;
  EXPECT_TRUE(info.GetName(bundle, asset, 12));
  EXPECT_EQ(bundle, "map/recipe");
  EXPECT_EQ(asset, "12");
  // The bundle template has no placeholder and could be filled alone, yet both results are cleared
  // because the asset template fails.
  EXPECT_FALSE(info.GetName(bundle, asset));  // "{0}" without arguments
  EXPECT_EQ(bundle, std::nullopt);
  EXPECT_EQ(asset, std::nullopt);
  // D3 pads with zeros to three digits, so 7 becomes "007".
  Tarn::AssetBundles::AssetBundleLabelInfo chara("chara/{0:D3}", "c{0:D3}_{1}");
  EXPECT_EQ(chara.GetAssetBundleName(7), "chara/007");
  EXPECT_TRUE(chara.GetName(bundle, asset, 7, "face"));
  EXPECT_EQ(asset, "c007_face");
  // "{1}" asks for a second argument and only one is given.
  EXPECT_EQ(Tarn::AssetBundles::AssetBundleLabelInfo("x{1}", "").GetAssetBundleName(1), std::nullopt);
}

}  // namespace
