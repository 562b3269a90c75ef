/*
 * Instantiates the map model and camera set of a stage and applies its environment. Make and
 * MakeCameraSet only place objects; Setup is a separate step that changes shared settings, and
 * MapFactory calls it after Make has succeeded.
 */
#include "battle/resources/MapRecipe.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "battle/flow/IPostProcessingSetup.h"
#include "battle/flow/OptionUtility.h"
#include "engine/Templates.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MapRecipe);

namespace {

// Lets the options switch the map's profile on and off later.
class EnvironmentPostProcessing : public IPostProcessingSetup {
 public:
  void SetupPostProcessing(engine::Object* profile) override { EnvironmentSettings::PostEffectSetup(profile); }
};

}  // namespace

engine::SceneObject* MapRecipe::Make(engine::Transform* parent) {
  if (!mapModel) return nullptr;
  engine::SceneObject* map = engine::Instantiate(mapModel.Get());
  if (!map) return nullptr;
  engine::Transform* trans = map->GetTransform();
  trans->SetParent(parent, true);
  // Set after parenting, so the recipe's values are relative to the parent and replace whatever
  // local placement the parenting left.
  trans->SetLocalPosition(mapModelPosition);
  trans->SetLocalEulerAngles(mapModelAngle);
  trans->SetLocalScale(mapModelScale);
  return map;
}

engine::SceneObject* MapRecipe::MakeCameraSet(engine::Transform* parent) {
  if (!cameraSet) return nullptr;
  engine::SceneObject* set = engine::Instantiate(cameraSet.Get());
  if (!set) return nullptr;
  engine::Transform* trans = set->GetTransform();
  trans->SetParent(parent, true);
  trans->SetLocalPosition(engine::Vector3::zero);
  trans->SetLocalEulerAngles(engine::Vector3::zero);
  trans->SetLocalScale(engine::Vector3::one);
  return set;
}

void MapRecipe::Setup() {
  FogSetup();
  ShaderSetup();
  ZVShaderSetup();
  ShadowSetup();
  PostEffectSetup();
}

void MapRecipe::PostEffectSetup() {
  // Installed only into an empty slot, so a setup already there stays, and later maps reuse the
  // first one. It holds no profile itself: the profile is handed in on each call.
  if (!app::ServiceSlot<IPostProcessingSetup>::Get())
    app::ServiceSlot<IPostProcessingSetup>::Set(std::make_shared<EnvironmentPostProcessing>());
  EnvironmentSettings::PostEffectSetup(postProcessingProfile.Get());
  OptionUtility::SetPostProcessingProfile(postProcessingProfile.Get());
}

}  // namespace Battle
