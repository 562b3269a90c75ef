#pragma once
// What the turn action kinds need of the battle's presentation beyond the actor and queue
// seams: the special-state scripts, the actors' built skills, the all-burst staging (cut scene,
// cut-in, darkening, direction values) and the model measures. Installed by the presentation;
// without it the scripts count as ended at once and nothing is shown.
#include <cstdint>
#include <functional>

#include "app/ServiceSlot.h"
#include "battle/turn/AllBurstChargeDirectionConfig.h"
#include "engine/math/Color.h"

namespace engine {
class Transform;
}

namespace Battle {

class Actor;
namespace Skill {
class ISkill;
}

class ITurnActionPresentation {
 public:
  virtual ~ITurnActionPresentation() = default;

  // --- the actor's special-state scripts: `onFinish` runs at their end (at once without one)
  virtual void Activation(Actor& actor, std::function<void()> onFinish) = 0;
  virtual void Down(Actor& actor, std::function<void()> onFinish) = 0;
  virtual void DownRecovery(Actor& actor, std::function<void()> onFinish) = 0;

  // --- the actor's built skills; null for an empty slot -------------------------------------
  virtual Skill::ISkill* GetActiveSkill(Actor& actor, int32_t index) = 0;
  virtual Skill::ISkill* GetPassiveSkill(Actor& actor, int32_t index) = 0;

  // --- the all-burst charge ----------------------------------------------------------------
  virtual const AllBurstChargeDirectionConfig& allBurstChargeDirection() const = 0;
  // The all-burst cut-in with the living characters' pictures.
  virtual void PlayEatAllAtOnceCutin() = 0;
  // The battle camera plays the all-burst cut scene for that many participants; its start
  // raises the camera's cut-scene event.
  virtual void PlayAllBurstChargeCutScene(Actor& monster, int32_t count) = 0;
  // Cancels a pending reset of all actors at the next cut scene.
  virtual void ResetRefreshWhenPlayCutScene() = 0;
  virtual void PlayMonopoly(const engine::Color& color, const engine::Color& addColor, float keepTime,
                            float speed) = 0;
  virtual void StopMonopoly() = 0;

  // --- the actor's model --------------------------------------------------------------------
  // The model's CHARA_OFFSET node; null without one.
  virtual engine::Transform* CharaOffset(Actor& actor) = 0;
  virtual float BodyRadius(Actor& actor) = 0;
  virtual float AllPladationDistance(Actor& actor) = 0;

  static ITurnActionPresentation* Get() { return app::ServiceSlot<ITurnActionPresentation>::Get(); }
};

}  // namespace Battle
