#pragma once
// The presentation stand-ins of the whole battle: scripts and deaths that last battle time and
// hit as the real action scripts' events would, automatic turns, and the actor model step that
// gives every actor its states. Every record goes to the battle's log.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateAction.h"
#include "battle/actors/ActorStateAppear.h"
#include "battle/actors/ActorStateDamage.h"
#include "battle/actors/ActorStateDead.h"
#include "battle/actors/ActorStateDeadWait.h"
#include "battle/actors/ActorStateDown.h"
#include "battle/actors/ActorStateEscape.h"
#include "battle/actors/ActorStateIdle.h"
#include "battle/actors/ActorStateInit.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStateRevive.h"
#include "battle/actors/ActorStateStepWait.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/HitInfo.h"
#include "battle/actors/IActorActions.h"
#include "battle/actors/IActorBuilder.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/IGameManager.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/turn/AllBurstChargeDirectionConfig.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/ActionBlock.h"
#include "battle/turn/ActionImpossibilityAction.h"
#include "battle/turn/ActivationAction.h"
#include "battle/turn/ActivationEndAction.h"
#include "battle/turn/AbilityAction.h"
#include "battle/turn/AllBurstChargeAction.h"
#include "battle/turn/BurstSkillAction.h"
#include "battle/turn/LinkSupportAction.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/LoadWaitAction.h"
#include "battle/turn/LongDownAction.h"
#include "battle/turn/LongDowningAction.h"
#include "battle/turn/WaitAndSeeAction.h"
#include "battle/turn/LongDownRecoveryAction.h"
#include "battle/turn/PassiveSkillAction.h"
#include "battle/turn/PoisonDamageAction.h"
#include "battle/turn/SingleAttackAction.h"
#include "battle/turn/SkillAction.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/IEnemySkillRecipes.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ISkillTarget.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Routine.h"
#include "tests/support/FakeActorServices.h"

namespace Battle::testing {

using Recorder = std::function<void(std::string)>;
// The names of the description, by actor: a party member's own name is a text label.
using ActorNames = std::map<const Actor*, std::string>;

inline std::string NameOf(const ActorNames& names, Actor* actor) {
  if (!actor) return "nobody";
  auto it = names.find(actor);
  return it == names.end() ? actor->Name() : it->second;
}

// The skill recipes of the description, by name, and the skills built from them for each actor
// as its action player would hold them: one per active skill slot, none where the slot names no
// recipe (such a slot plays as a plain hit).
class SkillBook : public IEnemySkillRecipes {
 public:
  using Recipes = std::map<std::string, std::shared_ptr<Skill::SkillRecipe>>;
  const Skill::SkillRecipe* Find(const std::string& name) const {
    if (!recipes) return nullptr;
    auto it = recipes->find(name);
    return it == recipes->end() ? nullptr : it->second.get();
  }
  void Build(Actor& actor, const ActorInfo& info) {
    auto& slots = SlotsOf(actor);
    slots.clear();
    slots.reserve(info.data.activeSkills.size());
    // One builder for all of the actor's skills: each build starts from a cleared builder.
    Skill::ActorSkillBuilder builder(&actor);
    for (const SkillData& skill : info.data.activeSkills) {
      const Skill::SkillRecipe* recipe = Find(skill.recipeId);
      slots.push_back(recipe ? recipe->Build(builder, false) : nullptr);
    }
  }
  Skill::Skill* Active(const Actor& actor, int32_t index) const {
    auto it = std::ranges::find(active, &actor, &ActorSkills::first);
    if (it == active.end() || index < 0 || static_cast<size_t>(index) >= it->second.size()) return nullptr;
    return it->second[static_cast<size_t>(index)].get();
  }
  const Skill::SkillRecipe* Recipe(Actor* actor, int32_t skillIndex) override {
    if (!actor || skillIndex < 0 || static_cast<size_t>(skillIndex) >= actor->Skills().size()) return nullptr;
    return Find(actor->Skills()[static_cast<size_t>(skillIndex)].recipeId);
  }

  // The description's recipes as read once: every battle made from it shares them, none copies them.
  std::shared_ptr<const Recipes> recipes;
  // A battle's few actors, each with its built skills: a list walked in order finds one as soon
  // as a tree would, without a node for each.
  using ActorSkills = std::pair<const Actor*, std::vector<std::shared_ptr<Skill::Skill>>>;
  std::vector<ActorSkills> active;

 private:
  std::vector<std::shared_ptr<Skill::Skill>>& SlotsOf(const Actor& actor) {
    auto it = std::ranges::find(active, &actor, &ActorSkills::first);
    if (it != active.end()) return it->second;
    return active.emplace_back(&actor, std::vector<std::shared_ptr<Skill::Skill>>{}).second;
  }
};

// The log's name of a turn action's kind.
inline std::string KindOf(const TurnAction& action) {
  if (dynamic_cast<const SingleAttackAction*>(&action)) return "attack";
  if (dynamic_cast<const BurstSkillAction*>(&action)) return "burst";
  if (dynamic_cast<const AbilityAction*>(&action)) return "ability";
  if (dynamic_cast<const SkillAction*>(&action)) return "skill";
  if (dynamic_cast<const LinkSupportAction*>(&action)) return "link support";
  if (dynamic_cast<const AllBurstChargeAction*>(&action)) return "all-burst charge";
  if (dynamic_cast<const ActivationAction*>(&action)) return "activation";
  if (dynamic_cast<const ActivationEndAction*>(&action)) return "activation end";
  if (dynamic_cast<const LongDownRecoveryAction*>(&action)) return "down recovery";
  if (dynamic_cast<const LongDownAction*>(&action)) return "down";
  if (dynamic_cast<const LongDowningAction*>(&action)) return "lying down";
  if (dynamic_cast<const WaitAndSeeAction*>(&action)) return "wait and see";
  if (dynamic_cast<const PoisonDamageAction*>(&action)) return "poison";
  if (dynamic_cast<const LoadWaitAction*>(&action)) return "summon wait";
  if (dynamic_cast<const PassiveSkillAction*>(&action)) return "passive";
  if (dynamic_cast<const ActionImpossibilityAction*>(&action)) return "cannot act";
  return "other";
}

// The hit points of every actor on the field at one moment, to tell afterwards what changed.
class HitPointSnapshot {
 public:
  HitPointSnapshot() {
    if (ActorManager* manager = ActorManager::Instance())
      for (Actor* a : manager->Actors())
        if (ActorStatus* st = a->status()) taken_.emplace_back(engine::Ref<Actor>(a), st->hp());
  }
  // Calls `changed(actor, before, now)` for each actor still there whose hit points moved.
  template <class Fn>
  void ForEachChange(Fn&& changed) const {
    for (const auto& [actor, hp] : taken_) {
      ActorStatus* st = actor ? actor->status() : nullptr;
      if (st && st->hp() != hp) changed(actor.Get(), hp, st->hp());
    }
  }

 private:
  std::vector<std::pair<engine::Ref<Actor>, int32_t>> taken_;
};

inline engine::Routine CallAfterBattleTime(float seconds, std::function<void()> f) {
  if (seconds > 0) co_await WaitBattleTime(seconds);
  if (f) f();
}

// As CallAfterBattleTime with a call that ends the actor's script, if the actor is still there;
// the actor rides in the routine itself rather than in a call made for each script.
inline engine::Routine FinishScriptAfterBattleTime(float seconds, engine::Ref<Actor> actor) {
  if (seconds > 0) co_await WaitBattleTime(seconds);
  if (actor)
    if (ActorEvents* e = actor->events()) e->onFinishScript().Invoke(nullptr);
}

// Plays each action for its battle time; an attack or skill lands one hit on the actor's
// target at its start, as the script's hit event would.
class CombatActions : public IActorActions {
 public:
  CombatActions(float seconds, Recorder record, std::shared_ptr<ActorNames> names)
      : seconds_(seconds), record_(std::move(record)), names_(std::move(names)) {}
  void Attack(Actor& actor) override { Play(actor, "attacks", {}, {}, 1.0f); }
  void ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstCharge) override {
    const auto& skills = actor.Skills();
    // The skill's name, read in place: only the course's lines show it.
    static const std::string kUnnamed = "skill";
    const std::string& name =
        index >= 0 && static_cast<size_t>(index) < skills.size() ? skills[static_cast<size_t>(index)].name : kUnnamed;
    if (onSkill) onSkill(actor, name);
    Skill::Skill* built = book ? book->Active(actor, index) : nullptr;
    if (!built) return Play(actor, "uses ", name, " on", 1.2f);
    // As the action player plays a skill: refused unless charged or forced; a character spends
    // the charge; the skill's events invoke it whole.
    ActorStatus* status = actor.status();
    if (!force && !(status && status->IsAvailableSkill(index))) return Cancel(actor, "cannot use " + name);
    if (ActorStatus* st = actor.IsCharacter() ? status : nullptr) st->SetCp(index, -1);
    if (ActorStateMachine* machine = actor.stateMachine()) machine->SetState(ActorState::Action);
    if (Skill::ISkillTarget* target = built->target()) target->Update(&actor);
    Invoke(actor, allBurstCharge ? "charges " : "uses ", name, [built] { built->Invoke(1.0f); });
  }
  void LinkSupport(Actor& actor, int32_t index, bool force) override {
    LinkSupportManager* links = LinkSupportManager::Instance();
    if (!links || index < 0 || index >= links->skillCount()) return Finish(actor, "link " + std::to_string(index));
    const std::string name = links->GetSkillData(index).name;
    if (!force && !links->IsReady(index)) return Cancel(actor, "cannot call " + name);
    if (ActorStateMachine* machine = actor.stateMachine()) machine->SetState(ActorState::Action);
    if (Skill::ISkill* skill = links->GetSkill(index))
      if (Skill::ISkillTarget* target = skill->target()) target->Update(&actor);
    if (actor.IsCharacter()) links->SetCp(index, -1);
    Invoke(actor, "calls ", name, [links, index] { links->Invoke(index, -1, 1.0f); });
  }
  void PassiveSkill(Actor& actor, int32_t index, bool) override { Finish(actor, "passive " + std::to_string(index)); }

  // Called with the skill's name as an active skill starts, before its hit.
  std::function<void(Actor&, const std::string&)> onSkill;
  // The built skills; without it every skill plays as a plain hit.
  std::shared_ptr<SkillBook> book;

 private:
  // Runs the skill's effects as its script's skill event would, recording every hit point
  // change it made, then ends the script after its time. The line reads verb then name.
  template <class Effects>
  void Invoke(Actor& actor, std::string_view verb, std::string_view name, const Effects& effects) {
    // Taken only for the course's lines: nothing else reads it.
    std::optional<HitPointSnapshot> before;
    if (record_) {
      before.emplace();
      record_(NameOf(*names_, &actor) + " " + std::string(verb) + std::string(name));
    }
    effects();
    if (before)
      before->ForEachChange([this](Actor* changed, int32_t was, int32_t now) {
        record_("  " + NameOf(*names_, changed) + " hp " + std::to_string(was) + " -> " + std::to_string(now));
      });
    EndAfter(actor);
  }
  void Cancel(Actor& actor, const std::string& what) {
    if (record_) record_(NameOf(*names_, &actor) + " " + what);
    if (ActorEvents* e = actor.events()) e->onCancelScript().Invoke(nullptr);
  }
  void EndAfter(Actor& actor) {
    // A routine that does not wait runs to its end inside the call that starts it: on an actor
    // that surely may run routines, an instant script ends in place, without a routine made for
    // it. Any other actor takes the routine, as before.
    const engine::SceneObject* object = actor.GetSceneObject();
    if (!(seconds_ > 0) && actor.IsActiveAndEnabled() && object && !object->IsTemplate() &&
        object->ActiveInHierarchy() && !object->IsBeingDestroyed()) {
      if (ActorEvents* e = actor.events()) e->onFinishScript().Invoke(nullptr);
      return;
    }
    actor.StartRoutine(FinishScriptAfterBattleTime(seconds_, engine::Ref<Actor>(&actor)));
  }
  // The line's verb is its three parts in turn, joined only for the course's lines.
  void Play(Actor& actor, std::string_view verb, std::string_view name, std::string_view tail, float weight) {
    const auto said = [&] { return std::string(verb) + std::string(name) + std::string(tail); };
    Actor* target = actor.Target();
    if (!target || !target->IsAlive()) target = TargetUtility::ChoiceTarget(&actor, nullptr);
    if (ActorStateMachine* machine = actor.stateMachine()) machine->SetState(ActorState::Action);
    if (target && target->IsAlive()) {
      // Hit points are read only for the course's lines.
      ActorStatus* st = record_ ? target->status() : nullptr;
      const int32_t before = st ? st->hp() : 0;
      AttackInfo attack = BattleCalculator::Attack(actor, *target, weight);
      HitInfo hit;
      const bool landed = target->Hit(attack, hit);
      const int32_t after = st ? st->hp() : 0;
      if (record_) record_(NameOf(*names_, &actor) + " " + said() + " " + NameOf(*names_, target) + ": " +
              (landed ? std::to_string(before - after) + " damage" + (attack.critical ? " critical" : "") : "miss") +
              ", hp " + std::to_string(before) + " -> " + std::to_string(after));
    } else {
      if (record_) record_(NameOf(*names_, &actor) + " " + said() + " nobody");
    }
    EndAfter(actor);
  }
  void Finish(Actor& actor, const std::string& what) {
    if (record_) record_(NameOf(*names_, &actor) + " " + what);
    if (ActorEvents* e = actor.events()) e->onFinishScript().Invoke(nullptr);
  }
  float seconds_;
  Recorder record_;
  std::shared_ptr<ActorNames> names_;
};

class TimedDeathPresentation : public IActorDeathPresentation {
 public:
  explicit TimedDeathPresentation(float seconds) : seconds_(seconds) {}
  void EnemyDead(Actor& actor, std::function<void()> onFinish, bool) override { After(actor, std::move(onFinish)); }
  void PlayerDead(Actor& actor, std::function<void()> onFinish) override { After(actor, std::move(onFinish)); }
  void PrepareToFitCharacters() override {}
  void SetContinueAction(Actor&) override {}
  void SetDefaultWeaponForm(Actor&) override {}
  bool IsFirstContinueScript(Actor&, const ActionHeader*) override { return false; }
  float BodyHeight(Actor&) override { return 1.0f; }
  void PlayActionPhaseCutScene(Actor&) override {}
  void SetRefreshWhenPlayCutScene() override {}

 private:
  void After(Actor& actor, std::function<void()> onFinish) {
    actor.StartRoutine(CallAfterBattleTime(seconds_, std::move(onFinish)));
  }
  float seconds_;
};

// Automatic play as the auto-play button gives it: the turn starts by itself.
class AutoTurnServices : public ITurnServices {
 public:
  bool IsAutoModeFull() const override {
    BattleManager* m = BattleManager::Instance();
    return m && m->isFullAuto();
  }
  void StartTurn() override {
    if (TurnManager* m = TurnManager::Instance())
      if (m->current()) m->current()->Start();
  }
  void UpdateTargetLines() override {}
  void SetRefreshWhenPlayCutScene() override {}
  void ResetTargetCycle() override {}
  bool IsIdleMotion(Actor*) const override { return true; }
  bool IsPlayingAction(Actor*) const override { return false; }
  // Both answers are fixed.
  uint64_t motionStamp() const override { return motionStamp_; }
  std::optional<std::vector<Actor*>> SkillTargets(Actor*, int32_t) override { return std::nullopt; }
  void UpdateSkillTarget(Actor* actor, int32_t skillType) override {
    Skill::Skill* skill = book && actor ? book->Active(*actor, skillType) : nullptr;
    if (Skill::ISkillTarget* target = skill ? skill->target() : nullptr) target->Update(actor);
  }
  Actor* LinkSupportActor(int32_t index) override {
    LinkSupportManager* links = LinkSupportManager::Instance();
    return links && index >= 0 && index < links->skillCount() ? links->GetActor(index) : nullptr;
  }
  void UpdateLinkSupportSkillTarget(int32_t index) override {
    if (LinkSupportManager* links = LinkSupportManager::Instance()) links->UpdateSkillTarget(index);
  }

  std::shared_ptr<SkillBook> book;

 private:
  uint64_t motionStamp_ = ITurnServices::NewMotionStamp();
};

class TimedTurnActionPresentation : public ITurnActionPresentation {
 public:
  explicit TimedTurnActionPresentation(float seconds) : seconds_(seconds) {}
  void Activation(Actor& actor, std::function<void()> onFinish) override { After(actor, std::move(onFinish)); }
  void Down(Actor& actor, std::function<void()> onFinish) override { After(actor, std::move(onFinish)); }
  void DownRecovery(Actor& actor, std::function<void()> onFinish) override { After(actor, std::move(onFinish)); }
  Skill::ISkill* GetActiveSkill(Actor& actor, int32_t index) override { return book ? book->Active(actor, index) : nullptr; }
  Skill::ISkill* GetPassiveSkill(Actor&, int32_t) override { return nullptr; }
  const AllBurstChargeDirectionConfig& allBurstChargeDirection() const override { return direction_; }
  void PlayEatAllAtOnceCutin() override {}
  void PlayAllBurstChargeCutScene(Actor&, int32_t) override {}
  void ResetRefreshWhenPlayCutScene() override {}
  void PlayMonopoly(const engine::Color&, const engine::Color&, float, float) override {}
  void StopMonopoly() override {}
  engine::Transform* CharaOffset(Actor&) override { return nullptr; }
  float BodyRadius(Actor&) override { return 1.0f; }
  float AllPladationDistance(Actor&) override { return 1.0f; }

  std::shared_ptr<SkillBook> book;

 private:
  void After(Actor& actor, std::function<void()> onFinish) {
    actor.StartRoutine(CallAfterBattleTime(seconds_, std::move(onFinish)));
  }
  float seconds_;
  AllBurstChargeDirectionConfig direction_;
};

// The model step of the actor template: the actor machine's eleven states, and the log of its
// changes.
class BattleActorModel : public IActorBuilder {
 public:
  BattleActorModel(Recorder record, std::shared_ptr<ActorNames> names)
      : record_(std::move(record)), names_(std::move(names)) {
    // In key order, so that each actor's machine takes every state at its end.
    states_.emplace_back(ActorState::Init, std::make_unique<ActorStateInit>());
    states_.emplace_back(ActorState::Idle, std::make_unique<ActorStateIdle>());
    states_.emplace_back(ActorState::Action, std::make_unique<ActorStateAction>());
    states_.emplace_back(ActorState::Damage, std::make_unique<ActorStateDamage>());
    states_.emplace_back(ActorState::Dead, std::make_unique<ActorStateDead>());
    states_.emplace_back(ActorState::Escape, std::make_unique<ActorStateEscape>());
    states_.emplace_back(ActorState::StepWait, std::make_unique<ActorStateStepWait>());
    states_.emplace_back(ActorState::Down, std::make_unique<ActorStateDown>());
    states_.emplace_back(ActorState::DeadWait, std::make_unique<ActorStateDeadWait>());
    states_.emplace_back(ActorState::Appear, std::make_unique<ActorStateAppear>());
    states_.emplace_back(ActorState::Revive, std::make_unique<ActorStateRevive>());
  }
  void BuildModel(Actor& actor, const ActorInfo&) override {
    if (ActorStateMachine* machine = actor.stateMachine())
      for (auto& [state, behaviour] : states_) machine->AddState(state, behaviour.get(), true);
  }
  void BuildActions(Actor& actor, const ActorInfo& info) override {
    if (book) book->Build(actor, info);
    // Without a recorder there is nothing to log, and the names are read only for the log: no
    // copy of the name or the recorder is made, nor an entry for the actor.
    if (!record_) return;
    (*names_)[&actor] = info.data.name;
    record_("enter " + info.data.name);
    ActorStateMachine* machine = actor.stateMachine();
    if (!machine) return;
    Recorder record = record_;
    std::string name = info.data.name;
    machine->OnChangeState().Add([name, record](ActorState from, ActorState to) {
      record("  " + name + " " + Name(from) + " -> " + Name(to));
    });
  }

 private:
  static std::string Name(ActorState s) {
    static const char* names[] = {"Init", "Idle", "Action", "Damage", "Dead", "Escape",
                                  "StepWait", "Down", "DeadWait", "Appear", "Revive"};
    const int i = static_cast<int>(s);
    return i >= 0 && i <= 10 ? names[i] : std::to_string(i);
  }

 public:
  std::shared_ptr<SkillBook> book;

 private:
  Recorder record_;
  std::shared_ptr<ActorNames> names_;
  std::vector<std::pair<ActorState, std::unique_ptr<ActorStateBehaviour>>> states_;
};

class InstantBackend : public IBattleControllerBackend {
 public:
  void CreateBattle(INetworkBattleController&, int64_t, OnCreated onSuccess, OnError) override {
    onSuccess(BattleInfo{});
  }
  void StartBattle(INetworkBattleController&, OnStarted onSuccess, OnError) override { onSuccess(); }
  void FinishBattle(INetworkBattleController&, OnFinished onSuccess, OnError) override {
    BattleRewardData reward;
    reward.missionID = 1;
    onSuccess(reward);
  }
};

class InstantGameManager : public IGameManager {
 public:
  int32_t LastFocusDeckNumber() const override { return 1; }
};

}  // namespace Battle::testing
