#include "battle/turn/AllBurstChargeDirectionConfig.h"

namespace Battle {

AllBurstChargeDirectionConfig::DirectionData AllBurstChargeDirectionConfig::GetDirectionData(int32_t count) const {
  switch (count) {
    case 1: return {distanceCaseActorSingle, {degreeCaseActorSingle}};
    case 2: return {distanceCaseActorDouble, {degreeCaseActorDouble1, degreeCaseActorDouble2}};
    case 3:
      return {distanceCaseActorTriple, {degreeCaseActorTriple1, degreeCaseActorTriple2, degreeCaseActorTriple3}};
    default: return {};
  }
}

}  // namespace Battle
