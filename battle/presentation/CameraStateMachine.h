#pragma once
// The camera rig's own states: Init places the camera from the battle map once the map is known,
// Behind then keeps the rig at a fixed spot behind the player actor. Event and Skill are kept for
// scene data and do nothing.
#include <cstdint>

#include "battle/flow/ConfiguredStateMachine.h"
#include "battle/flow/StateBehaviour.h"
#include "battle/flow/StateTransition.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace Battle {
class Actor;
class MapRecipe;
}  // namespace Battle

namespace Battle::Presentation {

enum class CameraState : int32_t { Init = 0, Behind = 1, Event = 2, Skill = 3 };

// Looks up the machine object's actor, camera and transform once, at first use.
class CameraStateBehaviour : public StateBehaviour<CameraState> {
 public:
  Actor* actor();
  engine::Camera* camera();
  engine::Transform* cameraParent();

 private:
  engine::Ref<Actor> _actor;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> _cameraParent;
  bool actorLooked_ = false;
};

class CameraStateTransition : public StateTransition<CameraState> {};
class CameraStateTransitionAll : public StateTransitionAll<CameraState> {};
class CameraStateTransitoinDirection : public StateTransitionDirection<CameraState> {
 public:
  using StateTransitionDirection<CameraState>::StateTransitionDirection;
};

class CameraStateMachine : public ConfiguredStateMachine<CameraState, CameraStateBehaviour> {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraStateMachine";
  using CameraStateBehaviourPair = Pair;

  CameraStateMachine() { defaultState = CameraState::Init; }
};

// Waits for the battle's map, then takes the map's camera pose and moves on to Behind.
class CameraStateInit : public CameraStateBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraStateInit";

  void OnStateUpdate() override;
  void CameraInitialize(const MapRecipe& map);

  static void DescribeFields(auto&) {}
};

class CameraStateBehind : public CameraStateBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraStateBehind";
  static constexpr float FRONT_LOOK_DISTANCE = 10.0f;
  static constexpr float SPOT_CAMERA_X_DISTANCE = 2.0f;
  static constexpr float SPOT_CAMERA_MOVE_OFFSET_X_PERSEC = 5.0f;
  static inline float SPOT_X_ROTATION = 355.84f;
  static inline engine::Vector3 SPOT_CAMERA_OFFSET_POS{1.0766f, 0.1f, -0.24016f};

  engine::Vector3 CAMERA_DEFAULT_POSITION;
  engine::Vector3 CAMERA_DEFAULT_ANGLE;

  int32_t spotActorIndex() const { return spotActorIndex_; }
  void SetSpotActorIndex(int32_t index) { spotActorIndex_ = index; }
  // Shifts the side value aimed at, for the actor placed last only.
  void MoveSpotCameraOffsetX(Actor* actor, float offsetX);
  // The player actor, else the main attacker.
  Actor* SpotActor() const;

  float spotCameraX() const { return _spotCameraX; }
  float spotCameraXGoal() const { return _spotCameraXGoal; }
  // The side point of the last step; nothing places the rig by it yet.
  const engine::Vector3& spotSidePoint() const { return sidePoint_; }

  void OnStateEnter() override;
  void OnStateUpdate() override;

  static void DescribeFields(auto& f) {
    f.Field("CAMERA_DEFAULT_POSITION", &CameraStateBehind::CAMERA_DEFAULT_POSITION);
    f.Field("CAMERA_DEFAULT_ANGLE", &CameraStateBehind::CAMERA_DEFAULT_ANGLE);
  }

 private:
  engine::Ref<Actor> _lastSpotActor;
  float _spotCameraX = 1.0f;
  float _spotCameraXGoal = 1.0f;
  int32_t spotActorIndex_ = 0;
  engine::Vector3 sidePoint_;
};

class CameraStateEvent : public CameraStateBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraStateEvent";
  static void DescribeFields(auto&) {}
};

class CameraStateSkill : public CameraStateBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.CameraStateSkill";
  static void DescribeFields(auto&) {}
};

}  // namespace Battle::Presentation
