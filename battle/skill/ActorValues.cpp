/*
 * Supplies HP readings as shared function objects, created on first use, and boxes them by kind.
 * An actor that is null or has no status reads as zero.
 */
#include "battle/skill/ActorValues.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"

namespace Battle::Skill {

const std::function<int32_t(Actor* const&)>& ActorValues::Hp() {
  static const std::function<int32_t(Actor* const&)> value = [](Actor* const& actor) {
    ActorStatus* status = actor ? actor->status() : nullptr;
    return status ? status->hp() : 0;
  };
  return value;
}

const std::function<float(Actor* const&)>& ActorValues::HpRate() {
  static const std::function<float(Actor* const&)> value = [](Actor* const& actor) {
    ActorStatus* status = actor ? actor->status() : nullptr;
    return status ? status->hpPercent() : 0.0f;
  };
  return value;
}

std::function<std::any(Actor* const&)> ActorValues::GetActorValue(ActorValueType type) {
  switch (type) {
    // The box holds an int32_t here but a float for HpRate, and std::any_cast must name that exact
    // type.
    case ActorValueType::Hp: return [](Actor* const& a) { return std::any(Hp()(a)); };
    case ActorValueType::HpRate: return [](Actor* const& a) { return std::any(HpRate()(a)); };
    default: return nullptr;
  }
}

}  // namespace Battle::Skill
