#pragma once
// Owns the turn being played: counts the turns, makes one sequence per turn, reacts to its
// phase changes (the enemies' plans, the player's actions, the turn events), starts the turn
// by itself in automatic play and queues the poison damage step.
#include <cstdint>
#include <memory>

#include "data/battle/SkillData.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/turn/ITurnManager.h"
#include "battle/turn/TurnActionOrder.h"
#include "battle/turn/TurnSequence.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class ITurnServices;

class TurnManager : public foundation::SingletonBehaviour<TurnManager>, public ITurnManager {
 public:
  static constexpr float IDLING_WAIT_TIMEOUT = 5.0f;

  // --- turns --------------------------------------------------------------------------------
  // The turn to wait on: the current one while it has not ended, else a new one.
  std::shared_ptr<TurnSequence> NextTurn();
  // Rebuilds the player's part of the current turn; only while it waits in BeginTurn.
  void BuildSequence();
  bool isProcessing() const;
  int32_t turnCount() const { return turnCount_; }
  const std::shared_ptr<TurnSequence>& current() const { return current_; }
  void Reset() { turnCount_ = 0; }

  // --- automatic play -----------------------------------------------------------------------
  float autoWaitTimeout() const { return autoWaitTimeout_; }
  void SetAutoWaitTimeout(float seconds) { autoWaitTimeout_ = seconds; }
  float AUTO_WAIT_TIMEOUT() const { return autoWaitTimeoutLimit_; }
  bool IsIdlingAllActors() const;
  bool IsActioningSomeActors() const;

  bool isEnemyBeforeAction() const { return isEnemyBeforeAction_; }
  void SetIsEnemyBeforeAction(bool due) { isEnemyBeforeAction_ = due; }

  // --- poison damage step -------------------------------------------------------------------
  // Registered at most once however often it is called.
  void AddPoisonCommand();
  void RemovePoisonCommand();

  // --- events -------------------------------------------------------------------------------
  TurnEvent& onNextTurn() override { return onNextTurn_; }
  TurnEvent& onStartTurn() { return onStartTurn_; }
  TurnEvent& onAfterHealStepTurn() { return onAfterHealStepTurn_; }
  TurnEvent& onAfterDamageStepTurn() { return onAfterDamageStepTurn_; }
  TurnEvent& onBeginEndTurnAction() override { return onBeginEndTurnAction_; }
  TurnEvent& onEndTurn() override { return onEndTurn_; }

  // --- the skill system's view ---------------------------------------------------------------
  // What the skills read of the running turn; installed at Awake unless the scene put its own
  // in first. The battle's Quit removes it: nothing of the battle is current any more.
  void RemoveSkillServices();

  // --- the special states' view -------------------------------------------------------------
  bool hasCurrent() const override { return static_cast<bool>(current_); }
  void AddSpecialTurnAction(const SpecialTurnAction& action) override;
  Actor* nextActor() const override { return current_ ? current_->nextActor() : nullptr; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct ActorsActivity {
    bool actioning = false;  // some actor still plays an action
    bool idling = true;      // every actor idles, or waits out a long down
    bool atRest = false;     // every actor was asked, and is in its idle motion playing nothing
  };
  ActorsActivity WalkActors() const;
  // The walk's answer, or the one it last gave while every actor was at rest and neither the
  // motions nor the registry have changed since.
  ActorsActivity Activity(ITurnServices& services);
  bool HasWorkAt(TurnActionOrder order) const;
  void OnTurnActionOrderChanged(TurnActionOrder order);
  // The phases the manager acts at; out of line, so the others cost only the test.
  [[gnu::noinline]] void ReactTo(TurnActionOrder order);
  void WakeUpdate();
  void AddEnemyActionsTriggerType(TurnSequence& sequence, SkillActionData::TriggerType trigger);
  void AddEnemyActions(TurnSequence& sequence);
  void AddCharacterActions(TurnSequence& sequence);
  void ResetEnemyActions();
  void OnPoisonCommand(int32_t turnCount, bool instant);
  void StartTurn();

  int32_t turnCount_ = 0;
  std::shared_ptr<TurnSequence> current_;
  std::unique_ptr<Skill::ISkillBattleServices> skillServices_;
  TurnEvent onNextTurn_;
  TurnEvent onStartTurn_;
  TurnEvent onAfterHealStepTurn_;
  TurnEvent onAfterDamageStepTurn_;
  TurnEvent onBeginEndTurnAction_;
  TurnEvent onEndTurn_;
  bool isEnemyBeforeAction_ = true;
  float idlingWaitTimeout_ = 0.0f;
  bool instantPlayed_ = false;
  float autoWaitTimeoutLimit_ = 1.2f;
  float autoWaitTimeout_ = 0.0f;
  // The stamps under which the last walk found every actor at rest; 0: none.
  uint64_t restMotionStamp_ = 0;
  uint64_t restRegistryStamp_ = 0;
  // Set while the turn's start is announced: the sequence is built right after, so requests
  // made by its listeners (reservations, target updates) wait for that one build.
  bool buildHeld_ = false;
};

}  // namespace Battle
