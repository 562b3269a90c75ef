#pragma once
#include "app/text/ITextBundleLoader.h"
#include "engine/Behaviour.h"

namespace app {

// The text tables' bundle loading through the asset-bundle manager; the waits run on `host`
// (the start-up object, which lives for the whole process).
//
// Every load answers: a bundle that is not in the manifest, or that lacks the asset, calls back
// with null, so the text step (and the asset step waiting on it) never hangs.
class AssetBundleTextLoader : public ITextBundleLoader {
 public:
  explicit AssetBundleTextLoader(engine::Behaviour* host) : host_(host) {}

  void LoadTextAsset(const std::string& bundleName, const std::string& assetName,
                     std::function<void(engine::TextAsset*)> callback) override;
  void UnloadAssetBundle(const std::string& bundleName, bool unloadDependencies) override;

 private:
  engine::Ref<engine::Behaviour> host_;
};

}  // namespace app
