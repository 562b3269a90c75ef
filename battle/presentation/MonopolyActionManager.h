#pragma once
// The darkening of the screen behind the one actor who acts alone: a sprite whose blend colour
// fades in by a step per frame, is held, and fades out by 0.04 per frame. A darkening with a
// keep time blocks new darkening commands until its fade-out ends.
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

namespace Battle {

class MonopolyActionManager : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.MonopolyActionManager";
  static constexpr const char* kBlackoutName = "Blackout";
  static constexpr const char* kBlendColor = "_BlendColor";
  static constexpr const char* kAddColor = "_AddColor";
  static constexpr float kFadeOutStep = 0.04f;

  engine::Ref<engine::SceneObject> _MONOPOLY_ACTION_KIT;
  engine::Ref<engine::Camera> _PICKUP_CAMERA;
  engine::Ref<engine::SceneObject> blackout;
  bool doingFadeIn = false;
  bool blocked = false;

  // The scene's manager; null when the scene has none.
  static MonopolyActionManager* Instance();

  void Play(const engine::Color& color, const engine::Color& addColor, float keepTime, float speed);
  void Stop();

  static void DescribeFields(auto& f) {
    f.Field("_MONOPOLY_ACTION_KIT", &MonopolyActionManager::_MONOPOLY_ACTION_KIT);
    f.Field("_PICKUP_CAMERA", &MonopolyActionManager::_PICKUP_CAMERA);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Material* BlackoutMaterial();
  void SetOpacity(float opacity);
  float Opacity();
  engine::Routine FadeIn(float target, float speed);
  engine::Routine FadeOut();
  void OnFinish();
};

}  // namespace Battle
