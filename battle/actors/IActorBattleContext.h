#pragma once
// What an actor needs of the battle around it while the battle manager, the burst gauges and
// the targeting rules live elsewhere: one installed implementation, reached through its slot.
#include <cstdint>
#include <memory>

#include "app/ServiceSlot.h"
#include "battle/flow/RoundState.h"
#include "engine/Event.h"
#include "engine/math/Vector3.h"

namespace Battle {

class Actor;
class ActorEvents;
namespace Burst {
class BurstGauge;
}

class IBurstGauge {
 public:
  virtual ~IBurstGauge() = default;
  // The full gauge behind this view, if it is one: asked often, and cheaper than a cast.
  virtual Burst::BurstGauge* AsBurstGauge() { return nullptr; }
  virtual const Burst::BurstGauge* AsBurstGauge() const { return nullptr; }
  virtual void Reset(bool resetLevel) = 0;
  // Raised on every change of the gauge's value; true when it is ready for its next level.
  virtual engine::Event<bool>& onChangeValue() = 0;
  // Adds what the gauge's level state gives for its next level.
  virtual void AddNextLevelValue() = 0;
};

class IActorBattleContext {
 public:
  virtual ~IActorBattleContext() = default;
  virtual RoundState roundState() const = 0;
  // Set by the first slot that completes its charge in a turn; cleared at round and turn start.
  virtual bool skillCTSEAlreadyDone() const = 0;
  virtual void SetSkillCTSEAlreadyDone(bool done) = 0;
  virtual int32_t dividerLeaderId() const = 0;
  // The target the targeting rules choose for the actor; may be the current one.
  virtual Actor* ChoiceTarget(Actor* actor, Actor* current) = 0;
  // The gauge reports used burst skills through `onUsedBurstSkill` of the actor's events.
  virtual std::shared_ptr<IBurstGauge> MakeBurstGauge(int32_t burstTurn, bool isCharacter, ActorEvents& events) = 0;
  // The configured point the enemies look at, before averaging with the opponents.
  virtual engine::Vector3 enemysLookat() const = 0;
  // Full charge of the player's link supports after a continue.
  virtual void FullChargeLinkSupports() = 0;

  static IActorBattleContext* Get() { return app::ServiceSlot<IActorBattleContext>::Get(); }
};

}  // namespace Battle
