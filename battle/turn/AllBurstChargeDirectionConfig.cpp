/*
 * Loads the all-burst staging settings once and keeps a copy for later calls, and picks the
 * distance and angles for a given number of participants.
 */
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

struct Kept {
  AllBurstChargeDirectionConfig config;
  bool loaded = false;
};

Kept& TheKept() {
  static Kept kept;
  // Registered on first use. The reset drops both the copy and the loaded flag, so the next
  // Instance call loads again.
  static engine::ResetHookRegistration reset([] { kept = Kept{}; });
  return kept;
}

}  // namespace

const AllBurstChargeDirectionConfig& AllBurstChargeDirectionConfig::Instance() {
  Kept& kept = TheKept();
  // A failed load leaves the flag false: the caller gets the default settings and the next call
  // tries again.
  if (!kept.loaded)
    if (engine::Ref<AllBurstChargeDirectionConfigData> data =
            engine::Resources::Load<AllBurstChargeDirectionConfigData>(kResourcePath)) {
      kept.config = static_cast<const AllBurstChargeDirectionConfig&>(*data);
      kept.loaded = true;
    }
  return kept.config;
}

ENGINE_REGISTER_TYPE(AllBurstChargeDirectionConfigData);

}  // namespace Battle
