#pragma once
// One packed bundle that the asset-bundle manager downloads through a fake downloader, for
// screens that load an asset from a bundle: the test answers the download when it wants to.
#include <memory>
#include <string>
#include <vector>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/FakeBundleDownloader.h"

namespace test_support {

class OneServedBundle {
 public:
  static constexpr const char* kBase = "https://assets.test/7/Android/";

  // `bundle` is the formal name ("etc/copyright.bundle"); `file` is the one asset file it holds.
  // Makes the manager, which survives scene loads when `persistent`.
  OneServedBundle(std::string bundle, const std::string& file, const std::string& text, bool persistent = false)
      : _bundle(std::move(bundle)) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    WriteText(_folder.Path() / "content" / file, text);
    _bundleFile = PackBundle(_folder.Path() / "content", _folder.Path() / "served.bundle").string();
    _downloads = std::make_shared<FakeBundleDownloader>();
    AssetBundles::AssetBundleManager::SetDownloader(_downloads);
    _manifest = std::make_unique<engine::AssetBundleManifest>(
        std::vector<engine::AssetBundleManifest::Entry>{{_bundle, {}, std::string(64, 'a'), {}}});
    AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(_manifest.get());
    AssetBundles::AssetBundleManager::SetBaseDownloadingURL(kBase);
    engine::SceneObject* manager = engine::SceneObject::Create("AssetBundleManager");
    manager->AddComponent<AssetBundles::AssetBundleManager>();
    if (persistent) engine::DontDestroyOnLoad(manager);
  }

  // Answers the bundle's open download; false when none is waiting.
  bool Answer() {
    auto* download = _downloads->Latest(std::string(kBase) + _bundle);
    if (!download || download->done) return false;
    FakeBundleDownloader::Succeed(download, _bundleFile);
    return true;
  }
  bool Loaded() const {
    std::string error;
    return AssetBundles::AssetBundleManager::GetLoadedAssetBundle(_bundle, error, false) != nullptr;
  }
  FakeBundleDownloader& downloads() { return *_downloads; }

 private:
  std::string _bundle;
  TempFolder _folder;
  std::string _bundleFile;
  std::shared_ptr<FakeBundleDownloader> _downloads;
  std::unique_ptr<engine::AssetBundleManifest> _manifest;
};

}  // namespace test_support
