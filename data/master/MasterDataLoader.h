#pragma once
// Downloads the master-data group bundles and loads them into MasterData, one group per step.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Master {

// A group decoded from its bundle, waiting to be bound to its slot.
struct MasterGroupAsset {
  std::string name;
  std::function<void()> bind;
};

class MasterDataLoader {
 public:
  static bool IsLoaded();
  static const std::string& Status();

  // Downloads the groups missing from the cache; calls back once with whether all arrived.
  static engine::Routine AssetBundleDownload(std::function<void(bool)> callback);
  // Loads and binds every group, then rebuilds the look-ups; per-group loads run on `host`.
  static engine::Routine LoadMasterDataRoutine(engine::Ref<engine::Behaviour> host);
  // The same without status texts, stepping the group loads itself.
  static engine::Routine Initialize();
  // Loads one group into loadedAsset, or sets isFailed.
  static engine::Routine LoadAsync(std::string masterDataName);

  static std::string GetMasterDataFormalAssetBundleName(std::string_view masterDataName);
  static void Reset();

  static const std::shared_ptr<MasterGroupAsset>& loadedAsset();
  static bool isFailed();
  // Why the last failed group load failed ("Mission: the data ends early"); empty when none did.
  static const std::string& LastError();

  // Decodes a group's bytes; none (with the reason) when the name is no group or the bytes are
  // no group document.
  static std::shared_ptr<MasterGroupAsset> Decode(std::string_view masterDataName, std::span<const uint8_t> bytes,
                                                  std::string* error);
};

}  // namespace Master
