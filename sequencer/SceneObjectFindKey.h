#pragma once
// Short key texts naming the objects a cut-scene camera follows and looks at:
// "self", "name:Stage/Light", "tag:Enemy[1], layer:8", "tag:Left".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace sequencer {

class SceneObjectFindKey {
 public:
  // The objects a key found.
  class Match {
   public:
    Match() = default;
    explicit Match(engine::SceneObject* object);
    explicit Match(const std::vector<engine::SceneObject*>& objects);

    const std::vector<engine::Ref<engine::SceneObject>>& SceneObjects() const { return objects_; }
    engine::SceneObject* SceneObject() const { return (*this)[0]; }
    int Count() const { return static_cast<int>(objects_.size()); }
    bool Success() const { return Count() > 0; }
    engine::SceneObject* operator[](int index) const;

   private:
    std::vector<engine::Ref<engine::SceneObject>> objects_;
  };

  std::string name;
  std::string tag;
  int32_t layer = -1;  // any
  int32_t index = -1;  // all

  virtual ~SceneObjectFindKey() = default;

  std::string LayerName() const;
  void SetLayerName(std::string_view layerName);

  // The key a text describes; none, with the reason in `error`, when a layer or a bracketed
  // index is not a 32-bit decimal number.
  static std::optional<SceneObjectFindKey> Create(std::string_view text, std::string* error = nullptr);

  Match Find() const;
  engine::SceneObject* FindSceneObject() const { return Find().SceneObject(); }
  std::vector<engine::SceneObject*> FindSceneObjects() const;
  // Create and find; a key that does not parse is logged and finds nothing.
  static engine::SceneObject* FindSceneObject(std::string_view text);
  static std::vector<engine::SceneObject*> FindSceneObjects(std::string_view text);

  std::string ToString() const;

 protected:
  virtual engine::SceneObject* Find(const std::string& nameOrPath) const;
  virtual engine::SceneObject* FindSceneObjectWithTag(const std::string& tag) const;
  virtual std::vector<engine::SceneObject*> FindSceneObjectsWithTag(const std::string& tag) const;
};

}  // namespace sequencer
