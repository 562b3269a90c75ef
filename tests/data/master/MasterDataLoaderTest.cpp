/*
 * Loads the master data through real group bundles, with scripted downloads standing in for the
 * server. A routine started on the host component requests the bundles, ServeAll answers them
 * frame by frame, and the decoded tables then appear in MasterData. Loaded state, status text and
 * last error live in the loader's statics, so a test that wants a second real load has to call
 * Reset first.
 */
#include <gtest/gtest.h>

#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "data/master/MasterDataLoader.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeBundleDownloader.h"
#include "tools/master/MasterDataBuilder.h"

namespace {

using AssetBundles::AssetBundleManager;
using Master::MasterData;
using Master::MasterDataLoader;
using nlohmann::ordered_json;
using test_support::FakeBundleDownloader;

// Carries the loader's routines.
class Host : public engine::Behaviour {};

// The fifteen group bundles built from JSON rows, served by scripted downloads.
class MasterDataLoaderTest : public engine::testing::EngineTest {
 protected:
  static constexpr const char* kBase = "https://assets.test/7/Android/";

  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    fake_ = std::make_shared<FakeBundleDownloader>();
    AssetBundleManager::SetDownloader(fake_);
    std::vector<engine::AssetBundleManifest::Entry> entries;
    // Each group first gets a bundle without rows, so that every download can be answered; Person
    // is then built again over its file with one character.
    for (std::string_view group : MasterData::MasterDataList) {
      Build(std::string(group), ordered_json::object());
      entries.push_back({Bundle(group), "", std::string(64, 'a'), {}});
    }
    Build("Person", ordered_json::parse(R"({"mst_characters": [{"id": 1, "rarity": 4}]})"));
    manifest_ = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
    AssetBundleManager::SetAssetBundleManifestObject(manifest_.get());
    AssetBundleManager::SetBaseDownloadingURL(kBase);
    engine::SceneObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
    host_ = engine::SceneObject::Create("Boot")->AddComponent<Host>();
  }

  static std::string Bundle(std::string_view group) { return MasterDataLoader::GetMasterDataFormalAssetBundleName(group); }
  std::string File(const std::string& group) const { return (tmp_.Path() / (group + ".bundle")).string(); }
  // A failed assertion ends only this helper, so a group that cannot be built leaves its earlier
  // file, if there is one, in place.
  void Build(const std::string& group, const ordered_json& tables) {
    std::string error;
    auto bytes = tools::MasterDataBuilder::BuildGroupBundle(group, tables, &error);
    ASSERT_TRUE(bytes) << error;
    tools::BundlePacker::WriteFile(File(group), *bytes);
  }
  // Replaces the group's file with a bundle whose content is not a usable table, so the download
  // succeeds and the failure comes from reading the data.
  void Corrupt(const std::string& group) {
    auto bytes = tools::MasterDataBuilder::PackGroupBytes(group, {0x81, 0xa3, 'm', 's', 't'});
    tools::BundlePacker::WriteFile(File(group), *bytes);
  }
  // Null as long as no download for this group has started.
  FakeBundleDownloader::State* Download(std::string_view group) const {
    return fake_->Latest(std::string(kBase) + Bundle(group));
  }
  // Serves every download that waits, for up to `frames` frames.
  void ServeAll(int frames = 60) {
    // Which downloads wait can change from frame to frame, so all groups are looked up again each
    // time, and the check of `done` keeps a download from being answered twice.
    for (int i = 0; i < frames; ++i) {
      for (std::string_view group : MasterData::MasterDataList)
        if (auto* d = Download(group); d && !d->done) FakeBundleDownloader::Succeed(d, File(std::string(group)));
      Step();
    }
  }

  test_support::TempFolder tmp_;
  std::shared_ptr<FakeBundleDownloader> fake_;
  std::unique_ptr<engine::AssetBundleManifest> manifest_;
  Host* host_ = nullptr;
};

TEST_F(MasterDataLoaderTest, LoadsEveryGroupReportsItsStatusAndEndsAtOnceWhenLoaded) {
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  // The status is there before any frame has passed, because starting a routine runs it up to its
  // first wait.
  EXPECT_EQ(MasterDataLoader::Status(), "Person ...");
  ServeAll();
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_EQ(MasterDataLoader::Status(), "Finished");
  ASSERT_TRUE(MasterData::Characters());
  EXPECT_EQ(MasterData::Characters()->Get(1)->rarity, 4);
  // A group without rows gives an empty table, not a null one.
  EXPECT_TRUE(MasterData::Weapons()->empty());
  for (std::string_view group : MasterData::MasterDataList) EXPECT_EQ(fake_->StartsOf(std::string(kBase) + Bundle(group)), 1);
  // No master-data bundle stays loaded.
  std::string error;
  EXPECT_EQ(AssetBundleManager::GetLoadedAssetBundle(Bundle("Person"), error, false), nullptr);

  // Held to tell later whether the tables were rebuilt: the same pointer means they were left
  // alone.
  auto maps = MasterData::Characters();
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  EXPECT_EQ(MasterDataLoader::Status(), "Initialized");
  EXPECT_EQ(MasterData::Characters(), maps);

  // Clears the loaded flag and the status; without it the next routine would end at once, as the
  // one above did.
  MasterDataLoader::Reset();
  EXPECT_FALSE(MasterDataLoader::IsLoaded());
  EXPECT_EQ(MasterDataLoader::Status(), "");
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  ServeAll();
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_NE(MasterData::Characters(), maps);
  // Whoever still holds the earlier table can go on reading it after the reload.
  EXPECT_EQ(maps->Get(1)->rarity, 4);
}

TEST_F(MasterDataLoaderTest, ACorruptGroupFailsItsLoadAndKeepsThePreviousTables) {
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  ServeAll();
  auto person = MasterData::Person();
  MasterDataLoader::Reset();
  Corrupt("Person");
  // Forgets the answered downloads of the first load, so that Download only finds those of the
  // second.
  fake_->started.clear();
  AssetBundleManager::AllUnload();
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  ServeAll();
  // One bad group does not stop the load from counting as loaded. Person keeps the object bound
  // before, and the error text names the group.
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  EXPECT_EQ(MasterData::Person(), person);
  EXPECT_EQ(MasterData::Characters()->Get(1)->rarity, 4);
  EXPECT_NE(MasterDataLoader::LastError().find("Person: "), std::string::npos) << MasterDataLoader::LastError();
}

TEST_F(MasterDataLoaderTest, SecondRoutineWhileOneRunsWaitsForIt) {
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  host_->StartRoutine(MasterDataLoader::LoadMasterDataRoutine(host_));
  // The second routine waits without touching the status of the first.
  EXPECT_EQ(MasterDataLoader::Status(), "Person ...");
  ServeAll();
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  // "Finished" comes from the first routine. The second then wakes, finds everything loaded and
  // writes "Initialized" over it.
  EXPECT_EQ(MasterDataLoader::Status(), "Initialized");
  for (std::string_view group : MasterData::MasterDataList) EXPECT_EQ(fake_->StartsOf(std::string(kBase) + Bundle(group)), 1);
}

TEST_F(MasterDataLoaderTest, DownloadCountsOnlyItsOwnFailures) {
  int calls = 0;
  bool result = false;
  auto callback = [&](bool ok) {
    ++calls;
    result = ok;
  };
  // A failure recorded before the download does not count.
  auto earlier = AssetBundleManager::UpdateAssetBundlesAsync({Bundle("Item")});
  Step();
  FakeBundleDownloader::Fail(Download("Item"), "HTTP status 500");
  for (int i = 0; i < 5 && !earlier->IsDone(); ++i) Step();
  ASSERT_TRUE(earlier->IsDone());
  // Drops the failed request, so that the list can prove below that nothing new was started.
  fake_->started.clear();
  // The versions equal the hashes in the manifest, so every bundle counts as cached and the
  // callback reports success within one frame.
  for (std::string_view group : MasterData::MasterDataList) fake_->cachedVersions[std::string(kBase) + Bundle(group)] = std::string(64, 'a');
  host_->StartRoutine(MasterDataLoader::AssetBundleDownload(callback));
  Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(result);
  EXPECT_TRUE(fake_->started.empty());

  // Three groups now need fetching. Skill and Item succeed, so the false result can only come from
  // Gasha.
  fake_->cachedVersions.erase(std::string(kBase) + Bundle("Skill"));
  fake_->cachedVersions.erase(std::string(kBase) + Bundle("Item"));
  fake_->cachedVersions.erase(std::string(kBase) + Bundle("Gasha"));
  calls = 0;
  host_->StartRoutine(MasterDataLoader::AssetBundleDownload(callback));
  // Stops as soon as the callback has come; the limit of 30 frames keeps a lost callback from
  // hanging the test.
  for (int i = 0; i < 30 && calls == 0; ++i) {
    if (auto* d = Download("Skill"); d && !d->done) FakeBundleDownloader::Succeed(d, File("Skill"));
    if (auto* d = Download("Item"); d && !d->done) FakeBundleDownloader::Succeed(d, File("Item"));
    if (auto* d = Download("Gasha"); d && !d->done) FakeBundleDownloader::Fail(d, "HTTP status 500");
    Step();
  }
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
}

TEST_F(MasterDataLoaderTest, InitializeLoadsWithoutStatusTexts) {
  host_->StartRoutine(MasterDataLoader::Initialize());
  ServeAll();
  EXPECT_TRUE(MasterDataLoader::IsLoaded());
  // The same load as the routine above, but the status stays empty to the end.
  EXPECT_EQ(MasterDataLoader::Status(), "");
  EXPECT_EQ(MasterData::Characters()->size(), 1u);
}

}  // namespace
