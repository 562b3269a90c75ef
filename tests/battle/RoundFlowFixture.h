#pragma once
// A round machine configured as the battle scene carries it, over the actor and turn fixtures,
// a stand-in battle manager and the round services' stand-ins.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/actors/ActorFactory.h"
#include "battle/flow/RoundStateEnd.h"
#include "battle/flow/RoundStateInit.h"
#include "battle/flow/RoundStateMachine.h"
#include "battle/flow/RoundStateMain.h"
#include "battle/flow/RoundStateQuit.h"
#include "battle/flow/RoundStateStart.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapFactory.h"
#include "battle/resources/MapRecipe.h"
#include "outgame/lobby/LoadingObjectPool.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/turn/TurnFixture.h"
#include "tests/support/FakeRoundServices.h"
#include "ui/FadeManager.h"

namespace Battle::testing {

// Builds the enemies of a round through the fixture.
class FixtureActorFactory : public ActorFactory {
 public:
  // Without a make function the factory returns null, so SetUp has to assign one before a round is
  // built.
  Actor* Create(const ActorInfo& info, engine::Transform* parent) override { return make ? make(info, parent) : nullptr; }
  std::function<Actor*(const ActorInfo&, engine::Transform*)> make;
};

class RoundFlowFixture : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    auto* root = engine::SceneObject::Create("Battle");
    manager = root->AddComponent<FakeBattleManager>();
    app::ServiceSlot<IBattleManager>::Set(manager, manager);
    manager->actorParent = engine::SceneObject::Create("Actors")->GetTransform();
    manager->mapParent = engine::SceneObject::Create("MapParent")->GetTransform();
    manager->positions = &positions;
    // The outer index is the party size minus one: a party of three uses entry 2. Its first member
    // stands in the middle, the second at x -4 and the third at x 4. The runs go from z -20 to z
    // -5.
    positions.party.characterFrom = {{{0, 0, -20}}, {{-2, 0, -20}, {2, 0, -20}}, {{0, 0, -20}, {-4, 0, -20}, {4, 0, -20}}};
    positions.party.characterTo = {{{0, 0, -5}}, {{-2, 0, -5}, {2, 0, -5}}, {{0, 0, -5}, {-4, 0, -5}, {4, 0, -5}}};

    round = &FakeRoundPresentation::Install(engine::SceneObject::Create("CameraParent")->GetTransform(),
                                            root->AddComponent<RoundTestHost>());
    camera = &FakeRoundCamera::Install();
    resources = &FakeRoundResources::Install();

    auto* factories = engine::SceneObject::Create("Factories");
    actorFactory = factories->AddComponent<FixtureActorFactory>();
    actorFactory->make = [this](const ActorInfo& info, engine::Transform* parent) {
      Actor* enemy = Make(info.data);
      enemy->GetSceneObject()->AddComponent<ScriptedEnemyPlanner>();
      // With false the enemy keeps its local pose under the new parent and not its world pose.
      enemy->GetSceneObject()->GetTransform()->SetParent(parent, false);
      built.push_back(enemy);
      return enemy;
    };
    factories->AddComponent<MapFactory>();

    fade = engine::SceneObject::Create("Fade")->AddComponent<BaseSystem::UI::FadeManager>();
    fade->Initialize();
    // The loading overlay the round's loads show, as the client has it before any battle.
    OutGame::LoadingObjectPool::Create();

    init = std::make_unique<RoundStateInit>();
    start = std::make_unique<RoundStateStart>();
    main = std::make_unique<RoundStateMain>();
    end = std::make_unique<RoundStateEnd>();
    quit = std::make_unique<RoundStateQuit>();
    auto* holder = engine::SceneObject::Create("RoundStateMachine");
    // The holder stays inactive while the states are filled in and the machine is disabled.
    // Activating it earlier could start the machine without its states; as it is, nothing runs
    // until EnableRound.
    holder->SetActive(false);
    machine = holder->AddComponent<RoundStateMachine>();
    machine->stateBehaviours = {{RoundState::Init, init.get()},
                                {RoundState::Start, start.get()},
                                {RoundState::Main, main.get()},
                                {RoundState::End, end.get()},
                                {RoundState::Quit, quit.get()}};
    machine->SetEnabled(false);
    holder->SetActive(true);
    // From here on the manager's own roundState field is out of use, and listeners added through
    // the manager land on the machine's event.
    manager->roundMachine = machine;
    // The actors read the round's state as the battle manager reports it.
    machine->OnChangeState().Add([this](RoundState, RoundState entered) {
      battle->round = entered;
    });
  }
  static ActorInfo Enemy(const std::string& name, ActorType type = ActorType::Zako) {
    ActorInfo info;
    info.data = Data(type, name);
    return info;
  }
  // A description of `rounds` rounds of the given enemies and `maps` maps.
  void Describe(std::vector<std::vector<ActorInfo>> rounds, int maps = 1) {
    manager->info.rounds.clear();
    for (auto& enemies : rounds) {
      RoundInfo entry;
      // The size is read before the entry is pushed, so the first round gets "bgm1".
      entry.bgm = "bgm" + std::to_string(manager->info.rounds.size() + 1);
      entry.enemies = std::move(enemies);
      manager->info.rounds.push_back(std::move(entry));
    }
    manager->info.maps.clear();
    // The map entries hold plain pointers into recipes, so both lists are cleared and refilled
    // together.
    recipes.clear();
    for (int m = 0; m < maps; ++m) {
      auto recipe = std::make_unique<MapRecipe>();
      recipe->SetName("map" + std::to_string(m + 1));
      auto* model = engine::SceneObject::Create("Model" + std::to_string(m + 1));
      // Model and camera set are templates for the round to clone; kept inactive, they take no
      // part in the scene themselves.
      model->SetActive(false);
      auto* cameras = engine::SceneObject::Create("Cameras" + std::to_string(m + 1));
      cameras->SetActive(false);
      recipe->mapModel = model;
      recipe->cameraSet = cameras;
      MapInfo map;
      map.resourceID = "map" + std::to_string(m + 1);
      map.assets = std::make_shared<MapAssets>();
      map.assets->recipe = recipe.get();
      manager->info.maps.push_back(map);
      recipes.push_back(std::move(recipe));
    }
  }
  void AddParty(int count) {
    for (int i = 0; i < count; ++i) {
      // One description entry goes with one actor, which keeps the described party size equal to
      // the number standing in the scene.
      manager->info.characters.push_back(ActorInfo{});
      party.push_back(MakeCharacter("hero" + std::to_string(i + 1)));
    }
  }
  // What the battle's Main state does for the first round, and NextRound for later ones.
  void EnableRound() { machine->SetEnabled(true); }
  void NextRound() {
    // The number goes up before the reset, because Init is entered inside Reset and looks up its
    // round entry there. The machine is enabled first since Quit leaves it disabled.
    ++manager->round;
    machine->SetEnabled(true);
    machine->Reset();
  }
  RoundState State() const { return machine->CurrentState(); }
  // Frames until the machine reaches the state, at most `limit`; -1 when it never does.
  int StepUntil(RoundState state, int limit = 600) {
    // The state is checked before stepping, so a state already reached returns 0 and costs no
    // frame.
    for (int i = 0; i < limit; ++i) {
      if (State() == state) return i;
      Step(1);
    }
    return State() == state ? limit : -1;
  }
  // Adding a half rounds to the nearest frame. At 60 frames a second, 0.3 s may divide to just
  // under 18, and plain truncation would then step 17.
  static void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Black means fully opaque: a fade still on its way, with an alpha below 1, does not count.
  bool Black() const { return fade->beta() && fade->beta()->Enabled() && fade->beta()->GetColor().a == 1.0f; }

  FakeBattleManager* manager = nullptr;
  FakeRoundPresentation* round = nullptr;
  FakeRoundCamera* camera = nullptr;
  FakeRoundResources* resources = nullptr;
  FakePositionFactory positions;
  FixtureActorFactory* actorFactory = nullptr;
  BaseSystem::UI::FadeManager* fade = nullptr;
  RoundStateMachine* machine = nullptr;
  // The machine holds plain pointers to these states, so the fixture must keep them alive as long
  // as the machine may run.
  std::unique_ptr<RoundStateInit> init;
  std::unique_ptr<RoundStateStart> start;
  std::unique_ptr<RoundStateMain> main;
  std::unique_ptr<RoundStateEnd> end;
  std::unique_ptr<RoundStateQuit> quit;
  std::vector<std::unique_ptr<MapRecipe>> recipes;
  // Enemies in the order the factory made them. Nothing here removes destroyed ones, so the list
  // grows over several rounds unless a test clears it.
  std::vector<Actor*> built;
  std::vector<Actor*> party;
};

}  // namespace Battle::testing
