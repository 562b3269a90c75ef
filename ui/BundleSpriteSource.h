#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace BaseSystem::UI {

// Where the common UI resources take bundle sprites from: a load that takes one reference on
// the bundle, and the release that gives it back. By default the asset-bundle manager; tests
// install a scripted source.
class BundleSpriteSource {
 public:
  virtual ~BundleSpriteSource() = default;
  // Delivers the sprite, or none when the load failed.
  virtual void Load(const std::string& bundleName, const std::string& assetName,
                    std::function<void(engine::Sprite*)> delivered) = 0;
  // Gives back one reference of the bundle and of its dependencies.
  virtual void Release(const std::string& bundleName) = 0;

  // The installed source; the asset-bundle manager when none is installed. A world reset
  // uninstalls it.
  static BundleSpriteSource& Current();
  static void Install(std::shared_ptr<BundleSpriteSource> source);
};

}  // namespace BaseSystem::UI
