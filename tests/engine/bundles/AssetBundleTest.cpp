/*
 * Packs small content folders into bundle files and checks what can be loaded from them, what
 * survives unloading, and which archives are refused. The fixture writes one folder with several
 * asset types and packs it afresh for each test. Most tests open that file through AssetBundle,
 * while the malformed cases hand altered bytes straight to the table of contents reader. The last
 * test packs a chain of bundles and reads their names, hashes and dependencies back through a
 * manifest bundle.
 */
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "platform/crypto/Sha256.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AssetBundle;
using engine::BundleArchive;
using engine::BundleAssetType;
using test_support::WriteText;

class AssetBundleTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Face01 and face01 become the same name once lower-cased, so only the type tells the texture
    // from the text. The folder holds six assets and one scene, and the counts in the tests depend
    // on that.
    auto c = tmp_.Path() / "content";
    WriteText(c / "Readme.txt", "hello");
    WriteText(c / "Face01.texture.json", R"({"width": 64, "height": 32})");
    WriteText(c / "Icon.sprite.json", R"({"width": 16, "height": 8, "pivot": [0, 0]})");
    WriteText(c / "Voice.audio.json", R"({"samples": 88200, "channels": 2, "frequency": 44100})");
    WriteText(c / "face01.txt", "same name, other type");
    WriteText(c / "Box.prefab", R"({"name": "Box", "children": [{"name": "Lid"}]})");
    WriteText(c / "Room.scene.json", R"([{"name": "Chair"}])");
    file_ = test_support::PackBundle(c, tmp_.Path() / "chara.bundle", {"common.bundle"}, "Face01");
  }

  test_support::TempFolder tmp_;
  std::filesystem::path file_;
};

TEST_F(AssetBundleTest, ReadsEveryAssetTypeByLowerCasedNameAndType) {
  AssetBundle* bundle = AssetBundle::LoadFromFile(file_.string());
  ASSERT_NE(bundle, nullptr);
  // The dependency is only a recorded name: no common.bundle is packed here, and the bundle still
  // opens.
  EXPECT_EQ(bundle->Dependencies(), std::vector<std::string>{"common.bundle"});
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("README")->Text(), "hello");
  auto* tex = bundle->LoadAsset<engine::Texture>("face01");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->Width(), 64);
  EXPECT_EQ(tex->Height(), 32);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Face01")->Text(), "same name, other type");
  EXPECT_EQ(bundle->LoadAsset<engine::Sprite>("icon")->GetRect().width, 16);
  auto* clip = bundle->LoadAsset<engine::AudioClip>("voice");
  ASSERT_NE(clip, nullptr);
  // The sample count is per channel: 88200 at 44100 Hz make 2 seconds, even with two channels.
  EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
  EXPECT_EQ(clip->Channels(), 2);
  auto* box = bundle->LoadAsset<engine::SceneObject>("box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Name(), "Box");
  // The name given as main asset fits both a texture and a text, and the texture is the one
  // returned.
  EXPECT_EQ(bundle->MainAsset(), tex);
  // Wrong type or unknown name: none.
  EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("readme"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("missing"), nullptr);
  // Loading twice hands out the same object.
  EXPECT_EQ(bundle->LoadAsset<engine::Texture>("FACE01"), tex);
  EXPECT_EQ(bundle->LoadAllAssets(engine::AssetTypeQuery::Of<engine::TextAsset>()).size(), 2u);
  EXPECT_EQ(bundle->LoadAllAssets(engine::AssetTypeQuery::Any()).size(), 6u);  // the scene is not an asset
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"room"});
  auto request = bundle->LoadAssetAsync("voice", engine::AssetTypeQuery::Of<engine::AudioClip>());
  // The request is finished as soon as it is returned, with no frame stepped, and holds the same
  // clip as the direct load.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Asset(), clip);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysTheObjectsTakenFromIt) {
  // The second round opens the same file again, which also shows that unloading lets a bundle be
  // loaded anew.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    AssetBundle* bundle = AssetBundle::LoadFromFile(file_.string());
    ASSERT_NE(bundle, nullptr);
    // These references turn false when their object is destroyed. They are needed because the raw
    // bundle pointer is no longer valid after Unload.
    engine::Ref<AssetBundle> bundleRef(bundle);
    engine::Ref<engine::Texture> tex(bundle->LoadAsset<engine::Texture>("face01"));
    bundle->Unload(destroy);
    EXPECT_FALSE(bundleRef);
    EXPECT_EQ(static_cast<bool>(tex), !destroy);
    // A kept texture remains usable although the bundle it came from is gone.
    if (!destroy) EXPECT_EQ(tex->Width(), 64);
  }
}

TEST_F(AssetBundleTest, ScenesFromABundleLoadSingleOrAdditive) {
  // The bundle has to be loaded first, since it is what makes the scene name "room" known.
  ASSERT_NE(AssetBundle::LoadFromFile(file_.string()), nullptr);
  engine::SceneManager::RegisterScene("Base", [](engine::Scene&) {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Base"));
  auto op = engine::SceneManager::LoadSceneAsync("room", engine::LoadSceneMode::Additive);
  Step(3);
  ASSERT_TRUE(op->IsDone());
  // The additive load keeps Base beside the room, giving two scenes. The plain load further down
  // replaces both, leaving one.
  EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
  ASSERT_NE(engine::SceneManager::GetSceneByName("room"), nullptr);
  ASSERT_TRUE(engine::SceneManager::LoadScene("room"));
  EXPECT_EQ(engine::SceneManager::SceneCount(), 1);
}

TEST_F(AssetBundleTest, MalformedArchivesAreRefused) {
  std::string good = test_support::ReadAll(file_);
  // The span only points into the string, so the string must outlive it; don't pass a temporary
  // whose span is kept.
  auto bytes = [](const std::string& s) {
    return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  };
  // The intact archive has to be accepted first, or the refusals below would prove nothing. The
  // file size is passed apart from the bytes, so the reader can check asset positions against it.
  ASSERT_TRUE(BundleArchive::ReadToc(bytes(good), good.size()));
  std::string badMagic = good;
  badMagic[0] = 'X';
  // Table of contents of a one-asset archive with a made-up type code.
  auto one = BundleArchive::Write({}, {{"a", BundleAssetType::Text, "x"}}, std::nullopt);
  std::string oneText(one.begin(), one.end());
  std::string unknownType = oneText;
  // The sum is 23, the position of the type code, and the byte after it begins the asset's offset.
  // Both positions hold only for this archive, with no dependencies and one asset with a
  // one-letter name; other arguments to Write would move them.
  unknownType[8 + 4 + 4 + 4 + 2 + 1] = 9;
  std::string offsetPastEnd = oneText;
  // The archive's only asset is a single byte long, so an offset of 5 points beyond the data.
  offsetPastEnd[8 + 4 + 4 + 4 + 2 + 1 + 1] = 5;
  // The size is kept apart from the data so that one case can pass intact bytes with a size one
  // too small, leaving the size as the only reason to refuse.
  struct Case {
    const char* what;
    std::string data;
    uint64_t fileSize;
  } cases[] = {
      {"empty", "", 0},
      {"bad magic", badMagic, badMagic.size()},
      {"truncated toc", good.substr(0, 20), 20},
      {"file shorter than the assets", good, good.size() - 1},
      {"unknown type", unknownType, unknownType.size()},
      {"offset past the end", offsetPastEnd, offsetPastEnd.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(BundleArchive::ReadToc(bytes(c.data), c.fileSize, &error));
  }
  test_support::WriteText(tmp_.Path() / "broken.bundle", good.substr(0, good.size() - 3));
  // Loading from disk reports a damaged file the same way as a missing one, with a null pointer.
  EXPECT_EQ(AssetBundle::LoadFromFile((tmp_.Path() / "broken.bundle").string()), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile((tmp_.Path() / "none.bundle").string()), nullptr);
}

TEST_F(AssetBundleTest, ManifestBundleListsHashesAndCompleteDependencies) {
  auto c = tmp_.Path() / "c2";
  WriteText(c / "x.txt", "x");
  // The bundles share their content, as only their names and dependencies matter here: top needs
  // mid, and mid needs base.
  auto base = test_support::PackBundle(c, tmp_.Path() / "base.bundle");
  auto mid = test_support::PackBundle(c, tmp_.Path() / "mid.bundle", {"base.bundle"});
  auto top = test_support::PackBundle(c, tmp_.Path() / "top.bundle", {"mid.bundle"});
  std::string error;
  // The entries are listed out of dependency order on purpose of the lookup: top comes before the
  // bundles it needs, and the manifest still keeps this order in its list of names.
  auto bytes = tools::BundlePacker::PackManifest(
      {{"top.bundle", top, {"mid.bundle"}}, {"base.bundle", base, {}}, {"mid.bundle", mid, {"base.bundle"}},
       {"face.hd", base, {}}},
      &error);
  ASSERT_TRUE(bytes) << error;
  tools::BundlePacker::WriteFile(tmp_.Path() / "Android", *bytes);
  AssetBundle* bundle = AssetBundle::LoadFromFile((tmp_.Path() / "Android").string());
  ASSERT_NE(bundle, nullptr);
  auto* manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_EQ(manifest->GetAllAssetBundles(),
            (std::vector<std::string>{"top.bundle", "base.bundle", "mid.bundle", "face.hd"}));
  // The entry for top names only mid.bundle; base.bundle is found by following mid's own
  // dependencies.
  EXPECT_EQ(manifest->GetAllDependencies("top.bundle"), (std::vector<std::string>{"base.bundle", "mid.bundle"}));
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"face.hd"});
  std::string topBytes = test_support::ReadAll(top);
  // The hash is the SHA-256 of the whole packed file in hex, so any change to its bytes changes
  // it.
  EXPECT_EQ(manifest->GetAssetBundleHash("top.bundle"),
            platform::crypto::Sha256Hex({reinterpret_cast<const uint8_t*>(topBytes.data()), topBytes.size()}));
  // Two bundles that need each other are refused, and so is a dependency that has no entry in the
  // list.
  EXPECT_FALSE(tools::BundlePacker::PackManifest({{"a.bundle", base, {"b.bundle"}}, {"b.bundle", base, {"a.bundle"}}}));
  EXPECT_FALSE(tools::BundlePacker::PackManifest({{"a.bundle", base, {"zzz.bundle"}}}));
}

}  // namespace
