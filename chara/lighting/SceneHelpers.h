#pragma once
// Small components of character scenes, the loading icon and the developer viewers.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace Corvel {

// Keeps the object's x scale at the screen's aspect ratio.
class FitPlaneToScreen : public engine::Behaviour {
 public:
  static void DescribeFields(auto&) {}

 protected:
  void Update() override;
};

// Spins the object while switched on: about its own axis, or about a world axis through a pivot.
class Rotator : public engine::Behaviour {
 public:
  // The engine's space choice, with its values.
  enum class Space { World = 0, Self = 1 };

  bool isRotating = false;
  Space space = Space::World;
  engine::Ref<engine::Transform> pivot;
  engine::Vector3 origin = engine::Vector3::zero;
  engine::Vector3 axis{0, 1, 0};
  float speed = 20.0F;  // degrees per second

  static void DescribeFields(auto& f) {
    f.Field("isRotating", &Rotator::isRotating);
    f.Field("space", &Rotator::space);
    f.Field("pivot", &Rotator::pivot);
    f.Field("origin", &Rotator::origin);
    f.Field("axis", &Rotator::axis);
    f.Field("speed", &Rotator::speed);
  }

 protected:
  void Update() override;
};

// A child camera that mirrors its parent camera's projection.
class MatchCameraToParent : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> parentCamera;
  engine::Ref<engine::Camera> cameraComponent;

  static void DescribeFields(auto& f) {
    f.Field("parentCamera", &MatchCameraToParent::parentCamera);
    f.Field("cameraComponent", &MatchCameraToParent::cameraComponent);
  }

 protected:
  void Start() override;
  void Update() override;
};

// Follows an animated camera node, looking at its target node when there is one.
class MotionCamera : public engine::Behaviour {
 public:
  bool isFollowing = false;
  engine::Ref<engine::Transform> cameraObject;
  engine::Ref<engine::Transform> cameraTarget;

  // Finds both nodes under root by name, namespace prefix and case ignored; no root clears them.
  void SetFollowObject(const engine::SceneObject* root, std::string_view cameraName, std::string_view targetName);

  static void DescribeFields(auto& f) {
    f.Field("isFollowing", &MotionCamera::isFollowing);
    f.Field("cameraObject", &MotionCamera::cameraObject);
    f.Field("cameraTarget", &MotionCamera::cameraTarget);
  }

 protected:
  void Update() override;
};

}  // namespace Corvel
