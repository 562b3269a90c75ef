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

// The built-in data asset: the config's values, fields in their stored order.
class AllBurstChargeDirectionConfigData : public engine::Object, public AllBurstChargeDirectionConfig {
 public:
  static constexpr const char* kTypeName = "Battle.AllBurstChargeDirectionConfigData";

  static void DescribeFields(auto& f) {
    f.Field("burstChargeStartDelayTime", &AllBurstChargeDirectionConfig::burstChargeStartDelayTime);
    f.Field("distanceCaseActorSingle", &AllBurstChargeDirectionConfig::distanceCaseActorSingle);
    f.Field("distanceCaseActorDouble", &AllBurstChargeDirectionConfig::distanceCaseActorDouble);
    f.Field("distanceCaseActorTriple", &AllBurstChargeDirectionConfig::distanceCaseActorTriple);
    f.Field("degreeCaseActorSingle", &AllBurstChargeDirectionConfig::degreeCaseActorSingle);
    f.Field("degreeCaseActorDouble1", &AllBurstChargeDirectionConfig::degreeCaseActorDouble1);
    f.Field("degreeCaseActorDouble2", &AllBurstChargeDirectionConfig::degreeCaseActorDouble2);
    f.Field("degreeCaseActorTriple1", &AllBurstChargeDirectionConfig::degreeCaseActorTriple1);
    f.Field("degreeCaseActorTriple2", &AllBurstChargeDirectionConfig::degreeCaseActorTriple2);
    f.Field("degreeCaseActorTriple3", &AllBurstChargeDirectionConfig::degreeCaseActorTriple3);
    f.Field("burstChargeDelayTime", &AllBurstChargeDirectionConfig::burstChargeDelayTime);
    f.Field("fadeColor", &AllBurstChargeDirectionConfig::fadeColor);
    f.Field("fadeAddColor", &AllBurstChargeDirectionConfig::fadeAddColor);
    f.Field("fadeKeepTime", &AllBurstChargeDirectionConfig::fadeKeepTime);
    f.Field("fadeSpeed", &AllBurstChargeDirectionConfig::fadeSpeed);
    f.Field("fadeStartTime", &AllBurstChargeDirectionConfig::fadeStartTime);
  }
};

}  // namespace Battle
