/*
 * Turns a map's recipe into the stage in the scene and, through a separate call, into its camera
 * set. Creating the map also applies the recipe's fog, shader, shadow and screen-effect settings,
 * so it changes state beyond the field it returns.
 */
#include "battle/resources/MapFactory.h"
#include "battle/presentation/MeshRendererUtility.h"

#include <algorithm>
#include <limits>

#include "battle/resources/MapAssets.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "battle/resources/MaterialShaderAutoReference.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MapFactory);

namespace {

MapRecipe* RecipeOf(const MapInfo& info) { return info.assets ? info.assets->recipe.Get() : nullptr; }

}  // namespace

MapField* MapFactory::Create(const MapInfo& info, engine::Transform* parent) { return Create(RecipeOf(info), parent); }

MapField* MapFactory::Create(MapRecipe* recipe, engine::Transform* parent) {
  if (!recipe) return nullptr;
  engine::SceneObject* map = recipe->Make(parent);
  if (!map) return nullptr;
  // Reached only once an instance exists, so a recipe without a model leaves the current
  // environment as it is.
  recipe->Setup();
  // The stage casts no shadow and keeps its authored receiving.
  MeshRendererUtility::Optimize(MeshRendererUtility::OptimizeType::ReceiveShadowKeep, map);
  if (parent) {
    // The map must already be under the parent here, as the refresh walks what is below it.
    if (auto* reference = parent->GetSceneObject()->GetComponent<foundation::MaterialShaderAutoReference>())
      reference->Refresh();
  }
  return map->AddComponent<MapField>();
}

engine::SceneObject* MapFactory::CreateCameraSet(const MapInfo& info, engine::Transform* parent) {
  MapRecipe* recipe = RecipeOf(info);
  if (!recipe) return nullptr;
  engine::SceneObject* set = recipe->MakeCameraSet(parent);
  if (!set) return nullptr;
  const std::vector<engine::Camera*> cameras = set->GetComponentsInChildren<engine::Camera>(true);
  float lowest = std::numeric_limits<float>::infinity();
  for (engine::Camera* camera : cameras) lowest = std::min(lowest, camera->Depth());
  // Exact comparison works because lowest was copied from one of these depths. Depths -1, -1 and 3
  // give sky box, sky box and depth only.
  for (engine::Camera* camera : cameras)
    camera->SetClearFlags(camera->Depth() == lowest ? engine::CameraClearFlags::Skybox : engine::CameraClearFlags::Depth);
  return set;
}

}  // namespace Battle
