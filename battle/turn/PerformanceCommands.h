#pragma once
// The queued presentations: an actor that cannot act, the end of an activation, a monster that
// waits and sees, the turn's poison damage, the one-shot ailment effects and the looping effect
// of an actor's most important ailment.
#include <cstdint>
#include <memory>

#include "battle/actors/StatusAilments.h"
#include "battle/turn/PerformanceCommand.h"
#include "engine/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle {

class ActionImpossivilityCommand : public TimedPerformanceCommand {
 public:
  ActionImpossivilityCommand(Actor* actor, StatusAilments statusAilment);
  void Start() override;
  StatusAilments statusAilment() const { return statusAilment_; }

 private:
  StatusAilments statusAilment_;
};

class ActivationEndCommand : public TimedPerformanceCommand {
 public:
  explicit ActivationEndCommand(Actor* actor);
  void Start() override;
  bool Update() override;
};

class WaitAndSeeCommand : public TimedPerformanceCommand {
 public:
  explicit WaitAndSeeCommand(Actor* actor);
  void Start() override;
};

// Deals the stored poison damage of every enemy, then of every character unless no enemy is
// left standing.
class PoisonDamageCommand : public TimedPerformanceCommand {
 public:
  explicit PoisonDamageCommand(Actor* actor);
  void Start() override;
};

class IInvokeEnemyLoader;

// A summoned enemy enters the battle once its loader has loaded it; `num` is its slot 0 to 2.
class LoadWaitCommand : public TimedPerformanceCommand {
 public:
  // Unscaled seconds a load may take before the summon is given up.
  static constexpr float kLoadTimeout = 30.0f;

  LoadWaitCommand(Actor* actor, int32_t num);
  void Start() override;
  bool Update() override;

 private:
  IInvokeEnemyLoader* loader_ = nullptr;
  engine::Ref<engine::Object> loaderObject_;
  int32_t num_;
  bool positioned_ = false;
  bool playingAppears_ = false;
  std::shared_ptr<bool> playingAppearsEnd_ = std::make_shared<bool>(false);
  engine::Vector3 position_;
  engine::Quaternion rotation_;
  int32_t framecount_ = 0;
  float waitedTime_ = 0.0f;
};

// An actor's death, shown until its death sequence has finished.
class DeadCommand : public PerformanceCommand {
 public:
  explicit DeadCommand(Actor* actor);
  ~DeadCommand() override;
  void Start() override;
  bool Update() override;

 private:
  void OnDeadFinish();
  void Leave();

  bool _deadFinish = false;
  bool subscribed_ = false;
};

// A one-shot ailment effect that finishes on its first update.
class AilmentShotCommand : public TimedPerformanceCommand {
 public:
  AilmentShotCommand(PerformanceOrder order, Actor* actor, StatusAilments ailment, bool charactersOnly);
  void Start() override;

 private:
  StatusAilments ailment_;
  bool charactersOnly_;
};

class BlindnessCommand : public AilmentShotCommand {
 public:
  explicit BlindnessCommand(Actor* actor);
};
class SealCommand : public AilmentShotCommand {
 public:
  explicit SealCommand(Actor* actor);
};
class InterferenceCommand : public AilmentShotCommand {
 public:
  explicit InterferenceCommand(Actor* actor);
};
class BurstSealCommand : public AilmentShotCommand {
 public:
  explicit BurstSealCommand(Actor* actor);
};
class DebuffDisableCommand : public AilmentShotCommand {
 public:
  explicit DebuffDisableCommand(Actor* actor);
};
// Made and started directly, not queued.
class ShieldCommand : public AilmentShotCommand {
 public:
  explicit ShieldCommand(Actor* actor);
};

// The looping effect of an actor's most important ailment, made when it is queued; it holds the
// queue for the two calls that start and end it.
class DuringAilmentCommand : public PerformanceCommand {
 public:
  DuringAilmentCommand(PerformanceOrder order, Actor* actor) : PerformanceCommand(order, actor) {}
  void Start() override {}
  bool Update() override { return false; }
};

class DuringStunCommand : public DuringAilmentCommand {
 public:
  explicit DuringStunCommand(Actor* actor);
};
class DuringSleepCommand : public DuringAilmentCommand {
 public:
  explicit DuringSleepCommand(Actor* actor);
};
class DuringConfusionCommand : public DuringAilmentCommand {
 public:
  explicit DuringConfusionCommand(Actor* actor);
};
class DuringBrakeCommand : public DuringAilmentCommand {
 public:
  explicit DuringBrakeCommand(Actor* actor);
};
class DuringBlindnessCommand : public DuringAilmentCommand {
 public:
  explicit DuringBlindnessCommand(Actor* actor);
};
class DuringBurstSealCommand : public DuringAilmentCommand {
 public:
  explicit DuringBurstSealCommand(Actor* actor);
};
class DuringSealCommand : public DuringAilmentCommand {
 public:
  explicit DuringSealCommand(Actor* actor);
};
class DuringInterferenceCommand : public DuringAilmentCommand {
 public:
  explicit DuringInterferenceCommand(Actor* actor);
};
class DuringPoisonCommand : public DuringAilmentCommand {
 public:
  explicit DuringPoisonCommand(Actor* actor);
};

}  // namespace Battle
