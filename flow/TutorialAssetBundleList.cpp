/*
 * Holds the bundle names of the first download, either read back as recorded or replaced by the
 * manifest's full list, while recording stays off unless `dataRecordMode` is set.
 */
#include "flow/TutorialAssetBundleList.h"

#include <algorithm>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/SceneObject.h"

namespace app {

std::vector<std::string> TutorialAssetBundleList::GetAssetBundleNameList() const {
  if (enable) return assets;
  return AssetBundles::AssetBundleManager::GetAllAssetBundleNames(std::vector<AssetBundles::AssetBundleFilter>{});
}

void TutorialAssetBundleList::Initialize() {
  if (dataRecordMode) assets.clear();
}

void TutorialAssetBundleList::AddAssetBundleList(const std::string& asset) {
  if (!dataRecordMode) return;
  auto add = [this](const std::string& name) {
    // Linear search keeps the first occurrence, so a dependency shared by two bundles stays where
    // it was first recorded.
    if (std::find(assets.begin(), assets.end(), name) == assets.end()) assets.push_back(name);
  };
  add(asset);
  for (const std::string& dependency : AssetBundles::AssetBundleManager::GetAllDependencies(asset)) add(dependency);
}

ENGINE_REGISTER_TYPE(TutorialAssetBundleList);

}  // namespace app
