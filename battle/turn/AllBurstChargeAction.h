#pragma once
// The all-burst charge on a downed monster: every character that can act is placed around the
// monster and plays its burst-charge skill on it, one after another, under one cut scene, a
// cut-in and a darkening. It ends when every participant's skill script has ended, or was
// refused; then the battle hears that the charge has finished.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/turn/TurnAction.h"
#include "engine/math/Color.h"

namespace Battle {

class AllBurstChargeAction : public TurnActionOf<AllBurstChargeAction> {
 public:
  // `actor` is the downed monster; the participants in the order they were collected.
  AllBurstChargeAction(Actor* actor, std::vector<Actor*> burstChargeableActors, TurnActionOrder order,
                       int32_t priority);

  void Start() override;
  bool Update() override;

  // --- the staging, as copied from the direction settings -----------------------------------
  std::vector<Actor*> burstChargeableActors() const;
  int32_t chargeFinishActorCount() const;
  float burstChargeStartDelayTime() const;
  float burstChargeDistance() const;
  float burstChargeDelayTime() const;
  const std::vector<float>& rotateDegrees() const;
  const engine::Color& fadeClor() const;
  const engine::Color& fadeAddClor() const;
  float fadeKeepTime() const;
  float fadeSpeed() const;
  float fadeStartTime() const;

  // The charge's progress; the routines and the script-end counters hold it.
  struct Charge;

 private:
  std::shared_ptr<Charge> charge_;
};

}  // namespace Battle
