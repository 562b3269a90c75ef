/*
 * Starts an untyped load through the manager and waits for it in a routine on the host, which then
 * passes the text asset or null to the callback. The bundle stays referenced after delivery, so
 * the caller must release it through UnloadAssetBundle.
 */
#include "data/assetbundles/AssetBundleTextLoader.h"

#include "data/assetbundles/AssetBundleManager.h"

namespace app {
namespace {

using AssetBundles::AssetBundleLoadAssetOperation;
using AssetBundles::AssetBundleManager;

// Both parameters are taken by value so that they live in the coroutine frame; references would
// dangle after the first wait.
engine::Routine Deliver(std::shared_ptr<AssetBundleLoadAssetOperation> op, std::function<void(engine::TextAsset*)> callback) {
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
  // A bundle without the asset still answers, with nothing, so the text step never hangs.
  callback(op->GetAsset<engine::TextAsset>());
}

}  // namespace

void AssetBundleTextLoader::LoadTextAsset(const std::string& bundleName, const std::string& assetName,
                                          std::function<void(engine::TextAsset*)> callback) {
  // An empty callback becomes one that does nothing, so the later calls need no test.
  if (!callback) callback = [](engine::TextAsset*) {};
  std::shared_ptr<AssetBundleLoadAssetOperation> op =
      AssetBundleManager::LoadAssetAsync(bundleName, assetName, engine::AssetTypeQuery::Of<engine::TextAsset>(), true);
  engine::Behaviour* host = host_.Get();
  // Without an operation to wait for or a host to wait on, the answer comes at once, before
  // LoadTextAsset returns. Callers must be ready for that.
  if (!op || !host) {
    callback(nullptr);
    return;
  }
  host->StartRoutine(Deliver(std::move(op), std::move(callback)));
}

void AssetBundleTextLoader::UnloadAssetBundle(const std::string& bundleName, bool unloadDependencies) {
  AssetBundleManager::UnloadAssetBundle(bundleName, unloadDependencies);
}

}  // namespace app
