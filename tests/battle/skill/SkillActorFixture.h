/*
 * Supplies a battle context that builds real burst gauges from its own settings, and a fixture
 * that installs it before a test makes its actors. SetUp fills the settings first, because each
 * gauge is given a pointer to them.
 */
#pragma once
// Actors for the skill tests, with real burst gauges so the burst conditions see levels, and
// the skill system's battle services recorded.
#include <memory>
#include <string>

#include "battle/turn/BurstGauge.h"
#include "battle/turn/BurstGaugeSettings.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/skill/SkillFakes.h"

namespace Battle::Skill::testing {

class GaugeBattleContext : public Battle::testing::FakeActorBattleContext {
 public:
  std::shared_ptr<IBurstGauge> MakeBurstGauge(int32_t burstTurn, bool, ActorEvents& events) override {
    // The gauge gets a raw pointer, so the settings must be in place before an actor is made and
    // must stay alive while its gauge is used. The bool argument is ignored.
    return std::make_shared<Burst::BurstGauge>(settings.get(), burstTurn, false, &events);
  }
  std::unique_ptr<Burst::BurstGaugeSettings> settings;
};

class SkillActorFixture : public Battle::testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    auto context = std::make_shared<GaugeBattleContext>();
    context->settings = std::make_unique<Burst::BurstGaugeSettings>();
    context->settings->states = {Burst::BurstGaugeLevelState{}, Burst::BurstGaugeLevelState{},
                                 Burst::BurstGaugeLevelState{}};
    for (auto& s : context->settings->states) s.nextLevelValue = 100.0f;
    app::ServiceSlot<IActorBattleContext>::Set(context);
    battle = context.get();
    services = &FakeSkillBattleServices::Install();
  }

  Actor* Hero(std::string name = "hero", int32_t memberId = 0, int32_t hp = 1000) {
    ActorData data = Data(ActorType::Player, std::move(name), hp);
    data.memberId = memberId;
    data.id = 42;
    return Make(data);
  }
  // Enemies share id 42 with Hero by default; pass another id when a test must tell them apart by
  // it.
  Actor* Enemy(std::string name = "slime", int32_t memberId = 0, int32_t hp = 1000, int64_t id = 42) {
    ActorData data = Data(ActorType::Zako, std::move(name), hp);
    data.memberId = memberId;
    data.id = id;
    return Make(data);
  }
  // Null if the actor does not carry the real gauge.
  static Burst::BurstGauge* Gauge(Actor* actor) { return dynamic_cast<Burst::BurstGauge*>(actor->BurstGauge()); }

  FakeSkillBattleServices* services = nullptr;
};

}  // namespace Battle::Skill::testing
