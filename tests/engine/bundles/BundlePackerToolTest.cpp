/*
 * Runs the bundle packer as a separate process through the shell, then reads what it wrote back
 * through the engine's own loaders. The exit code tells success from failure, while the loaded
 * assets show that the content survived. Each test works in its own temporary folder, and the
 * successful runs must come first because later steps load or refer to their files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/master/MasterGroupReader.h"
#include "data/master/MasterGroups.h"
#include "engine/TextAsset.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

// The packer's command line, as content pipelines call it.
class BundlePackerToolTest : public engine::testing::EngineTest {};

TEST_F(BundlePackerToolTest, PacksAFolderAndAManifestFromTheCommandLine) {
  const std::string tool = GAME_BUNDLE_PACKER;
  test_support::TempFolder tmp;
  test_support::WriteText(tmp.Path() / "c" / "Note.txt", "n");
  // The tool's stderr is discarded so that the runs meant to fail do not clutter the test log;
  // only the zero or non-zero status counts.
  auto run = [](const std::string& cmd) { return std::system((cmd + " 2>/dev/null").c_str()); };
  std::string out = (tmp.Path() / "out").string();
  // The test never creates the out folder, so the tool has to. The main asset is given as "note"
  // although the file is Note.txt.
  ASSERT_EQ(run(tool + " bundle " + (tmp.Path() / "c").string() + " " + out + "/base.bundle --main note"), 0);
  ASSERT_EQ(run(tool + " bundle " + (tmp.Path() / "c").string() + " " + out + "/top.bundle --dep base.bundle"), 0);
  // Each bundle is passed as name=file, with its dependency after a colon, so top.bundle depends
  // on base.bundle here.
  ASSERT_EQ(run(tool + " manifest " + out + "/Android base.bundle=" + out + "/base.bundle top.bundle=" + out +
                "/top.bundle:base.bundle"),
            0);
  auto* manifestBundle = engine::AssetBundle::LoadFromFile(out + "/Android");
  ASSERT_NE(manifestBundle, nullptr);
  auto* manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("assetbundlemanifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetAllDependencies("top.bundle"), std::vector<std::string>{"base.bundle"});
  auto* base = engine::AssetBundle::LoadFromFile(out + "/base.bundle");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(dynamic_cast<engine::TextAsset*>(base->MainAsset())->Text(), "n");
  EXPECT_NE(run(tool + " bundle " + out + "/missing " + out + "/x.bundle"), 0);
  // The dependency must be one of the bundles listed in the same command, and nothing.bundle is
  // not.
  EXPECT_NE(run(tool + " manifest " + out + "/M top.bundle=" + out + "/top.bundle:nothing.bundle"), 0);
  EXPECT_NE(run(tool), 0);
}

TEST_F(BundlePackerToolTest, BuildsAMasterGroupBundleFromRowsInJson) {
  const std::string tool = GAME_BUNDLE_PACKER;
  test_support::TempFolder tmp;
  auto run = [](const std::string& cmd) { return std::system((cmd + " 2>/dev/null").c_str()); };
  test_support::WriteText(tmp.Path() / "person.json", R"({"mst_buddies": [{"id": 5, "rarity": 3}]})");
  // The key "idd" matches no column, so this input is well-formed JSON that must still be refused.
  test_support::WriteText(tmp.Path() / "bad.json", R"({"mst_buddies": [{"idd": 5}]})");
  const std::string out = (tmp.Path() / "person.bundle").string();
  ASSERT_EQ(run(tool + " master Person " + (tmp.Path() / "person.json").string() + " " + out), 0);
  auto* bundle = engine::AssetBundle::LoadFromFile(out);
  ASSERT_NE(bundle, nullptr);
  auto* doc = dynamic_cast<engine::TextAsset*>(bundle->MainAsset());
  ASSERT_NE(doc, nullptr);
  Master::Person group;
  // ReadGroup reports problems as text, so an empty string means the group was read.
  ASSERT_EQ(Master::ReadGroup(doc->Bytes(), group), "");
  ASSERT_EQ(group.mst_buddies.size(), 1u);
  EXPECT_EQ(group.mst_buddies[0]->rarity, 3);
  // An unknown column, an unknown group and a missing file all fail without writing.
  EXPECT_NE(run(tool + " master Person " + (tmp.Path() / "bad.json").string() + " " + out + ".2"), 0);
  // Each failing run gets its own output suffix, so a file left behind by one cannot be mistaken
  // for another's.
  EXPECT_NE(run(tool + " master Nothing " + (tmp.Path() / "person.json").string() + " " + out + ".3"), 0);
  EXPECT_NE(run(tool + " master Person " + (tmp.Path() / "none.json").string() + " " + out + ".4"), 0);
  EXPECT_FALSE(std::filesystem::exists(out + ".2") || std::filesystem::exists(out + ".3") ||
               std::filesystem::exists(out + ".4"));
}

}  // namespace
