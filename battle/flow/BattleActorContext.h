#pragma once
// The running battle as its actors see it: the battle manager's round state, divider leader and
// turn flag, the targeting rules, the scene's burst gauge factory, the configured look-at point
// and the link supports; what the damage maths read of the round (special weakness, bursts);
// and the special-state rules (monster rows, the executing skill, forced activation). The
// battle manager installs one in each of the three slots while it exists, unless the scene put
// its own in first.
#include <cstdint>
#include <memory>

#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorCombatContext.h"
#include "battle/actors/ISpecialStateRules.h"
#include "engine/Object.h"

namespace Battle {

class BattleManager;
namespace Burst {
class BurstGaugeFactory;
}

class BattleActorContext : public IActorBattleContext, public IActorCombatContext, public ISpecialStateRules {
 public:
  explicit BattleActorContext(BattleManager* manager);

  // Installs one for the manager in each empty slot; Clear removes only the manager's own.
  static void Install(BattleManager* manager);
  static void Clear(BattleManager* manager);

  RoundState roundState() const override;
  bool skillCTSEAlreadyDone() const override;
  void SetSkillCTSEAlreadyDone(bool done) override;
  int32_t dividerLeaderId() const override;
  Actor* ChoiceTarget(Actor* actor, Actor* current) override;
  // From the scene's gauge factory; without one, a gauge without settings, which never fills.
  std::shared_ptr<IBurstGauge> MakeBurstGauge(int32_t burstTurn, bool isCharacter, ActorEvents& events) override;
  engine::Vector3 enemysLookat() const override;
  void FullChargeLinkSupports() override;

  // The monster row of the enemy's entry in the current round; -1 without one.
  int32_t SpecialWeakness(Actor& enemy) override;
  bool IsBurst(Actor& character) override;

  std::optional<MonsterActivationRow> MonsterRow(Actor* enemy) override;
  // The division of the actor's skill that the turn's current action plays.
  std::optional<SkillDivision> ExecutingSkillDivision(Actor* actor) override;
  bool isInvokedForceActivation() const override;
  void EvaluateInvokedForceActivation() override;

  BattleManager* manager() const { return manager_.Get(); }

 private:
  // The scene's gauge factory: the one found last while it is the only one and stays active.
  Burst::BurstGaugeFactory* GaugeFactory();

  engine::Ref<BattleManager> manager_;
  engine::Ref<Burst::BurstGaugeFactory> factory_;
};

}  // namespace Battle
