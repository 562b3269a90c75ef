/*
 * Supplies the scene, the scripted planners and the recording services that the turn tests run on.
 * SetUp installs a fake action factory and fake services in their slots, then builds a scene
 * object with the event, performance and turn manager components and steps one frame. When a plan
 * is built, the factory hands back scripted actions that write a start line into the fixture's
 * shared log, which is how a test reads the order of play. Tests steer the fakes through their
 * public fields and read the counters and lists they fill.
 */
#pragma once
// Actors with turn planners over recording stand-ins for the turn action kinds and the services
// around the turn engine; actions finish after a given number of frame steps.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/BattleEvents.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/turn/ITurnActionFactory.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/PerformanceManager.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {

// Plays for `frames` updates after its start and writes what it did into the log.
class ScriptedTurnAction : public TurnActionOf<ScriptedTurnAction> {
 public:
  // The log is a bare pointer, null for no logging, so the vector must outlive the action.
  ScriptedTurnAction(Actor* actor, TurnActionOrder order, int32_t priority, std::string label,
                     std::vector<std::string>* log, int frames = 0)
      : TurnActionOf(actor, order, priority), label_(std::move(label)), log_(log), frames_(frames) {
    // The parameter has been moved from by now, so the name is taken from the member.
    SetName(label_);
  }
  void Start() override {
    ++starts;
    if (log_) log_->push_back("start " + label_);
  }
  bool Update() override {
    ++updates;
    // The call is counted first: with 2 frames the results are true, true, false, and with 0 the
    // first call already ends the action.
    return updates <= frames_;
  }
  int starts = 0;
  int updates = 0;

 private:
  std::string label_;
  std::vector<std::string>* log_;
  int frames_;
};

// Plays its inner actions one after another, raising the action-changed listeners for each.
class ScriptedBlock : public TurnActionOf<ScriptedBlock> {
 public:
  // The list must not be empty. The base is initialised before inner, so front() still reads the
  // actions before they are moved away.
  ScriptedBlock(TurnActionList actions, const TurnActionEvent& changed)
      : TurnActionOf(actions.front()->actor(), actions.front()->order(), actions.front()->priority()),
        inner(std::move(actions)),
        changed_(changed) {
    SetIsBlock(true);
  }
  void Start() override { StartInner(); }
  // Ends at most one inner action per call and starts the next in that same call. With two
  // zero-frame actions, the first call ends one, starts the other and returns true; the second
  // call ends the other and returns false.
  bool Update() override {
    if (index_ >= inner.size()) return false;
    if (inner[index_]->Update()) return true;
    inner[index_]->SetIsDone(true);
    ++index_;
    StartInner();
    return index_ < inner.size();
  }
  TurnActionList inner;

 private:
  // Raises the change before Start, so a listener sees the action while it has not yet run. Past
  // the last action it does nothing.
  void StartInner() {
    if (index_ >= inner.size()) return;
    changed_.Invoke(inner[index_].get());
    inner[index_]->Start();
  }
  size_t index_ = 0;
  TurnActionEvent changed_;
};

// Answers the engine's requests with scripted actions. Apart from the block they all go through
// Make and so share its log and frame count, while order, priority and label tell a test which
// request was made.
class FakeTurnActionFactory : public ITurnActionFactory {
 public:
  std::shared_ptr<TurnAction> MakeActionBlock(TurnActionList actions, const TurnActionEvent& changed) override {
    ++blocks;
    return std::make_shared<ScriptedBlock>(std::move(actions), changed);
  }
  // The owner is noted, so a test can check both who has the poison step and how many were made.
  std::shared_ptr<TurnAction> MakePoisonDamageAction(Actor* actor) override {
    poisonOwners.push_back(actor);
    return Make(actor, TurnActionOrder::AfterDamageStepAction, ActionUtility::UNKNOWN_PRIORITY, "poison");
  }
  std::shared_ptr<TurnAction> MakeActionImpossibilityAction(Actor* actor, StatusAilments ailment,
                                                            TurnActionOrder order) override {
    impossible.push_back(ailment);
    return Make(actor, order, ActionUtility::UNKNOWN_PRIORITY, "cannot act " + actor->Name());
  }
  std::shared_ptr<TurnAction> MakeSingleAttackAction(Actor* actor, Actor* /*target*/) override {
    return Make(actor, TurnActionOrder::CharacterAttackAction,
                ActionUtility::Priority(*actor, SkillDivision::NormalAttack, 0, 0), "attack " + actor->Name());
  }
  std::shared_ptr<TurnAction> MakeBurstSkillAction(Actor* actor) override {
    return Make(actor, TurnActionOrder::BurstAction, actor->MemberId(), "burst " + actor->Name());
  }
  std::shared_ptr<TurnAction> MakeAbilityAction(Actor* actor, int32_t slot) override {
    auto a = Make(actor, TurnActionOrder::CharacterAttackAction,
                  ActionUtility::Priority(*actor, SkillDivision::AttackAbility, slot, 0),
                  "ability " + std::to_string(slot) + " " + actor->Name());
    // The flag is read when the action is made, so a test has to set it before the plan is built.
    a->SetIsInstant(instantAbilities);
    return a;
  }
  // The label carries the reserving actor's name while the owner name is the one passed in, so a
  // test can tell the two apart.
  std::shared_ptr<TurnAction> MakeLinkSupportAction(Actor* actor, std::string ownerName, int32_t index) override {
    auto a = Make(actor, TurnActionOrder::AttackLinkSupportAction,
                  ActionUtility::Priority(*actor, SkillDivision::AttackLinkSupport, 0, index),
                  "link " + std::to_string(index) + " " + actor->Name());
    a->SetOwnerName(std::move(ownerName));
    return a;
  }
  std::shared_ptr<TurnAction> MakeSpecialTurnAction(const SpecialTurnAction& special) override {
    return Make(special.actor, TurnActionOrder::EnemyAction, special.priority, "special");
  }
  bool IsLongDownAction(const TurnAction& action) const override { return action.name() == "long down"; }

  // Takes log and frames as they are at this moment; changing either later leaves actions already
  // made as they were. The made list shares ownership, so an action stays alive after its turn has
  // dropped it.
  std::shared_ptr<ScriptedTurnAction> Make(Actor* actor, TurnActionOrder order, int32_t priority, std::string label) {
    auto a = std::make_shared<ScriptedTurnAction>(actor, order, priority, std::move(label), log, frames);
    made.push_back(a);
    return a;
  }

  // The reference is good for as long as the slot keeps the fake; putting another service in the
  // slot can leave it dangling.
  static FakeTurnActionFactory& Install() {
    auto fake = std::make_shared<FakeTurnActionFactory>();
    app::ServiceSlot<ITurnActionFactory>::Set(fake);
    return *fake;
  }

  std::vector<std::string>* log = nullptr;
  int frames = 0;
  bool instantAbilities = false;
  int blocks = 0;
  std::vector<Actor*> poisonOwners;
  std::vector<StatusAilments> impossible;
  std::vector<std::shared_ptr<ScriptedTurnAction>> made;
};

class FakeTurnServices : public ITurnServices {
 public:
  bool IsAutoModeFull() const override { return autoFull; }
  // The request is counted first, so it shows even when there is no manager or no current turn to
  // start.
  void StartTurn() override {
    ++turnStarts;
    if (TurnManager* m = TurnManager::Instance())
      if (m->current()) m->current()->Start();
  }
  void UpdateTargetLines() override { ++targetLines; }
  void SetRefreshWhenPlayCutScene() override { ++refreshes; }
  void ResetTargetCycle() override { ++cycleResets; }
  // With busy unset, the answer is true for any argument, null included.
  bool IsIdleMotion(Actor* actor) const override { return !busy || busy != actor; }
  // The first check keeps a null actor from matching an unset field and counting as playing.
  bool IsPlayingAction(Actor* actor) const override { return playing && playing == actor; }
  // Without a callback the answer is nullopt, which a caller can tell from an empty list of
  // targets.
  std::optional<std::vector<Actor*>> SkillTargets(Actor* actor, int32_t skillIndex) override {
    if (!targets) return std::nullopt;
    return targets(actor, skillIndex);
  }
  void UpdateSkillTarget(Actor* /*actor*/, int32_t skillIndex) override { skillTargetUpdates.push_back(skillIndex); }
  // A negative index becomes a huge unsigned value in the cast, so it fails the bounds check and
  // gives null like an index past the end.
  Actor* LinkSupportActor(int32_t index) override {
    return static_cast<size_t>(index) < linkSupports.size() ? linkSupports[static_cast<size_t>(index)] : nullptr;
  }
  void UpdateLinkSupportSkillTarget(int32_t index) override { linkTargetUpdates.push_back(index); }

  static FakeTurnServices& Install() {
    auto fake = std::make_shared<FakeTurnServices>();
    app::ServiceSlot<ITurnServices>::Set(fake);
    return *fake;
  }

  bool autoFull = false;
  int turnStarts = 0;
  int targetLines = 0;
  int refreshes = 0;
  int cycleResets = 0;
  Actor* busy = nullptr;
  Actor* playing = nullptr;
  std::function<std::vector<Actor*>(Actor*, int32_t)> targets;
  std::vector<int32_t> skillTargetUpdates;
  std::vector<Actor*> linkSupports;
  std::vector<int32_t> linkTargetUpdates;
};

// An enemy planner driven by the test.
class ScriptedEnemyPlanner : public ActorTurnAction {
 public:
  // Counted even when no plan is set, so plans tells whether the planner was asked at all.
  void GetTurnActions(TurnActionList& list) override {
    ++plans;
    if (plan) plan(list);
  }
  // The trigger is recorded before the callback runs; with no callback the question is still noted
  // and the answer is null.
  std::shared_ptr<TurnAction> GetSkillAction(SkillActionData::TriggerType trigger) override {
    triggers.push_back(trigger);
    return skill ? skill(trigger) : nullptr;
  }
  std::function<void(TurnActionList&)> plan;
  std::function<std::shared_ptr<TurnAction>(SkillActionData::TriggerType)> skill;
  std::vector<SkillActionData::TriggerType> triggers;
  int plans = 0;
};

class TurnFixture : public ActorFixture {
 protected:
  // The fakes go into their slots before the managers are made, so they are in place by the
  // managers' first frame, which the closing step runs.
  void SetUp() override {
    ActorFixture::SetUp();
    factory = &FakeTurnActionFactory::Install();
    factory->log = &log;
    services = &FakeTurnServices::Install();
    auto* root = engine::SceneObject::Create("BattleManagers");
    root->AddComponent<BattleEvents>();
    performance = root->AddComponent<PerformanceManager>();
    turns = root->AddComponent<TurnManager>();
    Step(1);
  }

  Actor* MakeCharacter(const std::string& name) {
    Actor* a = Make(Data(ActorType::Player, name));
    a->GetSceneObject()->AddComponent<CharacterTurnAction>();
    return a;
  }
  Actor* MakeEnemy(const std::string& name) {
    Actor* a = Make(Data(ActorType::Zako, name));
    a->GetSceneObject()->AddComponent<ScriptedEnemyPlanner>();
    return a;
  }
  // Null for an actor that came from Make alone, since the scripted planner is added by MakeEnemy.
  static ScriptedEnemyPlanner* PlannerOf(Actor* enemy) {
    return enemy->GetSceneObject()->GetComponent<ScriptedEnemyPlanner>();
  }
  // Bypasses the factory, so the action is not in its made list and takes its frames from the
  // argument, but it writes to the same log.
  std::shared_ptr<ScriptedTurnAction> Action(Actor* actor, TurnActionOrder order, const std::string& label,
                                             int32_t priority = ActionUtility::UNKNOWN_PRIORITY, int frames = 0) {
    return std::make_shared<ScriptedTurnAction>(actor, order, priority, label, &log, frames);
  }
  // Polls the sequence like a routine awaiting it, for at most `frames` polls; the polls made.
  static int RunUntilDone(TurnSequence& sequence, int frames = 200) {
    for (int i = 1; i <= frames; ++i)
      if (!sequence.Process()) return i;
    // The polls ran out with the sequence still going. A real count is at least 1, so -1 cannot be
    // mistaken for one.
    return -1;
  }

  FakeTurnActionFactory* factory = nullptr;
  FakeTurnServices* services = nullptr;
  PerformanceManager* performance = nullptr;
  TurnManager* turns = nullptr;
  std::vector<std::string> log;
};

// A presentation that runs for a number of updates and logs its start.
class ScriptedCommand : public PerformanceCommand {
 public:
  ScriptedCommand(PerformanceOrder order, Actor* actor, std::string label, std::vector<std::string>* log,
                  int frames = 0)
      : PerformanceCommand(order, actor), label_(std::move(label)), log_(log), frames_(frames) {}
  void Start() override {
    if (log_) log_->push_back("show " + label_);
  }
  // As with the scripted action, 0 frames end it on the first update.
  bool Update() override { return ++updates <= frames_; }
  int updates = 0;

 private:
  std::string label_;
  std::vector<std::string>* log_;
  int frames_;
};

}  // namespace Battle::testing
