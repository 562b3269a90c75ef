#pragma once
// Templates: object hierarchies kept outside any scene, copied into scenes by Instantiate.
// A template is built by code when registered, or read from a JSON file:
//
//   { "name": "Dialog", "active": true, "layer": 5, "tag": "Untagged",
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],      (euler degrees)
//     "components": [ { "type": "Game.Button", "enabled": true,
//                       "fields": { "label": "OK", "target": { "object": "Body/Icon" } } } ],
//     "children": [ { "name": "Body", ... } ] }
//
// A reference field names an object by its path below the template root ("" is the root),
// optionally one of its components ({"object": "Body", "component": "Game.Icon"}), or an
// asset among the resources ({"asset": "Sprites/icon", "kind": "text" | "template" | "data" |
// "audio", "type": "Game.IconSet"}); a data asset that is a mixer may name one of its groups
// ({"asset": "Sound/AudioMixer", "kind": "data", "type": "engine.AudioMixer", "group":
// "Master/BGM"}); a template asset may name a component of its root ({"asset": "Rows/Row",
// "kind": "template", "component": "Game.Row"}). A scene file is an array of such root objects.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/SceneObject.h"

namespace engine {

class Templates {
 public:
  using Builder = std::function<void(SceneObject& root)>;

  // Registers a template built by code under a name; it is built on first use.
  static void Register(std::string name, Builder builder);
  // The registered template of that name, else the resource "<name>.prefab"; null when neither.
  static SceneObject* Get(std::string_view name);
  // Builds a template hierarchy from its JSON form; null (logged) when malformed (a member of
  // the wrong JSON type, a reference that fails to read, nesting deeper than 256 levels) and
  // when its own references lead back to it while it is built.
  static SceneObject* FromJson(const nlohmann::json& node, std::string_view source);
  // Reads a scene file and creates its root objects in the active scene; they wake together.
  static bool InstantiateSceneFile(const std::string& text, std::string_view source);

 private:
  static SceneObject* FromJsonUnchecked(const nlohmann::json& node, std::string_view source);
};

// Deep-copies an object or template with every child (inactive ones too), component and
// serialized field; references into the copied hierarchy point at the copies. The copy's root is
// named after the original plus "(Clone)"; Awake runs inside the call.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent = nullptr);

namespace detail {
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays);
Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays,
                                std::string name);
}

// Copies the component's object and returns the copy of that component (null when the copy's
// Awake destroyed it).
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
  return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays));
}

// As above, with the copy's root named `name` from the start (its Awake already sees it), for a
// caller that renames the copy anyway: the "(Clone)" name is then never made.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays, std::string name) {
  return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays, std::move(name)));
}

}  // namespace engine
