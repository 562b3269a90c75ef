/*
 * Composes a battle scene out of engine objects and watches it until it quits. Compose creates the
 * stores, cameras, presentation, factories and managers, then wires the battle and round machines
 * to the manager before activating them. Each actor's turn action goes through the actions slot,
 * where scripted actors are passed on to the presentation and the others land a plain hit or
 * simply end. The root's Update polls the manager, keeps the last result it saw and publishes one
 * summary at the quit state. Seed, timing, last summary and finish event sit in one static
 * settings object that outlasts any single scene.
 */
#include "battle/presentation/BattleScene.h"

#include <utility>

#include "app/ServiceSlot.h"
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
#include "battle/actors/AttackInfo.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/actors/DeviderFactory.h"
#include "battle/actors/HitInfo.h"
#include "battle/actors/SpecialAction.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/actors/TargetUtility.h"
#include "battle/flow/BattleCommandManager.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleStateMachine.h"
#include "battle/flow/RoundStateEnd.h"
#include "battle/flow/RoundStateInit.h"
#include "battle/flow/RoundStateMachine.h"
#include "battle/flow/RoundStateMain.h"
#include "battle/flow/RoundStateQuit.h"
#include "battle/flow/RoundStateStart.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorMove.h"
#include "battle/presentation/ActorPartsBuilder.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/TransformPusher.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/CameraController.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/InterfaceCamera.h"
#include "battle/resources/BattleResources.h"
#include "battle/turn/BurstGaugeFactory.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/PerformanceManager.h"
#include "battle/turn/TurnActionFactory.h"
#include "battle/turn/TurnActorBuilder.h"
#include "battle/turn/TurnManager.h"
#include "engine/rendering/Camera.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Battle::Presentation {

namespace {

// Shared by the static setters and every composed root. The seed and the seconds are read once in
// Compose, so changing them leaves a running battle as it is.
struct SceneSettings {
  std::optional<int32_t> seed;
  float standInSeconds = 1.0f;
  std::optional<BattleSummary> last;
  engine::Event<const BattleSummary&> finished;
};

// A function-local static is built on first use, so callers running during static initialisation
// also get a constructed object.
SceneSettings& Settings() {
  static SceneSettings settings;
  return settings;
}

// Both parameters are taken by value, so the coroutine frame holds its own copies across the wait.
// The actor is tested after the wait because it may be gone by then; with zero or negative seconds
// the event is raised without waiting.
engine::Routine EndAfterBattleTime(engine::Ref<Actor> actor, float seconds) {
  if (seconds > 0) co_await WaitBattleTime(seconds);
  if (actor)
    if (ActorEvents* e = actor->events()) e->onFinishScript().Invoke(nullptr);
}

// Takes the raw number that BattleSceneRoot::Update casts from the stored result, so these cases
// must stay in step with that enum. Zero and unknown numbers both read "none".
const char* ResultName(int32_t result) {
  switch (result) {
    case 1: return "win";
    case 2: return "lose";
    case 3: return "escape";
    case 4: return "error";
    default: return "none";
  }
}

// The component set that every actor made from the template starts with. ActorStatesBuilder looks
// up the state machine added here; ActorActions is not in the set, and PassiveSkill below tests
// for exactly that component.
void BuildActorTemplate(engine::SceneObject& root) {
  root.AddComponent<ActorEvents>();
  root.AddComponent<ActorStatus>();
  root.AddComponent<ActorAnimation>();
  root.AddComponent<Actor>();
  root.AddComponent<ActorStateMachine>();
  root.AddComponent<ActorHitProcessor>();
  root.AddComponent<ActorHitDamage>();
  root.AddComponent<SpecialAction>();
  root.AddComponent<StatusAilmentAction>();
  root.AddComponent<ActorMove>();
  root.AddComponent<ActorSwing>();
  root.AddComponent<Pusher::TransformPusher>();
}

}  // namespace

std::string BattleSummary::Line() const {
  return "battle: rounds " + std::to_string(rounds) + ", turns " + std::to_string(turns) + ", result " +
         ResultName(result) + ", seed " + std::to_string(seed);
}

// ==============================================================================================
// actor states
// ==============================================================================================

ActorStatesBuilder::ActorStatesBuilder() {
  // The builder owns one behaviour per state and hands plain pointers to each actor's machine, so
  // it has to outlive the machines it filled.
  states_.emplace_back(ActorState::Init, std::make_unique<ActorStateInit>());
  states_.emplace_back(ActorState::Idle, std::make_unique<ActorStateIdle>());
  states_.emplace_back(ActorState::Action, std::make_unique<ActorStateAction>());
  states_.emplace_back(ActorState::Damage, std::make_unique<ActorStateDamage>());
  states_.emplace_back(ActorState::Escape, std::make_unique<ActorStateEscape>());
  states_.emplace_back(ActorState::StepWait, std::make_unique<ActorStateStepWait>());
  states_.emplace_back(ActorState::Down, std::make_unique<ActorStateDown>());
  states_.emplace_back(ActorState::Appear, std::make_unique<ActorStateAppear>());
  states_.emplace_back(ActorState::DeadWait, std::make_unique<ActorStateDeadWait>());
  states_.emplace_back(ActorState::Dead, std::make_unique<ActorStateDead>());
  states_.emplace_back(ActorState::Revive, std::make_unique<ActorStateRevive>());
}

// Every actor gets the same states whatever its info says; an actor without a machine is passed
// over silently.
void ActorStatesBuilder::BuildModel(Actor& actor, const ActorInfo&) {
  if (ActorStateMachine* machine = actor.GetComponent<ActorStateMachine>())
    for (auto& [state, behaviour] : states_) machine->AddState(state, behaviour.get(), true);
}

// ==============================================================================================
// stand-in actions
// ==============================================================================================

void StandInActorActions::Attack(Actor& actor) {
  // Without a scripted implementation, or without a script on this actor, the attack becomes a
  // plain hit at weight 1.0.
  if (scripted_ && HasAttackScript(actor)) return scripted_->Attack(actor);
  Strike(actor, 1.0f);
}

// The fallback hit weighs 1.2 against the 1.0 of a normal attack, and it is the same for every
// skill index; index and force matter only to the scripted path.
void StandInActorActions::ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstChargeSkill) {
  if (scripted_ && HasActiveSkillScript(actor, index, allBurstChargeSkill))
    return scripted_->ActiveSkill(actor, index, force, allBurstChargeSkill);
  Strike(actor, 1.2f);
}

// With no script there is no hit: the action just raises its finish event with no wait, so the
// turn is not held up by it.
void StandInActorActions::LinkSupport(Actor& actor, int32_t index, bool force) {
  if (scripted_ && HasLinkSupportScript(actor, index)) return scripted_->LinkSupport(actor, index, force);
  End(actor, 0.0f);
}

// Unlike the other actions, this tests only that the ActorActions component is present, not that a
// script exists for the given index.
void StandInActorActions::PassiveSkill(Actor& actor, int32_t index, bool noDirection) {
  if (scripted_ && actor.GetComponent<ActorActions>()) return scripted_->PassiveSkill(actor, index, noDirection);
  End(actor, 0.0f);
}

// Does in one call what a script would spread over time: pick a target, enter the Action state,
// apply the hit, then schedule the end.
void StandInActorActions::Strike(Actor& actor, float weight) {
  Actor* target = actor.Target();
  // A target that died since it was chosen is replaced. The replacement is checked again below, as
  // there may be nobody left to hit.
  if (!target || !target->IsAlive()) target = TargetUtility::ChoiceTarget(&actor, nullptr);
  if (ActorStateMachine* machine = actor.stateMachine()) machine->SetState(ActorState::Action);
  if (target && target->IsAlive()) {
    AttackInfo attack = BattleCalculator::Attack(actor, *target, weight);
    HitInfo hit;
    target->Hit(attack, hit);
  }
  // Reached with or without a target, so an action that hits nobody still raises its finish event.
  End(actor, seconds_);
}

// The routine is started on the actor itself and reports through that actor's own events.
void StandInActorActions::End(Actor& actor, float seconds) {
  actor.StartRoutine(EndAfterBattleTime(engine::Ref<Actor>(&actor), seconds));
}

// ==============================================================================================
// the scene's root
// ==============================================================================================

void BattleSceneRoot::Update() {
  // Nothing to poll until Compose has set the manager, and nothing more once the summary has gone
  // out.
  if (finished_ || !manager_) return;
  // The quit state releases the result from the store: the last one seen is kept.
  if (auto stored = SharedObject::Get<BattleResultData>()) result_ = std::move(stored);
  // Tested after the store is read, so a result still there on the quit frame is picked up too.
  if (manager_->CurrentBattleState() != BattleState::Quit) return;
  // Set before the event is raised, so a handler that asks finished() already gets true.
  finished_ = true;
  summary_.rounds = manager_->CurrentRound();
  // If no result was ever seen, the summary keeps its default 0.
  if (result_) summary_.result = static_cast<int32_t>(result_->result);
  SceneSettings& settings = Settings();
  // Stored before the event is raised, so lastSummary() called from a handler returns this battle
  // and not the one before.
  settings.last = summary_;
  settings.finished.Invoke(summary_);
}

// The slot holds a plain pointer to an object this root owns, so it must be emptied before that
// object goes. The comparison leaves the slot alone if other actions have been installed since.
void BattleSceneRoot::OnDestroy() {
  if (actions_ && app::ServiceSlot<IActorActions>::Get() == actions_.get()) app::ServiceSlot<IActorActions>::Clear();
}

// ==============================================================================================
// composition
// ==============================================================================================

void BattleScene::SetSeed(std::optional<int32_t> seed) { Settings().seed = seed; }

std::optional<int32_t> BattleScene::seed() { return Settings().seed; }

void BattleScene::SetStandInSeconds(float seconds) { Settings().standInSeconds = seconds; }

// The event belongs to the static settings, not to a scene: nothing here drops its handlers
// between battles, so a handler with a shorter life must remove itself.
engine::Event<const BattleSummary&>& BattleScene::onFinished() { return Settings().finished; }

std::optional<BattleSummary> BattleScene::lastSummary() { return Settings().last; }

// Has to run before the scene is loaded: the load callback calls Compose, which looks up the actor
// template registered here.
void BattleScene::RegisterScene() {
  engine::Templates::Register(ACTOR_TEMPLATE, &BuildActorTemplate);
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) { Compose(); });
}

// The order of the steps matters: later ones use objects and slots that earlier ones set up, and
// the battle object is activated only when its machines and parents are in place.
BattleSceneRoot* BattleScene::Compose() {
  SceneSettings& settings = Settings();
  auto* rootObject = engine::SceneObject::Create("BattleScene");
  auto* root = rootObject->AddComponent<BattleSceneRoot>();
  // Seeding comes before any battle object is created, so numbers drawn while they are set up also
  // follow the seed.
  if (settings.seed) engine::Random::InitState(*settings.seed);
  // A summary seed of 0 can mean either an explicit seed of 0 or no seed at all.
  root->summary_.seed = settings.seed.value_or(0);

  // The store first: the presentation and the states find the loader in its slot.
  engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
  engine::SceneObject::Create("EffectManager")->AddComponent<Effect::EffectManager>();

  auto* cameraRig = engine::SceneObject::Create("BattleCamera");
  auto* cameraObject = engine::SceneObject::Create("MainCamera");
  cameraObject->GetTransform()->SetParent(cameraRig->GetTransform(), false);
  cameraObject->AddComponent<engine::Camera>();
  cameraObject->AddComponent<CameraController>();
  // Added last, when the child camera and its controller already exist under the rig.
  cameraRig->AddComponent<BattleCamera>();

  auto* presentation = engine::SceneObject::Create("BattlePresentation")->AddComponent<BattlePresentation>();
  presentation->standInSeconds = settings.standInSeconds;
  root->presentation_ = presentation;
  // Over the presentation's own slot: actors without scripts still hit.
  root->actions_ = std::make_shared<StandInActorActions>(presentation, settings.standInSeconds);
  // The slot gets a plain pointer; root->actions_ keeps the object alive and OnDestroy takes it
  // out again.
  app::ServiceSlot<IActorActions>::Set(root->actions_.get(), root);

  // The HUD is optional: without its template the battle is composed all the same, and the
  // interface camera below is given a null canvas.
  if (engine::SceneObject* hud = engine::Templates::Get(HUD_TEMPLATE)) engine::Instantiate(hud);

  TurnActionFactory::Install();
  TurnActorBuilder::Install(std::make_shared<ActorPartsBuilder>(std::make_shared<ActorStatesBuilder>()));

  // If the template is not registered this becomes an empty reference, and both factories below
  // receive it as such.
  engine::SceneObject* original = engine::Templates::Get(ACTOR_TEMPLATE);
  engine::Ref<Actor> actorTemplate(original ? original->GetComponent<Actor>() : nullptr);
  auto* managers = engine::SceneObject::Create("BattleManagers");
  managers->AddComponent<BattleEvents>();
  managers->AddComponent<ActorManager>();
  managers->AddComponent<ActorFactory>()->actorTemplate = actorTemplate;
  managers->AddComponent<PerformanceManager>();
  managers->AddComponent<LinkSupportManager>();
  managers->AddComponent<DeviderFactory>()->actorTemplate = actorTemplate;
  root->gaugeSettings_ = engine::Resources::Load<Burst::BurstGaugeSettings>("DataAsset/BurstGaugeSettings");
  // When the asset is not found, default settings owned by the root take its place, so the gauge
  // factory has settings to point to for as long as the root lives.
  if (!root->gaugeSettings_) {
    root->ownGaugeSettings_ = std::make_unique<Burst::BurstGaugeSettings>();
    root->gaugeSettings_ = engine::Ref<Burst::BurstGaugeSettings>(root->ownGaugeSettings_.get());
  }
  managers->AddComponent<Burst::BurstGaugeFactory>()->settings = root->gaugeSettings_;
  auto* turns = managers->AddComponent<TurnManager>();
  engine::SceneObject::Create("BattleCommandManager")->AddComponent<BattleCommandManager>();
  auto* actors = engine::SceneObject::Create("Actors")->GetTransform();
  auto* maps = engine::SceneObject::Create("Map")->GetTransform();

  auto* scene = engine::SceneObject::Create("Battle");
  // Kept inactive while it is put together, so the manager goes live only after its machines,
  // parents and auto mode are set.
  scene->SetActive(false);
  auto* machine = scene->AddComponent<BattleStateMachine>();
  // Both machines are left disabled here and handed to the manager; activating the object below
  // does not change their enabled flag.
  machine->SetEnabled(false);
  auto* round = scene->AddComponent<RoundStateMachine>();
  // The push order must match the numeric order of RoundState, because the loop below casts the
  // index to the state: index 2, for instance, pairs RoundStateMain with the state whose value is
  // 2.
  root->roundStates_.push_back(std::make_unique<RoundStateInit>());
  root->roundStates_.push_back(std::make_unique<RoundStateStart>());
  root->roundStates_.push_back(std::make_unique<RoundStateMain>());
  root->roundStates_.push_back(std::make_unique<RoundStateEnd>());
  root->roundStates_.push_back(std::make_unique<RoundStateQuit>());
  for (size_t i = 0; i < root->roundStates_.size(); ++i)
    round->stateBehaviours.push_back({static_cast<RoundState>(i), root->roundStates_[i].get()});
  round->SetEnabled(false);
  auto* manager = scene->AddComponent<BattleManager>();
  manager->battleStateMachine = machine;
  manager->roundStateMachine = round;
  manager->actorParent = actors;
  manager->mapParent = maps;
  // Auto play until the interface's turn buttons drive the turns.
  manager->SetAutoMode(AutoMode::Full);
  // A tutorial battle is played by hand: its events unlock the auto button when it is time.
  if (IBattleManager::battleMode() == BattleMode::Tutorial) manager->SetAutoMode(AutoMode::None);
  scene->SetActive(true);
  // From here on the root's Update polls this battle.
  root->manager_ = manager;
  // The battle camera and the interface's: the enemy marker and the banners are placed from a
  // world point seen by the one onto the other.
  manager->main3DCamera = cameraObject->GetComponent<engine::Camera>();
  Hud::BattleUIManager* hudRoot = Hud::BattleUIManager::Instance();
  manager->main2DCamera =
      InterfaceCamera::Create(hudRoot ? hudRoot->GetSceneObject()->GetComponent<engine::Canvas>() : nullptr);

  // Instant turns are left out of the count: four starts of which one is instant add 3. The
  // captured reference is checked because the turn manager lives on another object and may raise
  // the event after the root is gone.
  turns->onStartTurn().Add([self = engine::Ref<BattleSceneRoot>(root)](int32_t, bool instant) {
    if (self && !instant) ++self->summary_.turns;
  });
  return root;
}

}  // namespace Battle::Presentation

namespace {
// A namespace-scope constant, so the root's type is registered during static initialisation
// without an explicit call.
const engine::TypeRegistration<Battle::Presentation::BattleSceneRoot> rootType;
}  // namespace
