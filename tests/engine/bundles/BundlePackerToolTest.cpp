#include <gtest/gtest.h>

#include <cstdlib>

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
  auto run = [](const std::string& cmd) { return std::system((cmd + " 2>/dev/null").c_str()); };
  std::string out = (tmp.Path() / "out").string();
  ASSERT_EQ(run(tool + " bundle " + (tmp.Path() / "c").string() + " " + out + "/base.bundle --main note"), 0);
  ASSERT_EQ(run(tool + " bundle " + (tmp.Path() / "c").string() + " " + out + "/top.bundle --dep base.bundle"), 0);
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
  EXPECT_NE(run(tool + " manifest " + out + "/M top.bundle=" + out + "/top.bundle:nothing.bundle"), 0);
  EXPECT_NE(run(tool), 0);
}

}  // namespace
