#pragma once
// An actor's resonance effects, grouped by category and condition, and the combined rate each
// target quantity gets from them.
#include <functional>
#include <utility>
#include <vector>

#include "app/GameDefine.h"
#include "data/battle/ActorData.h"
#include "data/battle/ResonanceEffectData.h"
#include "engine/Object.h"

namespace Battle {

class Actor;

class ResonanceEffectContainer {
 public:
  // Tested at every query, so it reads the owner's data as it is then.
  using Condition = std::function<bool()>;

  struct ResonanceEffect {
    float rate = 0.0f;
    Condition condition;
    ResonanceEffectTargetParameter target{};
  };

  // What the damage step passes to the damage rates; the rates do not depend on it.
  struct Info {
    engine::Ref<Actor> attacker;
    engine::Ref<Actor> target;
    GameDefine::ElementType element = GameDefine::ElementType::None;
  };

  using ConditionEntries = std::vector<std::pair<ResonanceEffectCondition, std::vector<ResonanceEffect>>>;
  using CategoryEntries = std::vector<std::pair<VorrakCategoryType, ConditionEntries>>;

  ResonanceEffectContainer() = default;
  // `data` must outlive the container: the conditions read it at each query.
  ResonanceEffectContainer(const ActorData& data, const std::vector<ResonanceEffectData>& resonanceEffects);

  void AddEffect(const ActorData& data, VorrakCategoryType category, ResonanceEffectCondition effectCondition,
                 ResonanceEffectTargetParameter targetParameter, float rate);

  // Effects of one category and condition add, conditions of a category multiply, each
  // category is held within the target's limits, and categories multiply.
  float GetRateForParameter(ResonanceEffectTargetParameter target) const;
  float GetIncrementForParameter(ResonanceEffectTargetParameter target) const {
    return GetRateForParameter(target) - 1.0f;
  }
  float GetAttackPowerUpRate(const Info& info) const;
  float GetDefencePowerUpRate(const Info& info) const;
  float GetAttackPowerAgainstShieldUpRate(const Info& info) const;

  static GameDefine::ElementType GetElementType(ResonanceEffectCondition c);
  static GameDefine::PhysicsElementType GetWeaponCategory(ResonanceEffectCondition c);

  const CategoryEntries& effects() const { return effects_; }

 private:
  Condition MakeCondition(const ActorData& data, ResonanceEffectCondition c);

  CategoryEntries effects_;
  Condition alwaysTrue_;
};

}  // namespace Battle
