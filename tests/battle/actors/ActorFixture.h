/*
 * Sets up a scene with one ActorManager over recording fakes and gives tests short builders for
 * data, skills and whole actors. The vector of states owns one behaviour object per state, and the
 * machines of all actors from Make point at those same objects, so it has to be filled before the
 * first Make and outlive the machines. ToIdle changes the round and steps frames for the whole
 * scene, so it is called after Make by tests that need actors out of Init.
 */
#pragma once
// Actors built by code the way the actor template carries them: events, status, animation, the
// actor and its state machine with one behaviour per state, over the recording fakes.
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateAction.h"
#include "battle/actors/ActorStateAppear.h"
#include "battle/actors/ActorStateDamage.h"
#include "battle/actors/ActorStateDown.h"
#include "battle/actors/ActorStateEscape.h"
#include "battle/actors/ActorStateIdle.h"
#include "battle/actors/ActorStateInit.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStateStepWait.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeActorServices.h"

namespace Battle::testing {

class ActorFixture : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fakes go in before the manager and the actors are made, so that parameter limits and
    // battle services are already answered when those ask.
    FakeSystemParameterLimits::Install();
    battle = &FakeActorBattleContext::Install();
    presentation = &FakeActorPresentation::Install();
    BattleTime::Initialize();
    auto* root = engine::SceneObject::Create("ActorManager");
    manager = root->AddComponent<ActorManager>();
    MakeStates();
  }
  void TearDown() override {
    // The base teardown runs first because the machines hold raw pointers into the states;
    // clearing those earlier would leave pointers to freed behaviours while the scene is taken
    // down.
    EngineTest::TearDown();
    states.clear();
  }

  // The default of 1000 hit points is what the hit tests count from: 300 damage leaves 700.
  static ActorData Data(ActorType type, std::string name = "actor", int32_t hp = 1000) {
    ActorData data;
    data.type = type;
    data.name = std::move(name);
    data.parameter.hp = hp;
    return data;
  }
  static SkillData Skill(int32_t cost, int32_t initialCost) {
    SkillData skill;
    skill.cost = cost;
    skill.initialCost = initialCost;
    return skill;
  }

  // An initialised, registered actor; its machine enters Init at the next frame.
  Actor* Make(const ActorData& data, bool registered = true) {
    auto* object = engine::SceneObject::Create("Actor (" + data.name + ")");
    // Kept inactive while the parts are added, and switched on only once the machine has its full
    // list of behaviours.
    object->SetActive(false);
    object->AddComponent<ActorEvents>();
    auto* status = object->AddComponent<ActorStatus>();
    object->AddComponent<ActorAnimation>();
    auto* actor = object->AddComponent<Actor>();
    auto* machine = object->AddComponent<ActorStateMachine>();
    // Raw pointers to shared objects: two actors in the same state run the same behaviour
    // instance.
    for (auto& [state, behaviour] : states) machine->stateBehaviours.push_back({state, behaviour.get()});
    object->SetActive(true);
    // The status takes the data before the actor does, so the actor's own initialisation finds a
    // filled status.
    status->Initialize(data);
    actor->Initialize(data, nullptr);
    // An actor made with registered as false stays out of the manager, so its side queries do not
    // list it.
    if (registered) manager->AddActor(actor);
    return actor;
  }

  // Runs frames until the actor has left Init for the round's main part.
  void ToIdle() {
    // Set before stepping, since Init is left only for the main part: the first frame enters Init
    // and the second goes on from it.
    battle->round = RoundState::Main;
    Step(2);
  }

  static ActorState StateOf(Actor* actor) { return actor->stateMachine()->CurrentState(); }

  FakeActorBattleContext* battle = nullptr;
  FakeActorPresentation* presentation = nullptr;
  ActorManager* manager = nullptr;
  // The unique pointers keep each behaviour at a fixed address even when the vector grows.
  std::vector<std::pair<ActorState, std::unique_ptr<ActorStateBehaviour>>> states;

 private:
  void MakeStates() {
    states.emplace_back(ActorState::Init, std::make_unique<ActorStateInit>());
    states.emplace_back(ActorState::Idle, std::make_unique<ActorStateIdle>());
    states.emplace_back(ActorState::Action, std::make_unique<ActorStateAction>());
    states.emplace_back(ActorState::Damage, std::make_unique<ActorStateDamage>());
    states.emplace_back(ActorState::Escape, std::make_unique<ActorStateEscape>());
    states.emplace_back(ActorState::StepWait, std::make_unique<ActorStateStepWait>());
    states.emplace_back(ActorState::Down, std::make_unique<ActorStateDown>());
    states.emplace_back(ActorState::Appear, std::make_unique<ActorStateAppear>());
    // The death and revival states live elsewhere; inert stand-ins let the machine enter them.
    states.emplace_back(ActorState::DeadWait, std::make_unique<ActorStateEscape>());
    states.emplace_back(ActorState::Dead, std::make_unique<ActorStateEscape>());
    states.emplace_back(ActorState::Revive, std::make_unique<ActorStateEscape>());
  }
};

}  // namespace Battle::testing
