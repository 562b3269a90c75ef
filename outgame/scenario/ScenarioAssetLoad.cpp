#include "outgame/scenario/ScenarioAssetLoad.h"

#include <exception>

#include "data/assetbundles/AssetBundleManager.h"

namespace OutGame {

engine::Routine LoadScenarioAsset(std::string bundle, std::string assetName, engine::AssetTypeQuery type,
                                  std::function<void(engine::Object*)> done) {
  auto op = AssetBundles::AssetBundleManager::LoadAssetAsync(bundle, assetName, type, true);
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
