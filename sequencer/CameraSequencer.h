#pragma once
// The camera's sequencer: keeps the targets a cut scene gives (a position and a look-at point,
// absolute or relative to objects found by key, a field of view, a roll, speed limits and
// constraints) and in each late frame moves its adaptive values towards them and places the
// camera. Enabled only while the director plays a cut scene.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RecordList.h"
#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "sequencer/AdaptiveValue.h"
#include "sequencer/CutSceneEvents.h"
#include "sequencer/TransformSequencer.h"

namespace sequencer {

class CutScene;

// The time step of a frame in seconds.
using Timer = std::function<float()>;
// The engine's scaled frame time; one function object shared by every default.
const Timer& DefaultTimer();

// An adaptive value stored with its component.
template <class T>
struct StoredAdaptiveValue : AdaptiveValue<T>, engine::RecordField<StoredAdaptiveValue<T>> {};

class CameraSequencer : public TransformSequencer {
 public:
  bool lookAt = false;
  StoredAdaptiveValue<float> fieldOfView;
  StoredAdaptiveValue<engine::Vector3> position;
  StoredAdaptiveValue<engine::Vector3> lookAtPosition;
  engine::Ref<engine::SceneObject> positionTarget;
  engine::Ref<engine::SceneObject> lookAtTarget;
  BodyConstraints constraints = BodyConstraints::None;

  void SetPosition(const engine::Vector3& p) override;
  void SetRotation(const engine::Vector3& euler) override;
  void Reset() override;
  virtual void SetFieldOfView(float f);
  virtual void SetLookAt(const engine::Vector3& p);
  virtual void SetPositionTarget(const std::string& key);
  virtual void SetLookAtTarget(const std::string& key);
  virtual void SetMoveSpeed(float speed);
  virtual void SetRotateSpeed(float speed);
  virtual void SetZoomSpeed(float speed);
  virtual void SetConstraints(BodyConstraints c);
  // The object for a key, through the cache: a cached object still present and active is
  // kept; otherwise it is looked up again and the result (none included) cached.
  virtual engine::SceneObject* FindSceneObject(const std::string& key);

  // Scales the field-of-view target by the cut scene's factor for the screen's aspect.
  void CheckFieldOfViewType(const CutScene* cutScene);

  engine::Vector3 LookAt() const { return lookAtPosition.Current(); }
  engine::Transform* LookAtTarget() const;
  const Timer& timer() const { return timer_; }
  void SetTimer(Timer timer) { timer_ = std::move(timer); }

  const engine::Vector3& positionOffset() const { return positionOffset_; }
  const engine::Vector3& lookAtOffset() const { return lookAtOffset_; }
  const engine::Quaternion& rotation() const { return rotation_; }
  const std::vector<engine::Ref<engine::Camera>>& cameras() const { return cameras_; }

  static void DescribeFields(auto& f) {
    f.Field("lookAt", &CameraSequencer::lookAt);
    f.Field("fieldOfView", &CameraSequencer::fieldOfView);
    f.Field("position", &CameraSequencer::position);
    f.Field("lookAtPosition", &CameraSequencer::lookAtPosition);
    f.Field("positionTarget", &CameraSequencer::positionTarget);
    f.Field("lookAtTarget", &CameraSequencer::lookAtTarget);
    f.Field("constraints", &CameraSequencer::constraints);
  }

 protected:
  void Start() override;
  void LateUpdate() override;

  engine::Vector3 ApplyPositionConstraints(const engine::Vector3& wanted) const;
  engine::Quaternion ApplyRotationConstraints(const engine::Quaternion& from, const engine::Quaternion& to) const;

 private:
  engine::Vector3 positionOffset_;
  engine::Vector3 lookAtOffset_;
  engine::Quaternion rotation_ = engine::Quaternion::identity;
  std::map<std::string, engine::Ref<engine::SceneObject>> cachedSceneObjects_;
  std::vector<engine::Ref<engine::Camera>> cameras_;
  Timer timer_ = DefaultTimer();
};

}  // namespace sequencer
