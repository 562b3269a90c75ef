#pragma once
#include <functional>
#include <string>

#include "engine/TextAsset.h"

namespace app {

// The asset-bundle loading the text tables need: one text asset of a bundle, and giving the
// bundle back afterwards.
class ITextBundleLoader {
 public:
  virtual ~ITextBundleLoader() = default;
  // Loads the bundle (and its dependencies) and the named text asset in it, then calls
  // `callback` with the asset, or with null when it cannot be read. May call back at once.
  // Each load takes a reference on the bundle.
  virtual void LoadTextAsset(const std::string& bundleName, const std::string& assetName,
                             std::function<void(engine::TextAsset*)> callback) = 0;
  // Gives back one reference on the bundle, and on each of its dependencies when asked.
  virtual void UnloadAssetBundle(const std::string& bundleName, bool unloadDependencies) = 0;
};

}  // namespace app
