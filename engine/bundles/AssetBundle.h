#pragma once
// A bundle archive opened from its file (FORMAT.md). Opening reads only the table of contents;
// an asset's bytes are read and decoded the first time the asset is loaded, then kept with the
// bundle. Unload(false) leaves the objects already taken alive; Unload(true) destroys them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Object.h"
#include "engine/bundles/BundleArchive.h"

namespace engine {

class SceneObject;

// Which assets a load accepts: a stored type (none: any) and a test of the loaded object.
struct AssetTypeQuery {
  std::optional<BundleAssetType> kind;
  std::function<bool(const Object&)> accepts;

  template <class T>
  static AssetTypeQuery Of();
  static AssetTypeQuery Any() { return {}; }
  bool Accepts(BundleAssetType stored, const Object* loaded) const;
};

// An asset load from a bundle. The stand-in decodes at once, so the request is done when made.
class AssetBundleRequest : public AsyncOperation {
 public:
  Object* Asset() const { return asset_.Get(); }
  std::vector<Object*> AllAssets() const;

 private:
  friend class AssetBundle;
  Ref<Object> asset_;
  std::vector<Ref<Object>> all_;
};

class AssetBundle : public Object {
 public:
  ~AssetBundle() override;

  // Opens a bundle file; null (logged) when it is missing or not a well-formed archive. The
  // engine keeps the bundle until Unload. Its scenes become loadable by name.
  static AssetBundle* LoadFromFile(const std::string& path);
  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();

  // The first asset of that lower-cased name that the query accepts; null when none.
  Object* LoadAsset(std::string_view name, const AssetTypeQuery& type);
  template <class T>
  T* LoadAsset(std::string_view name) {
    return static_cast<T*>(LoadAsset(name, AssetTypeQuery::Of<T>()));
  }
  // Every asset the query accepts, in stored order.
  std::vector<Object*> LoadAllAssets(const AssetTypeQuery& type);
  Object* MainAsset();
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const AssetTypeQuery& type);
  std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync(const AssetTypeQuery& type);

  bool Contains(std::string_view name) const;
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  const std::vector<std::string>& Dependencies() const { return toc_.dependencies; }
  const std::string& FilePath() const { return path_; }

  // Forgets the bundle (this object dies); with `unloadAllLoadedObjects` the objects taken from
  // it die too, otherwise they stay alive.
  void Unload(bool unloadAllLoadedObjects);

 private:
  AssetBundle(std::string path, BundleToc toc);
  Object* Materialise(size_t index);
  std::optional<std::string> ReadBytes(const BundleEntry& entry) const;

  std::string path_;
  BundleToc toc_;
  struct Slot {
    std::unique_ptr<Object> owned;
    Ref<Object> held;  // templates and owned assets alike
    bool tried = false;
  };
  std::vector<Slot> slots_;
};

class TextAsset;
class Texture;
class Sprite;
class AudioClip;
class AssetBundleManifest;

template <class T>
AssetTypeQuery AssetTypeQuery::Of() {
  AssetTypeQuery q;
  if constexpr (std::is_same_v<T, Object>) return q;
  else {
    if constexpr (std::is_same_v<T, TextAsset>) q.kind = BundleAssetType::Text;
    else if constexpr (std::is_same_v<T, Texture>) q.kind = BundleAssetType::Texture;
    else if constexpr (std::is_same_v<T, Sprite>) q.kind = BundleAssetType::Sprite;
    else if constexpr (std::is_same_v<T, AudioClip>) q.kind = BundleAssetType::AudioClip;
    else if constexpr (std::is_same_v<T, SceneObject>) q.kind = BundleAssetType::Template;
    else if constexpr (std::is_same_v<T, AssetBundleManifest>) q.kind = BundleAssetType::Manifest;
    else q.kind = BundleAssetType::Data;
    q.accepts = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    return q;
  }
}

}  // namespace engine
