#pragma once
// The presentation values of the all-burst charge: delays, the darkening and, per number of
// participants, how far from the stage centre they stand and at which angles.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace Battle {

struct AllBurstChargeDirectionConfig {
  struct DirectionData {
    float distance = 0.0f;
    std::vector<float> degrees;
  };

  float burstChargeStartDelayTime = 0.0f;
  float distanceCaseActorSingle = 0.0f;
  float distanceCaseActorDouble = 0.0f;
  float distanceCaseActorTriple = 0.0f;
  float degreeCaseActorSingle = 0.0f;
  float degreeCaseActorDouble1 = 0.0f;
  float degreeCaseActorDouble2 = 0.0f;
  float degreeCaseActorTriple1 = 0.0f;
  float degreeCaseActorTriple2 = 0.0f;
  float degreeCaseActorTriple3 = 0.0f;
  float burstChargeDelayTime = 0.0f;
  engine::Color fadeColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color fadeAddColor{0.0f, 0.0f, 0.0f, 0.0f};
  float fadeKeepTime = 0.0f;
  float fadeSpeed = 0.0f;
  float fadeStartTime = 0.0f;

  // Placements exist for one to three participants; any other count gets distance 0 and no
  // angle.
  DirectionData GetDirectionData(int32_t count) const;
};

}  // namespace Battle
