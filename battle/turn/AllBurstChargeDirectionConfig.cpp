#include "battle/turn/AllBurstChargeDirectionConfig.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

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

namespace {

AllBurstChargeDirectionConfig Copy(const AllBurstChargeDirectionConfigData& d) {
  AllBurstChargeDirectionConfig c;
  c.burstChargeStartDelayTime = d.burstChargeStartDelayTime;
  c.distanceCaseActorSingle = d.distanceCaseActorSingle;
  c.distanceCaseActorDouble = d.distanceCaseActorDouble;
  c.distanceCaseActorTriple = d.distanceCaseActorTriple;
  c.degreeCaseActorSingle = d.degreeCaseActorSingle;
  c.degreeCaseActorDouble1 = d.degreeCaseActorDouble1;
  c.degreeCaseActorDouble2 = d.degreeCaseActorDouble2;
  c.degreeCaseActorTriple1 = d.degreeCaseActorTriple1;
  c.degreeCaseActorTriple2 = d.degreeCaseActorTriple2;
  c.degreeCaseActorTriple3 = d.degreeCaseActorTriple3;
  c.burstChargeDelayTime = d.burstChargeDelayTime;
  c.fadeColor = d.fadeColor;
  c.fadeAddColor = d.fadeAddColor;
  c.fadeKeepTime = d.fadeKeepTime;
  c.fadeSpeed = d.fadeSpeed;
  c.fadeStartTime = d.fadeStartTime;
  return c;
}

struct Kept {
  AllBurstChargeDirectionConfig config;
  bool loaded = false;
};

Kept& TheKept() {
  static Kept kept;
  static engine::ResetHookRegistration reset([] { kept = Kept{}; });
  return kept;
}

}  // namespace

const AllBurstChargeDirectionConfig& AllBurstChargeDirectionConfig::Instance() {
  Kept& kept = TheKept();
  if (!kept.loaded)
    if (engine::Ref<AllBurstChargeDirectionConfigData> data =
            engine::Resources::Load<AllBurstChargeDirectionConfigData>(kResourcePath)) {
      kept.config = Copy(*data);
      kept.loaded = true;
    }
  return kept.config;
}

ENGINE_REGISTER_TYPE(AllBurstChargeDirectionConfigData);

}  // namespace Battle
