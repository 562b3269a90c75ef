#pragma once
// The running battle as its actors see it: the battle manager's round state, divider leader and
// turn flag, the targeting rules, the scene's burst gauge factory, the configured look-at point
// and the link supports. The battle manager installs one while it exists, unless the scene put
// its own in first.
#include <cstdint>
#include <memory>

#include "battle/actors/IActorBattleContext.h"
#include "engine/Object.h"

namespace Battle {

class BattleManager;

class BattleActorContext : public IActorBattleContext {
 public:
  explicit BattleActorContext(BattleManager* manager);

  // Installs one for the manager when the slot is empty; Clear removes only the manager's own.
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

  BattleManager* manager() const { return manager_.Get(); }

 private:
  engine::Ref<BattleManager> manager_;
};

}  // namespace Battle
