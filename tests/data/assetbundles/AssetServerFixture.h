#pragma once
// The manager, the bundle cache and the HTTP client against the scripted asset server over
// loopback, started afresh over the same cache folder as often as a test needs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/ServiceSlot.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"

namespace assetbundles_test {

template <class Dialog>
class AssetServerTest : public engine::testing::EngineTest {
 protected:
  // One start of the client: a fresh world, a new dialog, the manifest fetched (or the cached one).
  void StartManager() {
    using AssetBundles::AssetBundleManager;
    engine::World::Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    AssetBundleManager::SetDownloader(std::make_shared<platform::BundleCache>(tmp_.Path() / "cache", &http_));
    dialog_ = std::make_shared<Dialog>();
    app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(dialog_);
    InstallServices();
    AssetBundleManager::AllClear(true);
    AssetBundleManager::SetSourceAssetBundleURL(server_.BaseUrl() + "/1/");
    auto op = AssetBundleManager::Initialize(AssetBundles::Utility::GetPlatformName());
    ASSERT_TRUE(Pump([&] { return op->IsDone(); }));
  }
  // Services the fresh world needs before the manager starts.
  virtual void InstallServices() {}

  bool Pump(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
      http_.Wait(2);
    }
    return done();
  }

  // Requests for bundles, leaving out the manifest's.
  size_t BundleRequests() const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path != "/1/Android/Android";
    return n;
  }

  test_support::TempFolder tmp_;
  test_support::ScriptedAssetServer server_;
  platform::HttpClient http_;
  std::shared_ptr<Dialog> dialog_;
};

}  // namespace assetbundles_test
