#pragma once
// A battle stage: the map model and its placement, the camera set and the battle camera's
// starting view, the actors' placement, the screen-effect profile and the lighting.
#include "battle/resources/BattleObjectRecipe.h"
#include "battle/resources/EnvironmentSettings.h"
#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace Battle {

class MapRecipe : public BattleObjectRecipe<engine::SceneObject*> {
 public:
  static constexpr const char* kTypeName = "Battle.MapRecipe";
  engine::Ref<engine::SceneObject> mapModel;
  engine::Vector3 mapModelPosition{0, 0, 0};
  engine::Vector3 mapModelAngle{0, 0, 0};
  engine::Vector3 mapModelScale{1, 1, 1};
  engine::Ref<engine::SceneObject> cameraSet;
  engine::Vector3 cameraPosition{0, 0, 0};
  engine::Vector3 cameraAngle{0, 0, 0};
  float cameraFOV = 60.0f;
  engine::Vector3 _enemyCameraPosition{0, 0, 0};
  engine::Vector3 _enemyCameraAngle{0, 0, 0};
  float _enemyCameraFOV = 60.0f;
  engine::Ref<engine::Object> postProcessingProfile;
  engine::Vector3 playersAngle{0, 0, 0};
  engine::Vector3 actorCurrentPosition{0, 0, 0};
  engine::Vector3 actorCurrentAngle{0, 0, 0};
  engine::Vector3 actorCurrentScale{1, 1, 1};
  EnvironmentSettings _environmentSettings;

  // The map instance under `parent`; null without a map model.
  engine::SceneObject* Make(engine::Transform* parent) override;
  // The camera set under `parent`; null without one.
  engine::SceneObject* MakeCameraSet(engine::Transform* parent);
  void Setup();
  void FogSetup() { _environmentSettings.FogSetup(); }
  void ShaderSetup() { _environmentSettings.ShaderSetup(); }
  void ZVShaderSetup() { _environmentSettings.ZVShaderSetup(); }
  void ShadowSetup() { _environmentSettings.ShadowSetup(); }
  // Applies the profile and keeps it as the options' profile for later switching.
  void PostEffectSetup();

  static void DescribeFields(auto& f) {
    f.Field("mapModel", &MapRecipe::mapModel);
    f.Field("mapModelPosition", &MapRecipe::mapModelPosition);
    f.Field("mapModelAngle", &MapRecipe::mapModelAngle);
    f.Field("mapModelScale", &MapRecipe::mapModelScale);
    f.Field("cameraSet", &MapRecipe::cameraSet);
    f.Field("cameraPosition", &MapRecipe::cameraPosition);
    f.Field("cameraAngle", &MapRecipe::cameraAngle);
    f.Field("cameraFOV", &MapRecipe::cameraFOV);
    f.Field("_enemyCameraPosition", &MapRecipe::_enemyCameraPosition);
    f.Field("_enemyCameraAngle", &MapRecipe::_enemyCameraAngle);
    f.Field("_enemyCameraFOV", &MapRecipe::_enemyCameraFOV);
    f.Field("postProcessingProfile", &MapRecipe::postProcessingProfile);
    f.Field("playersAngle", &MapRecipe::playersAngle);
    f.Field("actorCurrentPosition", &MapRecipe::actorCurrentPosition);
    f.Field("actorCurrentAngle", &MapRecipe::actorCurrentAngle);
    f.Field("actorCurrentScale", &MapRecipe::actorCurrentScale);
    f.Field("_environmentSettings", &MapRecipe::_environmentSettings);
  }
};

}  // namespace Battle
