#pragma once
// The battle's record of one resonance (weapon passive) effect.
#include <cstdint>

namespace Battle {

enum class VorrakCategoryType : int32_t { Base = 0, FallenAngle = 1, GodUnion = 2, Participation = 3, Taboo = 4 };
// Values come from the master rows; the battle gives them their meaning.
enum class ResonanceEffectCondition : int32_t {};
enum class ResonanceEffectTargetParameter : int32_t {};

struct ResonanceEffectData {
  VorrakCategoryType categoryType = VorrakCategoryType::Base;
  ResonanceEffectCondition effectCondition{};
  ResonanceEffectTargetParameter targetParameter{};
  float effectValue = 0.0f;
};

}  // namespace Battle
