#pragma once
// Takes one sprite out of a bundle, hands it over and gives the bundle reference back at once.
#include <string>

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tarn::AssetBundles {

class AssetBundleResources {
 public:
  static void LoadSpriteAsync(const std::string& assetBundleName, const std::string& assetName,
                              ::AssetBundles::OnLoadAssetCallback<engine::Sprite> callback);
  // Sets the image's sprite to the result, none included.
  static void LoadSpriteAsync(const std::string& assetBundleName, const std::string& assetName, engine::Image* image);
  static void Unload(const std::string& assetBundleName);
  // A texture becomes a new sprite over the whole texture with its pivot at the lower left; a
  // sprite stays; anything else gives none.
  static engine::Sprite* ConvertSprite(engine::Object* obj);
};

}  // namespace Tarn::AssetBundles
