#pragma once
// Built-in resources: files under the resources folder, loaded by path without extension.
//   Text assets:  any file ("Text/ja.bytes", "ApplicationEnvironmentRecipe.json").
//   Templates:    "<path>.prefab", the template format (see Templates.h); loaded as the template's
//                 root SceneObject. A template registered by code under the same path wins.
//   Data assets:  "<path>.asset", {"type": "Full.Type.Name", "fields": {...}} read through the
//                 type registry; a malformed one (a member of the wrong JSON type) or one whose
//                 references lead back to it loads as null, with a log line.
//   Audio clips:  "<path>.wav" or "<path>.ogg", decoded at load; one that does not decode loads
//                 as null, with a log line.
// Loaded assets are cached by path and type until UnloadUnusedAssets finds nothing holding them.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/AudioClip.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/TypeRegistry.h"

namespace engine {

class Resources {
 public:
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Ref<T>(dynamic_cast<T*>(LoadAs(path, KindOf<T>(), TypeOf<T>())));
  }
  // Every asset of T under the folder, sub-folders included, ordered by path.
  template <class T>
  static std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    for (const std::string& path : ListPaths(folder, KindOf<T>()))
      if (T* asset = dynamic_cast<T*>(LoadAs(path, KindOf<T>(), TypeOf<T>()))) found.emplace_back(asset);
    return found;
  }

  // Frees the cached assets that nothing holds a Ref to any more. Decided at the end of this
  // frame, once the frame's destroyed objects (and what they held) are gone; the operation is
  // done then.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  static size_t CachedAssetCount();

  // The resources folder: $GAME_RESOURCES_DIR, else the one the build names.
  static const std::string& Root();
  static void SetRoot(std::string root);

  enum class Kind { Text, Template, Data, Audio };
  // The untyped load behind Load<T>; `type` names the data-asset type.
  static Object* LoadAs(std::string_view path, Kind kind, const TypeInfo* type);

 private:
  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, TextAsset>) return Kind::Text;
    else if constexpr (std::is_same_v<T, SceneObject>) return Kind::Template;
    else if constexpr (std::is_same_v<T, AudioClip>) return Kind::Audio;
    else return Kind::Data;
  }
  template <class T>
  static const TypeInfo* TypeOf() {
    if constexpr (std::is_same_v<T, TextAsset> || std::is_same_v<T, SceneObject> || std::is_same_v<T, AudioClip>)
      return nullptr;
    else return &TypeRegistry::Of<T>();
  }
  static std::vector<std::string> ListPaths(std::string_view folder, Kind kind);
};

// Counts garbage collections; the scene changer collects after every change.
class GC {
 public:
  static void Collect();
  static int CollectionCount();
};

}  // namespace engine
