#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace app {

// What the asset-download scene asks of start-up and the tutorial, which run above the lobby.
// The start-up installs it through ServiceSlot; without one those steps end at once.
class IAssetDownloadSteps {
 public:
  virtual ~IAssetDownloadSteps() = default;
  // Loads the tutorial's bundle list asset.
  virtual engine::Routine LoadTutorialAssetBundleList() = 0;
  // The bundles a first start needs: the first battles' fixed bundles, then the tutorial list.
  virtual std::vector<std::string> TutorialDownloadSet() = 0;
  virtual engine::Routine LoadMasterDataOnly() = 0;
  // Texts and interface assets held in bundles; does nothing once done in this process.
  virtual engine::Routine LoadAssetBundlesAssets() = 0;
  // The first tutorial story, then the first tutorial battle.
  virtual void PlayScenario1() = 0;
};

}  // namespace app
