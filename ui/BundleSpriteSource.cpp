/*
 * Hands out the sprite source in use: the one held in a shared slot, or else a manager-backed one
 * that lives as long as the process.
 */
#include "ui/BundleSpriteSource.h"

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/World.h"

namespace BaseSystem::UI {
namespace {

class ManagerSource : public BundleSpriteSource {
 public:
  void Load(const std::string& bundleName, const std::string& assetName,
            std::function<void(engine::Sprite*)> delivered) override {
    AssetBundles::AssetBundleManager::LoadAssetAsync<engine::Sprite>(bundleName, assetName, std::move(delivered));
  }
  void Release(const std::string& bundleName) override {
    AssetBundles::AssetBundleManager::UnloadAssetBundle(bundleName, true);
  }
};

// Dropping the slot on reset makes Current() fall back to the manager.
std::shared_ptr<BundleSpriteSource>& Installed() {
  static std::shared_ptr<BundleSpriteSource> installed;
  static engine::ResetHookRegistration reset([] { installed.reset(); });
  return installed;
}

}  // namespace

// Fetch this anew for each use, since a later Install or a reset may destroy the source behind the
// reference.
BundleSpriteSource& BundleSpriteSource::Current() {
  static ManagerSource manager;
  if (auto& installed = Installed()) return *installed;
  return manager;
}

void BundleSpriteSource::Install(std::shared_ptr<BundleSpriteSource> source) { Installed() = std::move(source); }

}  // namespace BaseSystem::UI
