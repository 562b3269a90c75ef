#pragma once
// Battle content in bundles written for the test: each bundle holds the assets a test names,
// the manifest lists exactly those bundles, and every download that starts is answered the
// next frame with its bundle file.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "engine/bundles/BundleArchive.h"
#include "tests/data/assetbundles/AssetBundleTestSupport.h"
#include "tests/battle/resources/ReadyStartup.h"

namespace battle_test {

using engine::BundleAssetType;

class BattleContentTest : public assetbundles_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    StartUpAtOnce();
  }

  // Adds an asset to a bundle (names as the manager forms them: lower case, no extension).
  void Put(const std::string& bundle, const std::string& asset, BundleAssetType type, std::string bytes) {
    content_[bundle].push_back({asset, type, std::move(bytes)});
  }
  void PutData(const std::string& bundle, const std::string& asset, const std::string& type,
               const std::string& fields = "{}") {
    Put(bundle, asset, BundleAssetType::Data, R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
  }
  void PutSprite(const std::string& bundle, const std::string& asset) {
    Put(bundle, asset, BundleAssetType::Sprite, R"({"width": 4, "height": 4})");
  }
  void PutText(const std::string& bundle, const std::string& asset, std::string text) {
    Put(bundle, asset, BundleAssetType::Text, std::move(text));
  }
  void PutClip(const std::string& bundle, const std::string& asset) {
    PutData(bundle, asset, "engine.AnimationClip", R"({"length": 1})");
  }
  // A model template whose one child carries a skinned mesh.
  void PutMesh(const std::string& bundle, const std::string& asset) {
    Put(bundle, asset, BundleAssetType::Template,
        R"({"name": "part", "children": [{"name": "mesh", "components": [{"type": "engine.SkinnedMeshRenderer", "fields": {}}]}]})");
  }

  // Writes the bundles and the manifest, installs them and the store.
  void Publish(bool withStore = true) {
    std::vector<engine::AssetBundleManifest::Entry> entries;
    for (const auto& [name, assets] : content_) {
      const std::string file = name + ".bundle";
      const auto path = tmp_.Path() / "bundles" / file;
      std::filesystem::create_directories(path.parent_path());
      const auto bytes = engine::BundleArchive::Write({}, assets, std::nullopt);
      std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<std::streamsize>(bytes.size()));
      files_[Url(file)] = path.string();
      entries.push_back({file, {}, std::string(64, 'a'), {}});
    }
    manifest_ = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
    Ready();
    if (withStore) Battle::BattleResources::Create(false);
    Step();
  }

  // Steps frames, answering every download, until the routine ends (or the frames run out).
  bool RunToEnd(const engine::RoutineHandle& handle, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && handle.IsRunning(); ++i) {
      AnswerDownloads();
      Step();
    }
    return !handle.IsRunning();
  }
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      AnswerDownloads();
      Step();
    }
  }
  void AnswerDownloads() {
    for (const auto& state : fake_->started) {
      if (state->done) continue;
      auto it = files_.find(state->url);
      if (it == files_.end()) test_support::FakeBundleDownloader::Fail(state.get(), "HTTP status 404");
      else test_support::FakeBundleDownloader::Succeed(state.get(), it->second);
    }
  }
  engine::RoutineHandle RunOnStore(engine::Routine routine) {
    return Battle::BattleResources::Instance()->StartRoutine(std::move(routine));
  }
  // Every bundle's reference count is back to zero (none stays loaded).
  bool NothingLoaded() const {
    for (const auto& [name, assets] : content_)
      if (Loaded(name + ".bundle")) return false;
    return true;
  }

  std::map<std::string, std::vector<engine::BundleArchive::InputAsset>> content_;
  std::map<std::string, std::string> files_;
};

}  // namespace battle_test
