#pragma once
// The battle scene's camera rig. Exactly one of two drives the camera: the follow controller,
// or the cut-scene director. Playing a cut scene disables the controller; the rig enables it
// again once nothing plays and no turn is processing.
#include "battle/presentation/CameraController.h"
#include "battle/presentation/CameraSettings.h"
#include "engine/Event.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "sequencer/CutScene.h"
#include "sequencer/Director.h"
#include "sequencer/IBattleCamera.h"
#include "sequencer/IPartyCutScenes.h"

namespace Battle {
class Actor;
}

namespace Battle::Presentation {

// Installs itself as the cut-scene tracks' battle camera and as the party fitting of the cut scenes
// that frame the living characters.
class BattleCamera : public foundation::SingletonBehaviour<BattleCamera>,
                     public sequencer::IBattleCamera,
                     public sequencer::IPartyCutScenes {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.BattleCamera";

  engine::Ref<CameraController> mainCamera;
  CameraControlState defaultState = CameraControlState::Idle;
  engine::Ref<sequencer::Director> _animator;
  engine::Ref<engine::Transform> _cameraParent;
  engine::Ref<Actor> cutSceneTarget;
  engine::Ref<Actor> cameraTarget;

  // The rig as the battle scene carries it, under `parent` (none: the scene root): the root with
  // the follow controller, the battle sequencer, the director and this; below it the camera
  // parent (the shakes' target) holding the lens.
  static BattleCamera* MakeRig(engine::Transform* parent = nullptr);

  static BattleCamera* main() { return Instance(); }
  CameraController* controller() const { return mainCamera.Get(); }
  static engine::Transform* cameraParent();
  sequencer::Director* animator() const { return _animator.Get(); }
  CameraControlState currentState() const { return _currentState; }
  // Copies the state's control data into the controller when the settings have it.
  void SetCurrentState(CameraControlState state);
  engine::Event<>& onPlayCutScene() { return _onPlayCutScene; }

  void PlayCutScene(sequencer::CutScene* cutScene, Actor* actor);
  void Stop();
  void Initialize(const engine::Vector3& position, const engine::Quaternion& rotation, float fieldOfView);
  // The characters are fitted at the next cut-scene start, once.
  void PrepareToFitCharacters();
  void FitCharacters() override;

  engine::Vector3 lookAt() const;
  engine::Transform* lookAtTarget() const;

  // sequencer::IBattleCamera
  engine::Transform* CameraTransform() override;
  engine::Transform* LookAtTarget() override { return lookAtTarget(); }
  sequencer::Director* CutSceneDirector() override { return animator(); }
  // sequencer::IPartyCutScenes: the characters with hit points left, and the battle's cut scene
  // for that many.
  int LivingCharacterCount() const override;
  sequencer::CutScene* PersonCutScene(int count) const override;

  // Once a target is chosen: the default state, the map's camera pose, the cameras collected and
  // the director on the battle clock.
  engine::Routine StartAsync() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  CameraControlState _currentState = CameraControlState::Idle;
  engine::Event<> _onPlayCutScene;
  engine::Event<>::Token fitToken_ = 0;
};

}  // namespace Battle::Presentation
