#include "outgame/scenario/ScenarioAssetLoad.h"

#include <exception>

#include "data/assetbundles/AssetBundleManager.h"

namespace OutGame {

engine::Routine LoadScenarioAsset(std::string bundle, std::string assetName, engine::AssetTypeQuery type,
                                  std::function<void(engine::Object*)> done) {
  // Without the manager nothing would ever step the load: it cannot start, which counts as none.
  std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation> op;
  if (AssetBundles::AssetBundleManager::instance())
    op = AssetBundles::AssetBundleManager::LoadAssetAsync(bundle, assetName, type, true);
  engine::Object* asset = nullptr;
  if (op) {
    while (!op->IsDone()) co_await engine::WaitForNextFrame{};
    try {
      asset = op->GetAsset();
    } catch (const std::exception&) {
      asset = nullptr;
    }
    AssetBundles::AssetBundleManager::UnloadAssetBundle(bundle, true);
  }
  if (done) done(asset);
}

}  // namespace OutGame
