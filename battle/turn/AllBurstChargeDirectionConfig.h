#pragma once
// The presentation values of the all-burst charge: delays, the darkening and, per number of
// participants, how far from the stage centre they stand and at which angles.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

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

  static constexpr const char* kResourcePath = "DataAssets/AllBurstChargeDirectionConfigData";
  // The values of the built-in data asset, read on first use and kept; all zero while the asset
  // cannot be loaded (tried again on the next call).
  static const AllBurstChargeDirectionConfig& Instance();
};

// The built-in data asset the config copies, fields in their stored order.
class AllBurstChargeDirectionConfigData : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.AllBurstChargeDirectionConfigData";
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

  static void DescribeFields(auto& f) {
    f.Field("burstChargeStartDelayTime", &AllBurstChargeDirectionConfigData::burstChargeStartDelayTime);
    f.Field("distanceCaseActorSingle", &AllBurstChargeDirectionConfigData::distanceCaseActorSingle);
    f.Field("distanceCaseActorDouble", &AllBurstChargeDirectionConfigData::distanceCaseActorDouble);
    f.Field("distanceCaseActorTriple", &AllBurstChargeDirectionConfigData::distanceCaseActorTriple);
    f.Field("degreeCaseActorSingle", &AllBurstChargeDirectionConfigData::degreeCaseActorSingle);
    f.Field("degreeCaseActorDouble1", &AllBurstChargeDirectionConfigData::degreeCaseActorDouble1);
    f.Field("degreeCaseActorDouble2", &AllBurstChargeDirectionConfigData::degreeCaseActorDouble2);
    f.Field("degreeCaseActorTriple1", &AllBurstChargeDirectionConfigData::degreeCaseActorTriple1);
    f.Field("degreeCaseActorTriple2", &AllBurstChargeDirectionConfigData::degreeCaseActorTriple2);
    f.Field("degreeCaseActorTriple3", &AllBurstChargeDirectionConfigData::degreeCaseActorTriple3);
    f.Field("burstChargeDelayTime", &AllBurstChargeDirectionConfigData::burstChargeDelayTime);
    f.Field("fadeColor", &AllBurstChargeDirectionConfigData::fadeColor);
    f.Field("fadeAddColor", &AllBurstChargeDirectionConfigData::fadeAddColor);
    f.Field("fadeKeepTime", &AllBurstChargeDirectionConfigData::fadeKeepTime);
    f.Field("fadeSpeed", &AllBurstChargeDirectionConfigData::fadeSpeed);
    f.Field("fadeStartTime", &AllBurstChargeDirectionConfigData::fadeStartTime);
  }
};

}  // namespace Battle
