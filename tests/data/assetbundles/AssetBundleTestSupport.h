/*
 * Prepares a manager test with a small manifest, one real bundle file and downloads that finish
 * only when the test says so. SetUp builds these parts and installs just the downloader; a test
 * calls Ready for a working manager or sets only the pieces it examines. The helpers take full
 * bundle names, such as n1.bundle, and turn them into addresses under kBase to find, finish or
 * fail the latest download.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeBundleDownloader.h"

namespace assetbundles_test {

using AssetBundles::AssetBundleManager;
using test_support::FakeBundleDownloader;

// A manager over scripted downloads, a hand-made manifest and one packed bundle file that every
// bundle name stands for.
class ManagerTest : public engine::testing::EngineTest {
 protected:
  static constexpr const char* kBase = "https://assets.test/7/Android/";

  void SetUp() override {
    EngineTest::SetUp();
    // Addresses contain the platform's folder, so this has to agree with the ending of kBase.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    fake_ = std::make_shared<FakeBundleDownloader>();
    AssetBundleManager::SetDownloader(fake_);
    auto c = tmp_.Path() / "content";
    test_support::WriteText(c / "Hello.txt", "hello");
    test_support::WriteText(c / "hello.texture.json", R"({"width": 4, "height": 2})");
    test_support::WriteText(c / "Pic.texture.json", R"({"width": 8, "height": 8})");
    file_ = test_support::PackBundle(c, tmp_.Path() / "any.bundle").string();
    std::vector<engine::AssetBundleManifest::Entry> entries;
    auto add = [&](std::string name, std::vector<std::string> deps = {}, std::string variant = {}) {
      entries.push_back({std::move(name), std::move(variant), std::string(64, 'a'), std::move(deps)});
    };
    // The one dependency in this manifest: loading a brings in b.
    add("a.bundle", {"b.bundle"});
    add("b.bundle");
    // n0 to n11 give the queue test more bundles than its limit, and n1, n10 and n11 share a
    // beginning for the name search.
    for (int i = 0; i < 12; ++i) add("n" + std::to_string(i) + ".bundle");
    add("face.hd", {}, "hd");
    add("face.sd", {}, "sd");
    add("masterdata/person.bundle");
    manifest_ = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
  }

  // Installs the manifest and the address, and puts the manager's component into the scene.
  void Ready() {
    // The manager gets a plain pointer; ownership stays with manifest_.
    AssetBundleManager::SetAssetBundleManifestObject(manifest_.get());
    AssetBundleManager::SetBaseDownloadingURL(kBase);
    engine::SceneObject::Create("AssetBundleManager")->AddComponent<AssetBundleManager>();
  }

  static std::string Url(const std::string& name) { return std::string(kBase) + name; }
  FakeBundleDownloader::State* Download(const std::string& name) const { return fake_->Latest(Url(name)); }
  // Works on the newest download for the address, so after a retry it finishes the second attempt.
  // The download must have been started before.
  void Succeed(const std::string& name) { FakeBundleDownloader::Succeed(Download(name), file_); }
  void Fail(const std::string& name, std::string error = "HTTP status 500") {
    FakeBundleDownloader::Fail(Download(name), std::move(error));
  }
  static int Count(const std::string& name) {
    std::string error;
    // -100 means "not loaded". It has to differ from 0, which is a real count: a bundle whose last
    // reference was released keeps it until the next step.
    auto* b = AssetBundleManager::GetLoadedAssetBundle(name, error, false);
    return b ? b->m_ReferencedCount : -100;
  }
  static bool Loaded(const std::string& name) { return Count(name) != -100; }

  test_support::TempFolder tmp_;
  std::shared_ptr<FakeBundleDownloader> fake_;
  std::string file_;
  std::unique_ptr<engine::AssetBundleManifest> manifest_;
};

}  // namespace assetbundles_test
