#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"

namespace app {

// The bundles the first download fetches (data asset "TutorialAssetBundleList" in the bundle
// "Tutorial"). In data-record mode it collects every bundle the tutorial loads, dependencies
// included, so a build can ship the recorded list with `enable` set.
class TutorialAssetBundleList : public engine::Object {
 public:
  static constexpr const char* ASSET_NAME = "TutorialAssetBundleList";

  std::vector<std::string> assets;
  bool enable = false;
  bool dataRecordMode = false;

  // With `enable`, the recorded names in order; otherwise every bundle of the manifest.
  std::vector<std::string> GetAssetBundleNameList() const;
  // In data-record mode, empties the list.
  void Initialize();
  // In data-record mode, appends the bundle and then each of its dependencies, each only once.
  void AddAssetBundleList(const std::string& asset);

  static void DescribeFields(auto& f) {
    f.Field("assets", &TutorialAssetBundleList::assets);
    f.Field("enable", &TutorialAssetBundleList::enable);
    f.Field("dataRecordMode", &TutorialAssetBundleList::dataRecordMode);
  }
};

}  // namespace app
