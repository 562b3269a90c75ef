#pragma once
// Keeps a built weapon trail: stretched to its weapon kind's depth, it stops smoothly when the
// actor's script reaches the event's end time, finishes or is cancelled, and goes a second later.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/rendering/ParticleSystem.h"
#include "platform/rendering/WeaponTrail.h"

namespace Battle {
class Actor;
class ActionHeader;
class ActionScript;
}  // namespace Battle

namespace Battle::Effect {

class TrailKeeper : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Effect.TrailKeeper";

  void Initialize(Actor* actor, ActionScript* script, float finishTime);
  void Finish();
  void CutTrail(ActionHeader* header);

  // The keeper's own components first, then those of it and its descendants (so its own twice).
  std::vector<platform::WeaponTrail*> weaponTrails() const;
  std::vector<engine::ParticleSystem*> particleSystems() const;

  Actor* actor() const { return _actor.Get(); }
  float finishTime() const { return _finishTime; }
  bool finished() const { return finished_; }

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  engine::Ref<Actor> _actor;
  engine::Ref<ActionScript> _script;
  float _finishTime = 0.0f;
  bool finished_ = false;
};

}  // namespace Battle::Effect
