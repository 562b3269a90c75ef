#pragma once
// Actors over the recording fakes with every draw of the damage step scripted, neutral system
// parameters and a hit-rate range that lets a test lower the rate below 0.
#include "battle/actors/ActorHitDamage.h"
#include "battle/actors/ActorHitProcessor.h"
#include "battle/flow/SystemParameter.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/actors/FakeCombatServices.h"

namespace Battle::testing {

class CombatFixture : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    random = &ScriptedBattleRandom::Install();
    combat = &FakeCombatPresentation::Install();
    context = &FakeCombatContext::Install();
    SystemParameter::SetAttackSituationFactors({1.0f, 1.5f, 0.5f});
    SystemParameter::SetDamageRandomLowerLimit(1.0f);
    SystemParameter::SetDamageRandomUpperLimit(1.0f);
    random->spread = 1.0f;
    limits().SetLimit(ActorParameterType::HitRate, LimitCalculationMode::Fixed, -100.0f, 100.0f);
  }

  static FakeSystemParameterLimits& limits() {
    return *static_cast<FakeSystemParameterLimits*>(app::ServiceSlot<ISystemParameterLimits>::Get());
  }

  static ActorData Fighter(ActorType type, int32_t attack, int32_t defense, int32_t hp = 1000) {
    ActorData data = Data(type, "fighter", hp);
    data.parameter.attack = attack;
    data.parameter.defense = defense;
    return data;
  }

  // An actor that also takes hits: the processor and the hit reaction.
  Actor* MakeHittable(const ActorData& data) {
    Actor* actor = Make(data);
    actor->GetSceneObject()->AddComponent<ActorHitProcessor>();
    actor->GetSceneObject()->AddComponent<ActorHitDamage>();
    return actor;
  }

  static ActorParameter* Parameter(Actor* actor, ActorParameterType type) {
    return (*actor->status()->parameters())[type];
  }

  ScriptedBattleRandom* random = nullptr;
  FakeCombatPresentation* combat = nullptr;
  FakeCombatContext* context = nullptr;
};

}  // namespace Battle::testing
