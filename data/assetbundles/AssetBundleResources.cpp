/*
 * Loads an asset as a plain engine object, turns it into a sprite, passes that to the callback and
 * then releases the bundle with its dependencies. The image overload runs through the callback
 * overload, so both follow the same release path. Sprites built from textures go into a shared
 * list that keeps them alive after the bundle is released.
 */
#include "data/assetbundles/AssetBundleResources.h"

#include <memory>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Texture.h"

namespace Tarn::AssetBundles {
namespace {

// Sprites made from textures belong to the loader, as the engine's own would.
std::vector<std::unique_ptr<engine::Sprite>>& MadeSprites() {
  // Holding unique_ptrs keeps each sprite at its address when the vector grows, so pointers handed
  // out earlier stay valid until the reset hook clears the list.
  static std::vector<std::unique_ptr<engine::Sprite>> sprites;
  static engine::ResetHookRegistration reset([] { sprites.clear(); });
  return sprites;
}

}  // namespace

engine::Sprite* AssetBundleResources::ConvertSprite(engine::Object* obj) {
  // Null input fails both casts and comes out as null. Each call with a texture makes a new
  // sprite, even for a texture seen before; a 64 by 32 texture gives a 64 by 32 sprite.
  if (auto* sprite = dynamic_cast<engine::Sprite*>(obj)) return sprite;
  auto* texture = dynamic_cast<engine::Texture*>(obj);
  if (!texture) return nullptr;
  auto sprite = std::make_unique<engine::Sprite>(texture->Name(), static_cast<float>(texture->Width()),
                                                 static_cast<float>(texture->Height()));
  sprite->SetPivot(engine::Vector2(0, 0));
  // Taken before the move, which leaves the local unique_ptr empty.
  engine::Sprite* raw = sprite.get();
  MadeSprites().push_back(std::move(sprite));
  return raw;
}

void AssetBundleResources::LoadSpriteAsync(const std::string& assetBundleName, const std::string& assetName,
                                           ::AssetBundles::OnLoadAssetCallback<engine::Sprite> callback) {
  ::AssetBundles::AssetBundleManager::LoadAssetAsync<engine::Object>(
      assetBundleName, assetName, [assetBundleName, callback = std::move(callback)](engine::Object* obj) {
        try {
          engine::Sprite* sprite = ConvertSprite(obj);
          if (callback) callback(sprite);
        } catch (...) {
          // The conversion or the callback threw: the reference is released before the exception
          // goes on. The normal release sits outside the try, so either path releases once.
          Unload(assetBundleName);
          throw;
        }
        // Comes after the callback, which therefore runs while the bundle is still referenced. A
        // null result is released too.
        Unload(assetBundleName);
      });
}

void AssetBundleResources::LoadSpriteAsync(const std::string& assetBundleName, const std::string& assetName,
                                           engine::Image* image) {
  // The image may be gone by the time the load finishes, so it is held through a Ref and tested at
  // delivery; the bundle is released either way.
  engine::Ref<engine::Image> target(image);
  LoadSpriteAsync(assetBundleName, assetName, [target](engine::Sprite* sprite) {
    if (target) target->SetSprite(sprite);
  });
}

void AssetBundleResources::Unload(const std::string& assetBundleName) {
  ::AssetBundles::AssetBundleManager::UnloadAssetBundle(assetBundleName, true);
}

}  // namespace Tarn::AssetBundles
