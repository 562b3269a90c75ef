#pragma once
// One whole battle, played headless from the battle scene's start to its Quit: the real battle
// manager, battle and round machines, actors, turn engine and result report, over stand-ins for
// the presentation (scripts, deaths, cut scenes, dialogs) that last their real battle time, or
// no time at all. It records the battle's logical course as text: state changes, turns,
// actions, hits and damage figures, deaths and the outcome, never frame counts or times.
// Free of the test framework, so the benchmarks can play it too.
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorFactory.h"
#include "battle/actors/ActorHitDamage.h"
#include "battle/actors/ActorHitProcessor.h"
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
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/IActorActions.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/TargetUtility.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleStateMachine.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IGameManager.h"
#include "battle/flow/RoundStateEnd.h"
#include "battle/flow/RoundStateInit.h"
#include "battle/flow/RoundStateMachine.h"
#include "battle/flow/RoundStateMain.h"
#include "battle/flow/RoundStateQuit.h"
#include "battle/flow/RoundStateStart.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/SystemParameter.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/PerformanceManager.h"
#include "battle/turn/TurnActionFactory.h"
#include "battle/turn/TurnActorBuilder.h"
#include "battle/turn/TurnManager.h"
#include "engine/FrameDriver.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "tests/battle/FakeBattleFlowServices.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/support/FakeActorServices.h"
#include "tests/support/FakeRoundServices.h"
#include "tests/support/WholeBattleFakes.h"

namespace Battle::testing {

class WholeBattle {
 public:
  struct Options {
    // Seconds every presentation lasts; 0 makes them end at once.
    float presentationSeconds = 1.0f;
    bool record = true;
    int32_t coins = 250;
    // The random source's seed; unset plays the description's own.
    std::optional<int32_t> seed;
    // Sees every line as it is recorded, while the battle stands as the line tells it.
    std::function<void(const std::string&)> onRecord;
    // What an active skill does besides its hit, by the skill's name.
    std::function<void(Actor&, const std::string&)> onActiveSkill;
    // Runs on the fresh world once the services and the description are in, before the scene:
    // where a test installs more of the battle scene or adjusts the description.
    std::function<void(std::shared_ptr<BattleInfo>)> prepare;
  };

  // The committed description: seed, maps, characters and rounds.
  static nlohmann::json LoadDescription(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  }

  WholeBattle(const nlohmann::json& description, Options options) : description_(description), options_(options) {}

  // Readies a fresh world and the battle scene; the battle starts at the next frame.
  void Build() {
    engine::World::Reset();
    engine::Random::InitState(options_.seed.value_or(description_.value("seed", 1)));
    InstallServices();
    if (options_.prepare) options_.prepare(SharedObject::Get<BattleInfo>());
    MakeScene();
  }

  // Steps frames of 1/30 s until the battle has quit; false when `limit` frames did not do.
  bool Run(int limit = 200000) {
    for (frames = 0; frames < limit; ++frames) {
      if (machine_ && machine_->CurrentState() == BattleState::Quit) return true;
      engine::FrameDriver::Step(1.0f / 30.0f);
    }
    return false;
  }

  std::string Log() const {
    std::string out;
    for (const std::string& line : log) out += line + "\n";
    return out;
  }

  std::vector<std::string> log;
  int frames = 0;
  FakeBattleFlowServices* flow = nullptr;
  BattleManager* manager() const { return manager_; }
  // The log's names of the actors; null before Build.
  const ActorNames* names() const { return names_.get(); }

 private:
  void Record(std::string line) {
    if (options_.onRecord) options_.onRecord(line);
    if (options_.record) log.push_back(std::move(line));
  }

  static ActorInfo Entry(const nlohmann::json& j, ActorType type) {
    ActorInfo info;
    info.data.type = type;
    info.data.id = j.value("id", 0);
    info.data.name = j.value("name", std::string("actor"));
    info.data.memberId = j.value("memberId", 0);
    info.data.parameter.hp = j.value("hp", 1000);
    info.data.parameter.attack = j.value("attack", 100);
    info.data.parameter.defense = j.value("defense", 100);
    info.data.parameter.criticalRate = j.value("criticalRate", 0.0f);
    if (info.data.type != ActorType::Player && info.data.type != ActorType::NonPlayer) {
      auto action = std::make_shared<SkillActionData>();
      action->trigger = SkillActionData::TriggerType::Action;
      action->count = 0;
      SkillData strike;
      strike.name = j.value("skill", std::string("strike"));
      strike.division = SkillDivision::EnemyAbility;
      strike.weight = 1;
      strike.action = action;
      info.data.activeSkills = {strike};
    }
    return info;
  }

  std::shared_ptr<BattleInfo> Description() const {
    auto info = std::make_shared<BattleInfo>();
    info->id = description_.value("id", 1);
    for (const auto& m : description_["maps"]) info->maps.push_back(MapInfo{m.get<std::string>(), nullptr});
    bool first = true;
    for (const auto& c : description_["characters"]) {
      info->characters.push_back(Entry(c, first ? ActorType::Player : ActorType::NonPlayer));
      first = false;
    }
    for (const auto& r : description_["rounds"]) {
      RoundInfo round;
      round.bgm = r.value("bgm", std::string());
      for (const auto& e : r["enemies"])
        round.enemies.push_back(Entry(e, e.value("boss", false) ? ActorType::Boss : ActorType::Zako));
      info->rounds.push_back(round);
    }
    return info;
  }

  void InstallServices() {
    FakeSystemParameterLimits::Install();
    SystemParameter::SetAttackSituationFactors({1.0f, 1.5f, 0.5f});
    SystemParameter::SetDamageRandomLowerLimit(0.9f);
    SystemParameter::SetDamageRandomUpperLimit(1.1f);
    auto context = std::make_shared<RoundAwareContext>();
    context->chooser = [](Actor* actor, Actor* current) { return TargetUtility::ChoiceTarget(actor, current); };
    app::ServiceSlot<IActorBattleContext>::Set(context);
    auto& look = FakeActorPresentation::Install();
    look.appearSeconds = options_.presentationSeconds;
    auto& performance = FakePerformancePresentation::Install();
    performance.scriptTime = options_.presentationSeconds;
    performance.playAppears = [seconds = options_.presentationSeconds](Actor* actor, std::function<void()> onEnd) {
      if (actor) actor->StartRoutine(CallAfterBattleTime(seconds, std::move(onEnd)));
    };
    auto record = [this](std::string line) { Record(std::move(line)); };
    names_ = std::make_shared<ActorNames>();
    auto actions = std::make_shared<CombatActions>(options_.presentationSeconds, record, names_);
    actions->onSkill = options_.onActiveSkill;
    app::ServiceSlot<IActorActions>::Set(actions);
    app::ServiceSlot<IActorDeathPresentation>::Set(std::make_shared<TimedDeathPresentation>(options_.presentationSeconds));
    app::ServiceSlot<ITurnServices>::Set(std::make_shared<AutoTurnServices>());
    app::ServiceSlot<ITurnActionPresentation>::Set(std::make_shared<TimedTurnActionPresentation>(options_.presentationSeconds));
    auto* host = engine::SceneObject::Create("RoundPresentation")->AddComponent<RoundTestHost>();
    auto* camera = engine::SceneObject::Create("BattleCamera")->GetTransform();
    auto& round = FakeRoundPresentation::Install(camera, host);
    for (auto& [name, length] : round.lengths) length *= options_.presentationSeconds;
    app::ServiceSlot<IBattlePositionFactory>::Set(std::make_shared<FakePositionFactory>());
    FakeRoundResources::Install().frames = options_.presentationSeconds > 0 ? 1 : 0;
    TurnActionFactory::Install();
    TurnActorBuilder::Install(std::make_shared<BattleActorModel>(record, names_));

    flow = &FakeBattleFlowServices::Install();
    flow->tipsSeconds = options_.presentationSeconds;
    flow->fadeScale = options_.presentationSeconds > 0 ? 1.0f : 0.0f;
    flow->presentationSeconds = options_.presentationSeconds;
    flow->serverCoins = options_.coins;
    flow->autoAnswer = true;
    flow->sink = record;
    flow->namer = [names = names_](Actor* a) { return NameOf(*names, a); };

    auto backend = std::make_shared<InstantBackend>();
    app::ServiceSlot<IBattleControllerBackend>::Set(backend);
    app::ServiceSlot<IGameManager>::Set(std::make_shared<InstantGameManager>());
    IGameManager::SingleBattleParams params;
    params.missionID = description_.value("missionId", 1);
    BattleUtility::CreateSingleBattle(params, nullptr, nullptr);
    SharedObject::Set<BattleInfo>(Description());
  }

  void MakeScene() {
    engine::Templates::Register("WholeBattleActor", [](engine::SceneObject& root) {
      root.AddComponent<ActorEvents>();
      root.AddComponent<ActorStatus>();
      root.AddComponent<ActorAnimation>();
      root.AddComponent<Actor>();
      root.AddComponent<ActorStateMachine>();
      root.AddComponent<ActorHitProcessor>();
      root.AddComponent<ActorHitDamage>();
    });
    auto* managers = engine::SceneObject::Create("BattleManagers");
    managers->AddComponent<BattleEvents>();
    managers->AddComponent<ActorManager>();
    managers->AddComponent<ActorFactory>()->actorTemplate =
        engine::Templates::Get("WholeBattleActor")->GetComponent<Actor>();
    managers->AddComponent<PerformanceManager>();
    auto* turns = managers->AddComponent<TurnManager>();
    engine::SceneObject::Create("BattleCommandManager")->AddComponent<BattleCommandManager>();
    auto* actors = engine::SceneObject::Create("Actors")->GetTransform();
    auto* maps = engine::SceneObject::Create("Map")->GetTransform();

    auto* scene = engine::SceneObject::Create("Battle");
    scene->SetActive(false);
    machine_ = scene->AddComponent<BattleStateMachine>();
    machine_->SetEnabled(false);
    round_ = scene->AddComponent<RoundStateMachine>();
    roundStates_.clear();
    roundStates_.push_back(std::make_unique<RoundStateInit>());
    roundStates_.push_back(std::make_unique<RoundStateStart>());
    roundStates_.push_back(std::make_unique<RoundStateMain>());
    roundStates_.push_back(std::make_unique<RoundStateEnd>());
    roundStates_.push_back(std::make_unique<RoundStateQuit>());
    for (size_t i = 0; i < roundStates_.size(); ++i)
      round_->stateBehaviours.push_back({static_cast<RoundState>(i), roundStates_[i].get()});
    round_->SetEnabled(false);
    manager_ = scene->AddComponent<BattleManager>();
    manager_->battleStateMachine = machine_;
    manager_->roundStateMachine = round_;
    manager_->actorParent = actors;
    manager_->mapParent = maps;
    manager_->SetAutoMode(AutoMode::Full);
    scene->SetActive(true);

    machine_->OnChangeState().Add([this](BattleState from, BattleState to) {
      Record("battle " + Name(from) + " -> " + Name(to));
    });
    round_->OnChangeState().Add([this](RoundState from, RoundState to) {
      Record("round " + std::to_string(manager_->CurrentRound()) + " " + Name(from) + " -> " + Name(to));
    });
    turns->onStartTurn().Add([this](int32_t turn, bool instant) {
      Record("turn " + std::to_string(turn) + (instant ? " instant" : ""));
    });
    BattleEvents::onActorDead()->Add([this](Actor* a) { Record("dead " + NameOf(*names_, a)); });
    BattleEvents::onRoundStart()->Add([this](int r) { Record("round start " + std::to_string(r)); });
    BattleEvents::onRoundEnd()->Add([this](int r) { Record("round end " + std::to_string(r)); });
    // A continue switches auto play off; the player switches it on again.
    BattleEvents::onFinishedContinue()->Add([this] {
      Record("continued; auto play on");
      manager_->SetAutoMode(AutoMode::Full);
    });
  }

  static std::string Name(BattleState s) {
    static const char* names[] = {"Init", "Start", "Main", "End", "Result", "Quit"};
    return names[static_cast<int>(s)];
  }
  static std::string Name(RoundState s) {
    static const char* names[] = {"Init", "Start", "Main", "End", "Quit"};
    return names[static_cast<int>(s)];
  }

  nlohmann::json description_;
  Options options_;
  BattleStateMachine* machine_ = nullptr;
  RoundStateMachine* round_ = nullptr;
  BattleManager* manager_ = nullptr;
  std::vector<std::unique_ptr<RoundStateBehaviour>> roundStates_;
  std::shared_ptr<ActorNames> names_;
};

}  // namespace Battle::testing
