/*
 * Lets actors run without the real battle or presentation: each fake implements one interface, and
 * its Install puts a new instance in the service slot and returns it to the test. Tests steer the
 * fakes through public fields and read back what was recorded. Script ends are raised through the
 * actor's own events, so code waiting on those goes on as usual.
 */
#pragma once
// Recording stand-ins for what an actor asks of the battle around it and of the presentation.
// Scripts finish after real battle time, as the presentation's would.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/IActorBuilder.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/ActorInfo.h"
#include "battle/flow/WaitBattleTime.h"
#include "engine/Routine.h"

namespace Battle::testing {

class FakeBurstGauge : public IBurstGauge {
 public:
  // The hook runs before the reset is recorded, so inside it `resets` does not yet include this
  // call.
  void Reset(bool resetLevel) override {
    if (onReset) onReset();
    resets.push_back(resetLevel);
  }
  engine::Event<bool>& onChangeValue() override { return changed; }
  void AddNextLevelValue() override { ++nextLevelAdds; }

  engine::Event<bool> changed;
  std::vector<bool> resets;
  int nextLevelAdds = 0;
  int32_t burstTurn = 0;
  bool isCharacter = false;
  // Not owned: it points at the events passed to MakeBurstGauge and is valid only as long as they
  // are.
  ActorEvents* events = nullptr;
  // Set before a reset by the test, to see what the actor's other listeners did first.
  std::function<void()> onReset;
};

class FakeActorBattleContext : public IActorBattleContext {
 public:
  RoundState roundState() const override { return round; }
  bool skillCTSEAlreadyDone() const override { return seDone; }
  void SetSkillCTSEAlreadyDone(bool done) override { seDone = done; }
  int32_t dividerLeaderId() const override { return leaderId; }
  // Without a chooser the current target is kept, even when it is null; the call is counted either
  // way.
  Actor* ChoiceTarget(Actor* actor, Actor* current) override {
    ++choices;
    return chooser ? chooser(actor, current) : current;
  }
  // The list keeps a share of each gauge in order of creation, so a test can inspect one after the
  // actor has let go of it.
  std::shared_ptr<IBurstGauge> MakeBurstGauge(int32_t burstTurn, bool isCharacter, ActorEvents& events) override {
    auto gauge = std::make_shared<FakeBurstGauge>();
    gauge->burstTurn = burstTurn;
    gauge->isCharacter = isCharacter;
    gauge->events = &events;
    gauges.push_back(gauge);
    return gauge;
  }
  engine::Vector3 enemysLookat() const override { return lookat; }
  void FullChargeLinkSupports() override { ++linkSupportCharges; }

  // The local share ends on return, so the reference is good only while the slot, or another
  // holder, keeps the fake.
  static FakeActorBattleContext& Install() {
    auto fake = std::make_shared<FakeActorBattleContext>();
    app::ServiceSlot<IActorBattleContext>::Set(fake);
    return *fake;
  }

  RoundState round = RoundState::Init;
  bool seDone = false;
  int32_t leaderId = 0;
  std::function<Actor*(Actor*, Actor*)> chooser;
  int choices = 0;
  std::vector<std::shared_ptr<FakeBurstGauge>> gauges;
  engine::Vector3 lookat;
  int linkSupportCharges = 0;
};

class FakeActorPresentation : public IActorPresentation {
 public:
  void PlaySE(SEIndex index, bool duplicates) override {
    if (!keepCalls) return;
    // The two lists grow together: entry i of `soundDuplicates` belongs to entry i of `sounds`.
    sounds.push_back(index);
    soundDuplicates.push_back(duplicates);
  }
  void HideActors(std::span<Actor* const> actors) override {
    // A span only views the caller's array, so the pointers are copied into a list of their own.
    if (keepCalls) hidden.push_back({actors.begin(), actors.end()});
  }
  void ShowActors(std::span<Actor* const> actors) override {
    if (keepCalls) shown.push_back({actors.begin(), actors.end()});
  }
  void ShowActor(Actor* actor, bool isAlive) override {
    if (keepCalls) shownOne.emplace_back(actor, isAlive);
  }
  void UpdateTargetLines() override { ++targetLineUpdates; }
  // The callback is neither kept nor called; only whether one was given is noted.
  void PlayOpeningAnnouncer(std::function<void()> onFinish) override {
    ++announcements;
    announcerHadCallback = static_cast<bool>(onFinish);
  }
  // The appear script ends after `appearSeconds` of battle time.
  void Appear(Actor* actor) override {
    if (keepCalls) appeared.push_back(actor);
    // A negative `appearSeconds` starts no routine, so the script stays open until the test ends
    // it. The start does not depend on `keepCalls`.
    if (actor && appearSeconds >= 0) actor->StartRoutine(FinishScriptAfter(engine::Ref<Actor>(actor), appearSeconds));
  }
  void StopAction(Actor* actor) override {
    if (keepCalls) stopped.push_back(actor);
  }
  int32_t ActiveSkillCount(Actor* actor) override { return skillCount >= 0 ? skillCount : ActorSkills(actor); }
  engine::Event<>& onPlayCutScene() override { return cutScene; }

  static FakeActorPresentation& Install() {
    auto fake = std::make_shared<FakeActorPresentation>();
    app::ServiceSlot<IActorPresentation>::Set(fake);
    return *fake;
  }

  // The actor may be destroyed during the wait, so the reference is held by value in the coroutine
  // and tested again before the event is raised.
  static engine::Routine FinishScriptAfter(engine::Ref<Actor> actor, float seconds) {
    co_await WaitBattleTime(seconds);
    if (actor)
      if (ActorEvents* e = actor->events()) e->onFinishScript().Invoke(nullptr);
  }

  // Off, the calls are not recorded (sounds, hidden and shown actors, appearances, stops): nobody
  // reads them. The appearances end after their time all the same.
  bool keepCalls = true;
  std::vector<SEIndex> sounds;
  std::vector<bool> soundDuplicates;
  std::vector<std::vector<Actor*>> hidden;
  std::vector<std::vector<Actor*>> shown;
  std::vector<std::pair<Actor*, bool>> shownOne;
  int targetLineUpdates = 0;
  int announcements = 0;
  bool announcerHadCallback = false;
  std::vector<Actor*> appeared;
  float appearSeconds = 3.0f;
  std::vector<Actor*> stopped;
  // Below 0 the actor's own skill count is reported; 0 or more overrides it, so 0 makes any actor
  // appear to have no skills.
  int32_t skillCount = -1;
  engine::Event<> cutScene;

 private:
  static int32_t ActorSkills(Actor* actor) { return actor ? static_cast<int32_t>(actor->Skills().size()) : 0; }
};

// Records the building steps the factory hands over, with what the actor held at each.
class FakeActorBuilder : public IActorBuilder {
 public:
  void BuildModel(Actor& actor, const ActorInfo& info) override {
    // The suffix shows that the actor had no name yet: for info named "Bob" the step reads "model
    // Bob (uninitialised)", or "model Bob" once a name is set.
    steps.push_back("model " + info.data.name + (actor.Name().empty() ? " (uninitialised)" : ""));
  }
  void BuildActions(Actor& actor, const ActorInfo& info) override {
    // Notes both names, so a step such as "actions Bob as Bob" proves the actor was named by then.
    steps.push_back("actions " + info.data.name + " as " + actor.Name());
  }

  static FakeActorBuilder& Install() {
    auto fake = std::make_shared<FakeActorBuilder>();
    app::ServiceSlot<IActorBuilder>::Set(fake);
    return *fake;
  }

  std::vector<std::string> steps;
};

}  // namespace Battle::testing
