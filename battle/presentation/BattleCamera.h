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

namespace Battle {
class Actor;
}

namespace Battle::Presentation {

class BattleCamera : public foundation::SingletonBehaviour<BattleCamera> {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.BattleCamera";

  engine::Ref<CameraController> mainCamera;
  CameraControlState defaultState = CameraControlState::Idle;
  engine::Ref<sequencer::Director> _animator;
  engine::Ref<engine::Transform> _cameraParent;
  engine::Ref<Actor> cutSceneTarget;
  engine::Ref<Actor> cameraTarget;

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
  void FitCharacters();

  engine::Vector3 lookAt() const;
  engine::Transform* lookAtTarget() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  CameraControlState _currentState = CameraControlState::Idle;
  engine::Event<> _onPlayCutScene;
  engine::Event<>::Token fitToken_ = 0;
};

}  // namespace Battle::Presentation
