/*
 * Backs the IAssetDownloadSteps slot with singletons that are looked up at the moment a step runs.
 * If the singleton a step needs is missing, the routine completes without awaiting anything,
 * PlayScenario1 does nothing, and the download set holds the battle's bundles alone.
 */
#include "flow/AssetDownloadSteps.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "battle/resources/BattleResources.h"
#include "flow/StartupInitializer.h"
#include "flow/TutorialAssetBundleList.h"
#include "flow/TutorialManager.h"

namespace app {

void AssetDownloadSteps::Install() { ServiceSlot<IAssetDownloadSteps>::Set(std::make_shared<AssetDownloadSteps>()); }

engine::Routine AssetDownloadSteps::LoadTutorialAssetBundleList() {
  if (TutorialManager::IsExist()) co_await TutorialManager::Instance()->LoadAssetBundleList();
}

// Battle names come first and tutorial names after them. Duplicates stay: a bundle named in both
// sources appears twice. A null list, like a missing manager, adds nothing.
std::vector<std::string> AssetDownloadSteps::TutorialDownloadSet() {
  std::vector<std::string> names = Battle::BattleResources::GetAssetBundles_ForTutorialDownload();
  const TutorialAssetBundleList* list = TutorialManager::IsExist() ? TutorialManager::Instance()->assetBundleList() : nullptr;
  if (list)
    for (std::string& name : list->GetAssetBundleNameList()) names.push_back(std::move(name));
  return names;
}

engine::Routine AssetDownloadSteps::LoadMasterDataOnly() {
  if (StartupInitializer::IsExist()) co_await StartupInitializer::Instance()->LoadMasterDataOnly();
}

engine::Routine AssetDownloadSteps::LoadAssetBundlesAssets() {
  if (StartupInitializer::IsExist()) co_await StartupInitializer::Instance()->LoadAssetBundlesAssets();
}

void AssetDownloadSteps::PlayScenario1() {
  if (TutorialManager::IsExist()) TutorialManager::Instance()->PlayScenario1();
}

}  // namespace app
