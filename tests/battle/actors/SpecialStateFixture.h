/*
 * Sets up the services that special-state tests need and offers short ways to make such actors and
 * reach their parts. After the base set-up it replaces the battle context and the special-state
 * rules with fakes; actors made from then on get gauges built from the fixture's settings. Tests
 * steer the rules by writing their fields and feed damage in through the target's events. The
 * order matters: an actor made before the replacement would get its gauge from the base context.
 */
#pragma once
// Actors with the special-state components and real burst gauges, over a stand-in turn manager
// and battle rules that evaluate forced activation over the registered actors.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/actors/ForceActivation.h"
#include "battle/actors/ISpecialStateRules.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/turn/BurstGauge.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/actors/SpecialActorBuilder.h"
#include "tests/battle/turn/FakeTurnManager.h"

namespace Battle::testing {

// Builds each gauge from the shared settings, so they must be assigned before the first actor is
// made. It only refers to them; the fixture owns them.
class GaugeBattleContext : public FakeActorBattleContext {
 public:
  std::shared_ptr<IBurstGauge> MakeBurstGauge(int32_t burstTurn, bool isCharacter, ActorEvents& events) override {
    return std::make_shared<Burst::BurstGauge>(settings, burstTurn, isCharacter, &events);
  }
  engine::Ref<Burst::BurstGaugeSettings> settings;
};

class FakeSpecialStateRules : public ISpecialStateRules {
 public:
  // An enemy without an entry gets no row at all, which differs from a row of zeros.
  std::optional<MonsterActivationRow> MonsterRow(Actor* enemy) override {
    auto it = rows.find(enemy);
    if (it == rows.end()) return std::nullopt;
    return it->second;
  }
  std::optional<SkillDivision> ExecutingSkillDivision(Actor*) override { return executing; }
  bool isInvokedForceActivation() const override { return invoked; }
  // Evaluates over a copied list of the registered actors, or over an empty list when there is no
  // manager. The result is stored, so isInvokedForceActivation shows the last evaluation and does
  // not follow later changes by itself.
  void EvaluateInvokedForceActivation() override {
    ++evaluations;
    std::vector<Actor*> actors;
    if (ActorManager* m = ActorManager::Instance())
      for (Actor* a : m->Actors()) actors.push_back(a);
    invoked = ForceActivation::EvaluateInvokedForceActivation(actors, laterRoundMonsters);
  }

  std::map<Actor*, MonsterActivationRow> rows;
  std::optional<SkillDivision> executing;
  bool invoked = false;
  int32_t laterRoundMonsters = 0;
  int evaluations = 0;
};

class SpecialStateFixture : public ActorFixture {
 protected:
  void SetUp() override {
    // The base installs a context of its own, so the replacement has to follow it. The inherited
    // battle pointer is redirected as well; otherwise tests would write to a context no longer in
    // use.
    ActorFixture::SetUp();
    turns = &FakeTurnManager::Install();
    auto context = std::make_shared<GaugeBattleContext>();
    settings = std::make_unique<Burst::BurstGaugeSettings>();
    settings->states = {Burst::BurstGaugeLevelState{}, Burst::BurstGaugeLevelState{}};
    context->settings = settings.get();
    context->round = RoundState::Main;
    app::ServiceSlot<IActorBattleContext>::Set(context);
    battle = context.get();
    gaugeContext = context.get();
    auto fakeRules = std::make_shared<FakeSpecialStateRules>();
    rules = fakeRules.get();
    app::ServiceSlot<ISpecialStateRules>::Set(fakeRules);
  }

  static ActorData EnemyData(std::string name, int64_t category = 7, int32_t hp = 10000) {
    ActorData data = Data(ActorType::Zako, std::move(name), hp);
    data.id = category;
    // With the default 10000 hit points, 2000 damage fills the gauge (0.2) and 1000 drains it in
    // Activation (0.1). Expected values in the tests depend on these rates.
    data.burstChangeHpRate = 0.2f;
    data.downChangeHpRate = 0.1f;
    data.activationTurn = 2;
    data.downTurn = 2;
    data.chargeTurn = 0;
    return data;
  }

  // An actor with the special-state and forced-activation components, set up as the factory does.
  Actor* MakeSpecial(const ActorData& data) { return MakeSpecialActor(data, states, manager); }

  // Gives null when the actor's gauge is not the real gauge type.
  static Burst::BurstGauge* Gauge(Actor* a) { return dynamic_cast<Burst::BurstGauge*>(a->BurstGauge()); }
  static SpecialAction* Special(Actor* a) { return a->GetComponent<SpecialAction>(); }
  static ForceActivation* Force(Actor* a) { return a->GetComponent<ForceActivation>(); }
  static void Damage(Actor* target, int32_t damage, Actor* attacker = nullptr) {
    AttackInfo info;
    info.damage = damage;
    info.attacker = attacker;
    target->events()->onDamage().Invoke(info);
  }

  // These plain pointers own nothing: the context and the rules are kept alive by their service
  // slots.
  FakeTurnManager* turns = nullptr;
  GaugeBattleContext* gaugeContext = nullptr;
  FakeSpecialStateRules* rules = nullptr;
  std::unique_ptr<Burst::BurstGaugeSettings> settings;
};

}  // namespace Battle::testing
