#pragma once
// One whole battle, played headless from the battle scene's start to its Quit: the real battle
// manager, battle and round machines, actors, turn engine and result report, over stand-ins for
// the presentation (scripts, deaths, cut scenes, dialogs) that last their real battle time, or
// no time at all. It records the battle's logical course as text: state changes, turns,
// actions, hits and damage figures, deaths and the outcome, never frame counts or times.
// Free of the test framework, so the benchmarks can play it too.
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorExtension.h"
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
#include "battle/actors/DeviderFactory.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/BurstGaugeFactory.h"
#include "battle/turn/CharacterTurnAction.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/resources/SkillAssets.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "engine/FrameDriver.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "tests/battle/FakeBattleFlowServices.h"
#include "tests/battle/actors/FakeSystemParameterLimits.h"
#include "tests/battle/turn/FakePerformancePresentation.h"
#include "tests/support/FakeActorServices.h"
#include "tests/support/FakeRoundServices.h"
#include "tests/support/WholeBattleCamera.h"
#include "tests/support/WholeBattleFakes.h"
#include "battle/presentation/ActorEffectObserver.h"
#include "battle/presentation/EffectManager.h"
#include "tests/battle/presentation/FlyTextFixture.h"
#include "tests/support/WholeBattleActors.h"
#include "tests/support/WholeBattleMotion.h"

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
    // Runs on the fresh world before the services: where a test puts the battle scene's stores,
    // whose slots the stand-ins then leave alone (a round resource store replaces the stand-in
    // of the resource cache) or override.
    std::function<void()> stores;
    // False plays in the world as it stands (a booted client) instead of a fresh one.
    bool resetWorld = true;
    // Places the battle scene's effect manager with its fly texts, and an effect observer on
    // every actor: what the actors' events show must not change the course.
    bool realEffects = false;
    // The battle scene's camera rig behind the stand-ins' camera calls, and with `battleVoices`
    // the sound service behind their voice calls.
    bool battleCamera = false;
    bool battleVoices = false;
    // Plays the actions on the real actor components over fixture scripts (WholeBattleActors.h)
    // in place of the timed stand-in.
    bool realActors = false;
    // The actors' movement and motion parts (WholeBattleMotion.h): models on the relay's
    // controller, the absorber, the balancer, walks, swings and the pusher; the round walks them.
    bool motionParts = false;
    // Runs after every frame, with the frame's number, while the battle stands as it left it.
    std::function<void(int)> onFrame;
    // The player's commands come from the test's taps on the interface: auto play stays off and
    // nothing is reserved on the player's behalf.
    bool byHand = false;
  };

  // The committed description: seed, maps, characters and rounds.
  static nlohmann::json LoadDescription(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
  }

  WholeBattle(const nlohmann::json& description, Options options)
      : WholeBattle(std::make_shared<const nlohmann::json>(description), std::move(options)) {}
  // Shares the description, which must not change meanwhile: one battle after another from the
  // same one need not copy it, nor read its entries again.
  WholeBattle(std::shared_ptr<const nlohmann::json> description, Options options)
      : sharedDescription_(std::move(description)),
        description_(*sharedDescription_),
        withSkills_(description_.contains("recipes")),
        options_(std::move(options)) {}

  // Readies a fresh world and the battle scene; the battle starts at the next frame.
  void Build() {
    if (options_.resetWorld) engine::World::Reset();
    if (options_.stores) options_.stores();
    if (options_.battleCamera) camera.MakeScene(options_.presentationSeconds);
    engine::Random::InitState(options_.seed.value_or(Entries().seed));
    InstallServices();
    if (options_.battleCamera) camera.Decorate(options_.battleVoices);
    InstallMonsters();
    if (options_.prepare) options_.prepare(SharedObject::Get<BattleInfo>());
    MakeScene();
  }

  // Whether the description gives skills recipes: its battle then runs the skill system whole,
  // with the battle's own actor context, real burst gauges, special states, ailments, link
  // supports and a player who reserves whatever is ready.
  bool withSkills() const { return withSkills_; }

  // Steps frames of 1/30 s until the battle has quit; false when `limit` frames did not do.
  bool Run(int limit = 200000) {
    // The options stand while the battle plays: asked once, not after every frame.
    const bool watchCamera = options_.battleCamera;
    const bool tellFrames = static_cast<bool>(options_.onFrame);
    for (frames = 0; frames < limit; ++frames) {
      if (machine_ && machine_->CurrentState() == BattleState::Quit) return true;
      engine::FrameDriver::Step(1.0f / 30.0f);
      if (watchCamera) camera.Watch();
      if (tellFrames) options_.onFrame(frames);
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
  WholeBattleCamera camera;  // used with `battleCamera`
  FakeBattleFlowServices* flow = nullptr;
  BattleManager* manager() const { return manager_; }
  // The log's names of the actors; null before Build.
  const ActorNames* names() const { return names_.get(); }
  // The effect manager of a battle with real effects; null otherwise.
  Effect::EffectManager* effects() const { return effects_; }

 private:
  // Whether anybody reads the course: the benchmarks play without, and build no line.
  bool recording() const { return options_.record || static_cast<bool>(options_.onRecord); }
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
    info.data.burstTurn = j.value("burstTurn", info.data.burstTurn);
    info.data.burstChangeHpRate = j.value("burstChangeHpRate", info.data.burstChangeHpRate);
    info.data.downChangeHpRate = j.value("downChangeHpRate", info.data.downChangeHpRate);
    info.data.activationTurn = j.value("activationTurn", info.data.activationTurn);
    info.data.downTurn = j.value("downTurn", info.data.downTurn);
    info.data.downRecoveryDamage = j.value("downRecoveryDamage", info.data.downRecoveryDamage);
    if (j.contains("skills")) {
      for (const auto& k : j["skills"]) info.data.activeSkills.push_back(SkillOf(k, type));
    } else if (info.data.type != ActorType::Player && info.data.type != ActorType::NonPlayer) {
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

  // One skill record of the description: its name, division, charge, enemy weight and action
  // rule, and the name of its recipe.
  static SkillData SkillOf(const nlohmann::json& k, ActorType type) {
    const bool enemy = type != ActorType::Player && type != ActorType::NonPlayer;
    SkillData skill;
    skill.name = k.value("name", std::string("skill"));
    skill.recipeId = k.value("recipe", std::string());
    skill.division = static_cast<SkillDivision>(
        k.value("division", static_cast<int32_t>(enemy ? SkillDivision::EnemyAbility : SkillDivision::AttackAbility)));
    skill.cost = k.value("cost", 0);
    skill.initialCost = k.value("initialCost", 0);
    skill.weight = k.value("weight", 1);
    auto action = std::make_shared<SkillActionData>();
    action->trigger = static_cast<SkillActionData::TriggerType>(k.value("trigger", 0));
    action->condition = static_cast<SkillActionData::ConditionType>(k.value("condition", 0));
    action->value = k.value("value", 0.0f);
    action->action = static_cast<SkillActionData::ActionType>(k.value("action", 0));
    action->countType = static_cast<SkillActionData::CountType>(k.value("countType", 0));
    action->count = k.value("count", 0);
    skill.action = action;
    return skill;
  }

  void InstallMonsters() {
    const std::shared_ptr<Master::Mission>& mission = Entries().mission;
    if (!mission) return;
    Master::MasterData::SetMission(mission);
    Master::MasterData::Reset();
  }

  // The description's monsters as the mission's master rows, which the battle only reads.
  static std::shared_ptr<Master::Mission> ReadMonsters(const nlohmann::json& description) {
    if (!description.contains("monsters")) return nullptr;
    auto mission = std::make_shared<Master::Mission>();
    for (const auto& m : description["monsters"]) {
      auto category = std::make_shared<Master::mst_monster_categories>();
      category->id = m.value("category", 0);
      category->resource_id = m.value("resource", std::string("em000"));
      mission->mst_monster_categories.push_back(category);
      auto monster = std::make_shared<Master::mst_monsters>();
      monster->id = m.value("id", 0);
      monster->mst_monster_category_id = category->id;
      monster->vitality = m.value("vitality", 1000);
      monster->increment_vitality = m.value("incrementVitality", 0);
      monster->attack = m.value("attack", 100);
      monster->defense = m.value("defense", 100);
      // The weapon form it takes damage in; none unless the description gives one.
      monster->special_weakness = m.value("specialWeakness", -1);
      mission->mst_monsters.push_back(monster);
    }
    return mission;
  }

  // What the description's battle is made of, before any asset. The entries and the buddies'
  // data share only their const skill actions, so a copy of them is what reading the
  // description again would give; the buddies' assets and entities are each battle's own.
  struct ReadEntries {
    std::weak_ptr<const nlohmann::json> of;
    int32_t id = 1;
    int32_t seed = 1;
    int32_t missionId = 1;
    std::vector<MapInfo> maps;
    std::vector<ActorInfo> characters;
    std::vector<RoundInfo> rounds;
    std::vector<BuddyData> buddies;
    // The skills recipes by name: templates that each battle's skills are built from.
    std::shared_ptr<const SkillBook::Recipes> recipes;
    // The burst gauge's settings of a battle with skills.
    int32_t gaugeStart = 0;
    std::vector<Burst::BurstGaugeLevelState> gaugeLevels;
    // The mission's master rows; null when the description has no monsters.
    std::shared_ptr<Master::Mission> mission;
  };

  static ReadEntries Read(const nlohmann::json& description) {
    ReadEntries read;
    if (description.contains("recipes")) {
      SkillBook::Recipes recipes;
      for (const auto& [name, recipe] : description["recipes"].items()) {
        std::string error;
        auto made = Skill::SkillRecipe::FromRecord(recipe, &error);
        if (!made) throw std::invalid_argument("recipe " + name + ": " + error);
        recipes[name] = std::move(made);
      }
      read.recipes = std::make_shared<const SkillBook::Recipes>(std::move(recipes));
    }
    read.mission = ReadMonsters(description);
    read.id = description.value("id", 1);
    read.seed = description.value("seed", 1);
    read.missionId = description.value("missionId", 1);
    for (const auto& m : description["maps"]) read.maps.push_back(MapInfo{m.get<std::string>(), nullptr});
    bool first = true;
    read.characters.reserve(description["characters"].size());
    for (const auto& c : description["characters"]) {
      read.characters.push_back(Entry(c, first ? ActorType::Player : ActorType::NonPlayer));
      first = false;
    }
    for (const auto& b : description.value("buddies", nlohmann::json::array())) {
      BuddyData buddy;
      buddy.id = b.value("id", 0);
      buddy.name = b.value("name", std::string("buddy"));
      buddy.rarity = b.value("rarity", 1);
      buddy.linkSupport = SkillOf(b, ActorType::NonPlayer);
      read.buddies.push_back(std::move(buddy));
    }
    read.rounds.reserve(description["rounds"].size());
    for (const auto& r : description["rounds"]) {
      RoundInfo round;
      round.bgm = r.value("bgm", std::string());
      round.enemies.reserve(r["enemies"].size());
      for (const auto& e : r["enemies"])
        round.enemies.push_back(Entry(e, e.value("boss", false) ? ActorType::Boss : ActorType::Zako));
      read.rounds.push_back(std::move(round));
    }
    if (description.contains("recipes")) {
      const nlohmann::json gauge = description.value("burstGauge", nlohmann::json::object());
      read.gaugeStart = gauge.value("startValue", 0);
      for (const auto& level : gauge.value("levels", nlohmann::json::array())) {
        Burst::BurstGaugeLevelState state;
        state.nextLevelValue = level.value("nextLevelValue", 100.0f);
        read.gaugeLevels.push_back(state);
      }
    }
    return read;
  }

  // A shared description is read once for all the battles played from it, one after another:
  // it is const, and the JSON lookups would cost each battle as much as a turn.
  const ReadEntries& Entries() const {
    static ReadEntries last;
    if (last.of.lock() != sharedDescription_) {
      last = Read(description_);
      last.of = sharedDescription_;
    }
    return last;
  }

  std::shared_ptr<BattleInfo> Description() const {
    const ReadEntries& read = Entries();
    auto info = std::make_shared<BattleInfo>();
    info->id = read.id;
    info->maps = read.maps;
    info->characters = read.characters;
    for (const BuddyData& data : read.buddies) {
      BuddyInfo buddy;
      buddy.data = data;
      buddy.assets = std::make_shared<SkillAssets>();
      if (book_ && book_->Find(buddy.data.linkSupport.recipeId))
        buddy.assets->recipe = book_->recipes->at(buddy.data.linkSupport.recipeId);
      auto entity = std::make_shared<Ostrel::Network::Models::EntityUserBuddy>();
      entity->mst_buddy_id = static_cast<int32_t>(buddy.data.id);
      info->entityBuddies.push_back(entity);
      info->buddies.push_back(std::move(buddy));
    }
    info->rounds = read.rounds;
    return info;
  }

  void InstallServices() {
    FakeSystemParameterLimits::Install();
    SystemParameter::SetAttackSituationFactors({1.0f, 1.5f, 0.5f});
    SystemParameter::SetDamageRandomLowerLimit(0.9f);
    SystemParameter::SetDamageRandomUpperLimit(1.1f);
    if (withSkills()) {
      book_ = std::make_shared<SkillBook>();
      book_->recipes = Entries().recipes;
      app::ServiceSlot<IEnemySkillRecipes>::Set(std::shared_ptr<IEnemySkillRecipes>(book_));
    }
    auto& look = FakeActorPresentation::Install();
    look.appearSeconds = options_.presentationSeconds;
    // A battle that records nothing has nobody to read what the stand-ins record of their calls.
    look.keepCalls = recording();
    auto& performance = FakePerformancePresentation::InstallAgain();
    performance.scriptTime = options_.presentationSeconds;
    // A battle that records nothing has nobody to read what the stand-in keeps of its calls.
    performance.keepLog = recording();
    performance.playAppears = [seconds = options_.presentationSeconds](Actor* actor, std::function<void()> onEnd) {
      if (actor) actor->StartRoutine(CallAfterBattleTime(seconds, std::move(onEnd)));
    };
    Recorder record;
    if (recording()) record = [this](std::string line) { Record(std::move(line)); };
    names_ = std::make_shared<ActorNames>();
    auto actions = std::make_shared<CombatActions>(options_.presentationSeconds, record, names_);
    actions->onSkill = options_.onActiveSkill;
    actions->book = book_;
    app::ServiceSlot<IActorActions>::Set(actions);
    if (options_.realActors) {
      realActors_ = std::make_shared<RealActorActions>(options_.presentationSeconds, record, names_);
      realActors_->onSkill = options_.onActiveSkill;
      app::ServiceSlot<IActorActions>::Set(std::shared_ptr<IActorActions>(realActors_));
      app::ServiceSlot<IActionEventServices>::Set(std::shared_ptr<IActionEventServices>(realActors_->recorder));
      app::ServiceSlot<IActorActionPresentation>::Set(std::make_shared<FixtureSharedScripts>(realActors_->scripts));
    }
    app::ServiceSlot<IActorDeathPresentation>::Set(std::make_shared<TimedDeathPresentation>(options_.presentationSeconds));
    if (options_.realActors)
      app::ServiceSlot<IActorDeathPresentation>::Set(std::make_shared<RealDeathPresentation>(options_.presentationSeconds));
    auto turnServices = std::make_shared<AutoTurnServices>();
    turnServices->book = book_;
    app::ServiceSlot<ITurnServices>::Set(turnServices);
    auto turnLook = std::make_shared<TimedTurnActionPresentation>(options_.presentationSeconds);
    turnLook->book = book_;
    app::ServiceSlot<ITurnActionPresentation>::Set(turnLook);
    auto* host = engine::SceneObject::Create("RoundPresentation")->AddComponent<RoundTestHost>();
    auto* camera = engine::SceneObject::Create("BattleCamera")->GetTransform();
    auto& round = options_.motionParts ? MovingRoundPresentation::Install(camera, host)
                                       : FakeRoundPresentation::Install(camera, host);
    for (auto& [name, length] : round.lengths) length *= options_.presentationSeconds;
    // The stand-ins log every call; room for a battle's lines at once, not a doubling at a time.
    // A battle that records nothing has nobody to read them: they make none.
    round.keepLog = recording();
    if (round.keepLog) round.log.reserve(kStandInLogRoom);
    app::ServiceSlot<IBattlePositionFactory>::Set(std::make_shared<FakePositionFactory>());
    // Without a store the headless battle has no asset bundles: the round's and the summons'
    // actor assets then come from this stand-in of the resource cache.
    if (!IRoundResources::Get()) {
      FakeRoundResources& resources = FakeRoundResources::Install();
      resources.frames = options_.presentationSeconds > 0 ? 1 : 0;
      resources.keepLog = recording();
      if (resources.keepLog) resources.log.reserve(kStandInLogRoom);
    }
    TurnActionFactory::Install();
    auto model = options_.realActors ? std::make_shared<RealActorModel>(record, names_, realActors_)
                                     : std::make_shared<BattleActorModel>(record, names_);
    model->book = book_;
    if (options_.motionParts) {
      motion_ = std::make_shared<MotionFixture>(options_.presentationSeconds);
      auto builder = std::make_shared<MotionPartsBuilder>(model, motion_);
      // With the real actions the builder makes each character's one weapon, with their scripts.
      if (realActors_)
        builder->dress = [real = realActors_](ActorAssets& assets, const ActorInfo& info) {
          if (ActorExtension::IsCharacter(info.data.type)) real->scripts->DressWeapon(assets);
        };
      TurnActorBuilder::Install(builder);
    } else {
      TurnActorBuilder::Install(model);
    }

    flow = &FakeBattleFlowServices::Install();
    // A battle that records nothing has nobody to read the stand-in's lines either.
    flow->keepLog = recording();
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
    params.missionID = Entries().missionId;
    BattleUtility::CreateSingleBattle(params, nullptr, nullptr);
    SharedObject::Set<BattleInfo>(Description());
  }

  void MakeScene() {
    const bool skills = withSkills();
    const bool observed = options_.realEffects;
    const bool moving = options_.motionParts;
    std::string templateName = skills ? "WholeBattleSkillActor" : "WholeBattleActor";
    if (observed) templateName += "Observed";
    if (moving) templateName += "Moving";
    engine::Templates::Register(templateName, [skills, observed, moving](engine::SceneObject& root) {
      root.AddComponent<ActorEvents>();
      root.AddComponent<ActorStatus>();
      root.AddComponent<ActorAnimation>();
      root.AddComponent<Actor>();
      root.AddComponent<ActorStateMachine>();
      root.AddComponent<ActorHitProcessor>();
      root.AddComponent<ActorHitDamage>();
      if (skills) {
        root.AddComponent<SpecialAction>();
        root.AddComponent<StatusAilmentAction>();
      }
      if (observed) root.AddComponent<ActorEffectObserver>();
      if (moving) AddMovementParts(root);
    });
    engine::Ref<Actor> actorTemplate(engine::Templates::Get(templateName)->GetComponent<Actor>());
    auto* managers = engine::SceneObject::Create("BattleManagers");
    if (observed) {
      effects_ = engine::SceneObject::Create("EffectManager")->AddComponent<Effect::EffectManager>();
      Effect::GiveFlyTexts(*effects_);
    }
    managers->AddComponent<BattleEvents>();
    managers->AddComponent<ActorManager>();
    managers->AddComponent<ActorFactory>()->actorTemplate = actorTemplate;
    managers->AddComponent<PerformanceManager>();
    if (skills) {
      managers->AddComponent<LinkSupportManager>();
      managers->AddComponent<DeviderFactory>()->actorTemplate = actorTemplate;
      gaugeSettings_ = std::make_unique<Burst::BurstGaugeSettings>();
      gaugeSettings_->startValue = Entries().gaugeStart;
      gaugeSettings_->states = Entries().gaugeLevels;
      managers->AddComponent<Burst::BurstGaugeFactory>()->settings = engine::Ref<Burst::BurstGaugeSettings>(gaugeSettings_.get());
    }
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
    roundStates_.reserve(5);
    round_->stateBehaviours.reserve(5);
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
    if (options_.byHand) manager_->SetAutoMode(AutoMode::None);
    scene->SetActive(true);

    // A battle that records nothing hears only what plays it: the listeners that would only
    // record are not added, rather than asked at every change whether to record.
    const bool record = recording();
    if (record) {
      machine_->OnChangeState().Add([this](BattleState from, BattleState to) {
        Record("battle " + Name(from) + " -> " + Name(to));
      });
      round_->OnChangeState().Add([this](RoundState from, RoundState to) {
        Record("round " + std::to_string(manager_->CurrentRound()) + " " + Name(from) + " -> " + Name(to));
      });
    }
    const bool reserves = skills && !options_.byHand;
    if (record || reserves)
      turns->onStartTurn().Add([this, record, reserves](int32_t turn, bool instant) {
        if (record) Record("turn " + std::to_string(turn) + (instant ? " instant" : ""));
        if (reserves && !instant) ReserveWhatIsReady();
      });
    if (skills) {
      turns->onEndTurn().Add([this](int32_t, bool instant) {
        RecordPoison();
        if (!instant && !options_.byHand) ReleaseReservations();
      });
      // Poison is followed, and actions named, only for the record.
      if (record)
        turns->onNextTurn().Add([this, turns](int32_t, bool) {
          if (const auto& sequence = turns->current())
            sequence->onActionChanged().Add([this](TurnAction* action) {
              RecordPoison();
              if (!action) return;
              Record("  action " + KindOf(*action) + " by " + NameOf(*names_, action->actor()));
              if (dynamic_cast<PoisonDamageAction*>(action)) poisonBefore_.emplace();
            });
        });
    }
    if (record) {
      BattleEvents::onActorDead()->Add([this](Actor* a) { Record("dead " + NameOf(*names_, a)); });
      BattleEvents::onRoundStart()->Add([this](int r) { Record("round start " + std::to_string(r)); });
      BattleEvents::onRoundEnd()->Add([this](int r) { Record("round end " + std::to_string(r)); });
    }
    // A continue switches auto play off; the player switches it on again.
    BattleEvents::onFinishedContinue()->Add([this] {
      if (options_.byHand) return Record("continued");
      Record("continued; auto play on");
      manager_->SetAutoMode(AutoMode::Full);
    });
  }

  // The player's taps at a turn's command phase: every character reserves its burst skill while
  // in burst and each charged ability; the divider leader reserves every ready link support.
  static void ReserveWhatIsReady() {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    for (Actor* character : manager->Characters()) {
      auto* plan = character->GetComponent<CharacterTurnAction>();
      ActorStatus* status = character->status();
      if (!character->IsAlive() || !plan || !status) continue;
      const auto& skills = character->Skills();
      for (int32_t slot = 0; slot < CharacterTurnAction::kSkillSlots && static_cast<size_t>(slot) < skills.size(); ++slot) {
        const SkillData& skill = skills[static_cast<size_t>(slot)];
        if (skill.isInstantSkill()) continue;
        bool ready = false;
        if (slot == static_cast<int32_t>(CharacterSkillType::Burst)) {
          auto* gauge = Burst::BurstGauge::Of(character->BurstGauge());
          SkillStatus* burst = status->skill(slot);
          ready = skill.isBurstSkill() && gauge && gauge->IsBurst() && burst && burst->enabled();
        } else {
          ready = status->IsAvailableSkill(slot);
        }
        if (ready) plan->ReserveSkill(slot, true);
      }
    }
    Actor* leader = manager->DividerLeader();
    LinkSupportManager* links = LinkSupportManager::Instance();
    auto* plan = leader ? leader->GetComponent<CharacterTurnAction>() : nullptr;
    if (!links || !plan || !leader->IsAlive()) return;
    for (int32_t index = 0; index < links->skillCount() && index < CharacterTurnAction::kLinkSupports; ++index)
      if (links->IsReady(index)) plan->ReserveLinkSupport(index, true);
  }
  // Poison deals its damage through the presentation queue after its action starts: what it
  // did shows by the next action or the turn's end.
  void RecordPoison() {
    if (!poisonBefore_) return;
    poisonBefore_->ForEachChange([this](Actor* actor, int32_t was, int32_t now) {
      Record("  " + NameOf(*names_, actor) + " poisoned, hp " + std::to_string(was) + " -> " + std::to_string(now));
    });
    poisonBefore_.reset();
  }

  // Taking back a reservation rebuilds the turn's plan only while the turn waits for its start;
  // at any other time one not made changes nothing, and is not taken back.
  static void ReleaseReservations() {
    ActorManager* manager = ActorManager::Instance();
    if (!manager) return;
    TurnManager* turns = TurnManager::Instance();
    const TurnSequence* sequence = turns ? turns->current().get() : nullptr;
    const bool rebuilds = sequence && sequence->order() == TurnActionOrder::BeginTurn;
    for (Actor* character : manager->Characters())
      if (auto* plan = character->GetComponent<CharacterTurnAction>()) {
        for (int32_t slot = 0; slot < CharacterTurnAction::kSkillSlots; ++slot)
          if (rebuilds || plan->SkillReserved()[static_cast<size_t>(slot)]) plan->ReserveSkill(slot, false);
        for (int32_t index = 0; index < CharacterTurnAction::kLinkSupports; ++index)
          if (rebuilds || plan->LinkSupportReserved()[static_cast<size_t>(index)]) plan->ReserveLinkSupport(index, false);
      }
  }

  static std::string Name(BattleState s) {
    static const char* names[] = {"Init", "Start", "Main", "End", "Result", "Quit"};
    return names[static_cast<int>(s)];
  }
  static std::string Name(RoundState s) {
    static const char* names[] = {"Init", "Start", "Main", "End", "Quit"};
    return names[static_cast<int>(s)];
  }

  // A battle's stand-in lines: some twenty. Under a kilobyte, the room comes from the allocator's
  // small blocks; a larger block would first make it merge every small block the last battle freed.
  static constexpr std::size_t kStandInLogRoom = 24;

  std::shared_ptr<const nlohmann::json> sharedDescription_;
  const nlohmann::json& description_;
  // Asked at every turn; the description does not change.
  bool withSkills_;
  Options options_;
  BattleStateMachine* machine_ = nullptr;
  RoundStateMachine* round_ = nullptr;
  BattleManager* manager_ = nullptr;
  std::vector<std::unique_ptr<RoundStateBehaviour>> roundStates_;
  std::shared_ptr<ActorNames> names_;
  std::shared_ptr<SkillBook> book_;
  std::unique_ptr<Burst::BurstGaugeSettings> gaugeSettings_;
  std::optional<HitPointSnapshot> poisonBefore_;
  Effect::EffectManager* effects_ = nullptr;
  std::shared_ptr<RealActorActions> realActors_;
  std::shared_ptr<MotionFixture> motion_;
};

}  // namespace Battle::testing
