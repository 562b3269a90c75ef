/*
 * Sets up the actors and fake services on which effect tests run. SetUp replaces the battle
 * context and the skill services in their global slots and keeps plain pointers to both, through
 * which a test steers the turn phase and reads the recorded sounds. Actors should be created after
 * that, and effects are built through the real builder or directly, then run with Apply.
 */
#pragma once
// Actors that take hits and heals for real (hit processor, damage reaction, status), with real
// burst gauges, every draw scripted and the skill services recorded, including the turn phase
// the damage effects read their decay table from.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/StatusAilmentAction.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "tests/battle/actors/CombatFixture.h"
#include "tests/battle/skill/SkillActorFixture.h"

namespace Battle::Skill::testing {

class EffectBattleServices : public FakeSkillBattleServices {
 public:
  std::optional<TurnActionOrder> currentActionOrder() const override { return order; }
  std::optional<int32_t> currentLinkSupportBuddyRarity() const override { return buddyRarity; }
  void PlaySE3D(std::string_view name, const engine::Vector3& position) override {
    sounds.push_back({std::string(name), position});
  }

  struct Sound {
    std::string name;
    engine::Vector3 position;
  };
  // Unset by default, which the damage effects take as no current action.
  std::optional<TurnActionOrder> order;
  std::optional<int32_t> buddyRarity;
  std::vector<Sound> sounds;
};

class EffectFixture : public Battle::testing::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    auto context = std::make_shared<GaugeBattleContext>();
    context->settings = std::make_unique<Burst::BurstGaugeSettings>();
    // Two gauge levels, each given a nextLevelValue of 100 just below, so burst tests have round
    // numbers to count with.
    context->settings->states = {Burst::BurstGaugeLevelState{}, Burst::BurstGaugeLevelState{}};
    for (auto& s : context->settings->states) s.nextLevelValue = 100.0f;
    app::ServiceSlot<IActorBattleContext>::Set(context);
    battle = context.get();
    auto fake = std::make_shared<EffectBattleServices>();
    app::ServiceSlot<ISkillBattleServices>::Set(fake);
    // Plain pointer to an object owned by the slot: it is valid only as long as the slot still
    // holds this fake.
    services = fake.get();
  }

  Actor* Character(std::string name = "hero", int32_t hp = 1000, int32_t rarity = 1) {
    ActorData data = Data(ActorType::Player, std::move(name), hp);
    data.rarity = rarity;
    return Hittable(data);
  }
  Actor* Monster(std::string name = "slime", int32_t hp = 1000) {
    return Hittable(Data(ActorType::Zako, std::move(name), hp));
  }
  Actor* Hittable(const ActorData& data) {
    Actor* actor = MakeHittable(data);
    // Poison leaves its pending hit on this component, so an actor without it could not be used in
    // those tests.
    actor->GetSceneObject()->AddComponent<StatusAilmentAction>();
    return actor;
  }
  static void Kill(Actor* actor) {
    actor->status()->SetHp(0);
    // Hp 0 and the Dead state are set together, so that code looking at either one sees a dead
    // actor.
    actor->stateMachine()->SetState(ActorState::Dead);
  }
  static int32_t Hp(Actor* actor) { return actor->status()->hp(); }

  // The effect the registered creator makes for the recipe arguments.
  template <class T>
  std::shared_ptr<T> Make(SkillEffectType type, const SkillEffectArgs& args, Actor* owner) {
    ActorSkillBuilder builder(owner);
    // Gives null if the builder makes another class than T, so callers check the result before
    // using it.
    return std::dynamic_pointer_cast<T>(builder.CreateSkillEffect(type, args));
  }
  using CombatFixture::Make;

  static void Apply(ISkillEffect& effect, Actor* owner, Actor* target, float weight = 1.0f) {
    effect.Apply(owner, target, weight);
  }

  EffectBattleServices* services = nullptr;
};

}  // namespace Battle::Skill::testing
