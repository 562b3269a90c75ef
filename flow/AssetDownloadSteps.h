#pragma once
#include "app/IAssetDownloadSteps.h"

namespace app {

// The asset-download scene's steps, forwarded to the start-up and tutorial singletons.
class AssetDownloadSteps : public IAssetDownloadSteps {
 public:
  static void Install();

  engine::Routine LoadTutorialAssetBundleList() override;
  std::vector<std::string> TutorialDownloadSet() override;
  engine::Routine LoadMasterDataOnly() override;
  engine::Routine LoadAssetBundlesAssets() override;
  void PlayScenario1() override;
};

}  // namespace app
