#pragma once
// Reacting to a hit: back to idle once the damage motion gives way, or after a time-out.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateDamage : public ActorStateBehaviour {
 public:
  float FORCE_AIR_TIME = 0.5f;
  float MOTION_WAIT_TIME = 2.0f;

  void OnStateEnter() override;
  void OnStateUpdate() override;

  static void DescribeFields(auto& f) {
    f.Field("FORCE_AIR_TIME", &ActorStateDamage::FORCE_AIR_TIME);
    f.Field("MOTION_WAIT_TIME", &ActorStateDamage::MOTION_WAIT_TIME);
  }

 private:
  float _deltaTime = 0.0f;
  bool _playingDamageMotion = false;
};

}  // namespace Battle
