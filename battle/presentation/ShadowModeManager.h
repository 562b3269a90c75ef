#pragma once
// The battle's shadow quality from the options: simple shadows (a flat mesh under each actor,
// held on the ground) or detailed ones (the scene lights cast their authored shadows).
#include <optional>
#include <vector>

#include "data/records/OptionRecord.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class ShadowModeManager : public foundation::SingletonBehaviour<ShadowModeManager> {
 public:
  static constexpr const char* kTypeName = "Battle.ShadowModeManager";
  // Declared with the manager; the option record's modes are the ones in force.
  enum class ShadowMode { SIMPLE = 0, DETAIL = 1 };
  // The height at which mesh shadows are held.
  static constexpr float kShadowHeight = 0.01f;

  engine::Ref<engine::SceneObject> meshShadowTemplate;
  engine::RefList<engine::Light> lights;

  data::record::ShadowMode mode() const { return _mode; }
  // Applies the mode when it differs from the current one.
  void SetMode(data::record::ShadowMode mode);
  // Applies the mode whatever the current one.
  void SetCurrentMode(data::record::ShadowMode mode);
  // A mesh shadow under `parent`, on exactly while the mode is simple.
  void AddMeshShadow(engine::Transform* parent);

  // The mesh shadows still alive (the list drops destroyed ones each frame).
  size_t meshShadowCount() const { return _meshShadows ? _meshShadows->size() : 0; }
  const std::optional<std::vector<engine::LightShadows>>& baseLightShadows() const { return _baseLightShadows; }

  static void DescribeFields(auto& f) {
    f.Field("meshShadowTemplate", &ShadowModeManager::meshShadowTemplate);
    f.Field("lights", &ShadowModeManager::lights);
    f.Field("_mode", &ShadowModeManager::_mode);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply(data::record::ShadowMode mode);

  data::record::ShadowMode _mode = data::record::ShadowMode::Simple;
  std::optional<std::vector<engine::LightShadows>> _baseLightShadows;
  std::optional<std::vector<engine::Ref<engine::MeshRenderer>>> _meshShadows;
};

}  // namespace Battle
