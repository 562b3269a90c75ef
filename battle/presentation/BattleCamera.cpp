/*
 * Runs the battle's camera by choosing an actor to follow each frame and handing the lens between
 * the follow controller and the cut-scene director. Update publishes the choice in cameraTarget,
 * which StartAsync waits for before it sets the opening pose. PlayCutScene switches the controller
 * off, and Update switches it back on later. The rig also counts the living characters, and places
 * them when a cut scene starts if PrepareToFitCharacters was called before.
 */
#include "battle/presentation/BattleCamera.h"

#include <limits>
#include <vector>

#include "app/ServiceSlot.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/MapInfo.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "battle/flow/RoundInfo.h"
#include "battle/presentation/CameraSequencer.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(BattleCamera);

void BattleCamera::Awake() {
  Create(false, GetSceneObject());
  // References already set are kept; only missing ones are searched for below the rig.
  if (!mainCamera) mainCamera = GetSceneObject()->GetComponentInChildren<CameraController>(true);
  if (!_animator) _animator = GetSceneObject()->GetComponentInChildren<sequencer::Director>(true);
  // The scene changer's frame capture finds the battle camera by this tag.
  auto cameras = GetSceneObject()->GetComponentsInChildren<engine::Camera>(true);
  if (!cameras.empty()) cameras.front()->GetSceneObject()->SetTag("MainCamera");
  app::ServiceSlot<sequencer::IBattleCamera>::Set(this, this);
  app::ServiceSlot<sequencer::IPartyCutScenes>::Set(this, this);
}

engine::Routine BattleCamera::StartAsync() {
  while (!ActorManager::Instance() || !cameraTarget) co_await engine::WaitForNextFrame{};
  // Has to come before the start position is worked out, as that reads the controller's position
  // offset, which this state may set.
  SetCurrentState(defaultState);
  IBattleManager* battle = IBattleManager::Current();
  const MapInfo* map = battle ? battle->MapInfo() : nullptr;
  const MapRecipe* recipe = map && map->assets ? map->assets->recipe.Get() : nullptr;
  Actor* target = cameraTarget.Get();
  if (mainCamera) mainCamera->SetPositionTarget(target->GetTransform());
  // Without a map the rig keeps its scene pose.
  if (recipe) {
    const engine::Vector3 offset = mainCamera ? mainCamera->positionOffset() : engine::Vector3::zero;
    // The offset is turned by the map's camera angle before it is added: with a zero angle,
    // position (0, 2, 0) and offset (0, 3, -8) start the rig at (0, 5, -8).
    const engine::Vector3 start = recipe->cameraPosition + engine::Quaternion::Euler(recipe->cameraAngle) * offset;
    Initialize(start, target->GetTransform()->Rotation(), recipe->cameraFOV);
  }
  if (mainCamera) mainCamera->Refresh();
  // Never a zero step, so a cut scene still advances while the battle clock stands.
  if (_animator)
    _animator->SetTimer([] { return BattleTime::deltaTime() + std::numeric_limits<float>::denorm_min(); });
}

engine::Transform* BattleCamera::CameraTransform() {
  engine::Camera* lens = GetSceneObject()->GetComponentInChildren<engine::Camera>(true);
  return lens ? lens->GetTransform() : GetTransform();
}

int BattleCamera::LivingCharacterCount() const {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return 0;
  int living = 0;
  // FitCharacters picks the living by the same test, so the count matches the number it places. A
  // character without a status is not counted.
  for (Actor* character : manager->Characters())
    if (character->status() && character->status()->hp() > 0) ++living;
  return living;
}

sequencer::CutScene* BattleCamera::PersonCutScene(int count) const {
  BattleAssets* assets = BattleResources::GetBattleAssets();
  Battle::Presentation::PerformanceSettings* settings = assets ? assets->performanceSettings.Get() : nullptr;
  return settings ? settings->PersonCutScene(count) : nullptr;
}

BattleCamera* BattleCamera::MakeRig(engine::Transform* parent) {
  auto* root = engine::SceneObject::Create("BattleCamera");
  if (parent) root->GetTransform()->SetParent(parent, false);
  auto* shaken = engine::SceneObject::Create("CameraParent");
  shaken->GetTransform()->SetParent(root->GetTransform(), false);
  shaken->AddComponent<engine::Camera>();
  root->AddComponent<CameraController>();
  root->AddComponent<CameraSequencer>();
  root->AddComponent<sequencer::Director>();
  // Added after the lens, controller and director, because Awake looks all three up below the
  // root.
  auto* rig = root->AddComponent<BattleCamera>();
  rig->_cameraParent = shaken->GetTransform();
  return rig;
}

engine::Transform* BattleCamera::cameraParent() {
  BattleCamera* rig = Instance();
  return rig ? rig->_cameraParent.Get() : nullptr;
}

void BattleCamera::SetCurrentState(CameraControlState state) {
  CameraControlData data;
  if (CameraSettings::TryGetControlData(state, data) && mainCamera) {
    mainCamera->SetPositionOffset(data.positionOffset);
    mainCamera->SetLookAtOffset(data.lookAtOffset);
    mainCamera->SetFieldOfView(data.fieldOfView);
    mainCamera->SetConstraints(data.constraints);
  }
  // Stored even when the settings have no data for the state; the controller then keeps its former
  // offsets, field of view and constraints.
  _currentState = state;
}

void BattleCamera::PlayCutScene(sequencer::CutScene* cutScene, Actor* actor) {
  if (mainCamera) {
    // The controller is switched off before the director plays, so the two do not both drive the
    // camera.
    mainCamera->SetKeepCamera(false);
    mainCamera->SetEnabled(false);
  }
  cutSceneTarget = actor;
  if (_animator) _animator->Play(cutScene, 0.0f);
  // Raised after Play has been called, and also without a director, so a pending fit still runs.
  _onPlayCutScene.Invoke();
}

void BattleCamera::Stop() {
  // The controller is not enabled here; Update does that once the director no longer plays and no
  // turn is processing.
  if (_animator) _animator->Stop();
}

void BattleCamera::Initialize(const engine::Vector3& position, const engine::Quaternion& rotation, float fieldOfView) {
  GetTransform()->SetLocalPosition(position);
  GetTransform()->SetLocalRotation(rotation);
  // Every camera below the rig gets the field of view, including inactive ones.
  for (engine::Camera* camera : GetSceneObject()->GetComponentsInChildren<engine::Camera>(true))
    camera->SetFieldOfView(fieldOfView);
}

void BattleCamera::PrepareToFitCharacters() {
  fitToken_ = _onPlayCutScene.Add([this] {
    FitCharacters();
    _onPlayCutScene.Remove(fitToken_);
    fitToken_ = 0;
  });
}

void BattleCamera::FitCharacters() {
  ActorManager* manager = ActorManager::Instance();
  IBattleManager* battle = IBattleManager::Current();
  if (!manager || !battle) return;
  std::vector<Actor*> living;
  for (Actor* character : manager->Characters())
    if (character->status() && character->status()->hp() > 0) living.push_back(character);
  IBattlePositionFactory* factory = battle->battlePositionFactory();
  Battle::RoundInfo* round = battle->RoundInfo();
  if (living.empty() || !factory || !round) return;
  // Places are asked for the living only, so the survivors close ranks: with the second of four
  // characters down, three places are made and the third character takes the second one.
  const std::vector<engine::Vector3> positions = factory->MakeCharacter(round->enemies)
                                                      .GetPositionList(static_cast<int32_t>(living.size()), true, false);
  for (size_t i = 0; i < living.size() && i < positions.size(); ++i) {
    // The actor's stored first position moves along with its transform, so both name the same
    // place.
    living[i]->firstPosition = positions[i];
    living[i]->GetTransform()->SetLocalPosition(positions[i]);
  }
}

// The enabled controller is asked first, then the enabled director; with neither, the result is a
// point straight ahead of the rig. lookAtTarget() keeps the same order but ends in null.
engine::Vector3 BattleCamera::lookAt() const {
  if (mainCamera && mainCamera->Enabled()) {
    engine::Transform* target = mainCamera->lookAtTarget();
    // Without a target the offset counts from the world origin.
    return (target ? target->Position() : engine::Vector3::zero) + mainCamera->lookAtOffset();
  }
  if (_animator && _animator->Enabled()) return _animator->LookAt();
  return GetTransform()->Position() + GetTransform()->Forward();
}

engine::Transform* BattleCamera::lookAtTarget() const {
  if (mainCamera && mainCamera->Enabled()) return mainCamera->lookAtTarget();
  if (_animator && _animator->Enabled()) return _animator->LookAtTarget();
  return nullptr;
}

void BattleCamera::Update() {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  // The main attacker comes before the player; with neither, the previous target stays.
  Actor* chosen = manager->MainAttacker();
  if (!chosen) chosen = manager->Player();
  if (!chosen) return;
  // A retired actor gives way to the first character still standing before the targets are
  // assigned, so they change once instead of twice a frame.
  if (chosen->IsRetire())
    for (Actor* character : manager->Characters())
      if (!character->IsRetire()) {
        // If every character has retired, the loop finds nobody and the retired actor remains the
        // target.
        chosen = character;
        break;
      }
  // Set before the controller is checked, because StartAsync waits for it whether or not there is
  // a controller.
  cameraTarget = chosen;
  if (!mainCamera) return;
  mainCamera->SetPositionTarget(chosen->GetTransform());
  mainCamera->SetLookAtTarget(chosen->GetTransform());
  TurnManager* turns = TurnManager::Instance();
  // Both tests are needed: a cut scene that ends in mid-turn leaves the controller off until the
  // turn is done. A missing director or turn manager counts as idle.
  if (!mainCamera->Enabled() && !(_animator && _animator->IsPlaying()) && !(turns && turns->isProcessing()))
    mainCamera->SetEnabled(true);
}

}  // namespace Battle::Presentation
