#include "battle/presentation/TransformPusher.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/actors/ActorEvents.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Battle::Pusher {

ENGINE_REGISTER_TYPE(TransformPusher);

namespace {

// Into 0..360, as the transform reads angles back.
float WrapDegrees(float degrees) {
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  double wrapped = std::fmod(static_cast<double>(degrees), 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  const float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// What the transform reads back from the rotation of these angles, give or take float rounding:
// the pitch folded into -90..90 (the yaw and roll turned half round with it) and all in 0..360.
// None right at the poles, where the reading puts yaw and roll together, or for angles that are
// not numbers.
std::optional<engine::Vector3> ReadBack(const engine::Vector3& e) {
  float x = WrapDegrees(e.x), y = e.y, z = e.z;
  constexpr float kPole = 0.01f;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || std::fabs(x - 90.0f) < kPole ||
      std::fabs(x - 270.0f) < kPole)
    return std::nullopt;
  if (x > 90.0f && x < 270.0f) {
    x = 180.0f - x;
    y += 180.0f;
    z += 180.0f;
  }
  return engine::Vector3{WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

}  // namespace

void TransformPusher::Activate(const engine::RecordList<TransformPushTrack>& pushs,
                               const platform::reactive::ReactiveProperty<float>& timeProperty) {
  if (pushs.empty()) return;
  // A script started while the last one still runs takes over.
  timeSubscription_.Dispose();
  time_ = 0;
  positionTracks_.clear();
  rotationTracks_.clear();
  for (const TransformPushTrack& track : pushs)
    (track._kind == TransformVectorKind::Rotation ? rotationTracks_ : positionTracks_).push_back(&track);
  std::stable_sort(positionTracks_.begin(), positionTracks_.end(), comparer_);
  std::stable_sort(rotationTracks_.begin(), rotationTracks_.end(), comparer_);
  positionMemos_.assign(positionTracks_.size(), {});
  rotationMemos_.assign(rotationTracks_.size(), {});

  engine::Ref<TransformPusher> self(this);
  timeSubscription_ = timeProperty.Subscribe([self](float value) {
    if (self) self->PushTransform(value);
  });
  timeSubscription_.AddTo(this);
  if (ActorEvents* e = events()) {
    e->onFinishScript().Remove(this, &TransformPusher::RemoveCallbacks);
    e->onCancelScript().Remove(this, &TransformPusher::RemoveCallbacks);
    e->onFinishScript().Add(this, &TransformPusher::RemoveCallbacks);
    e->onCancelScript().Add(this, &TransformPusher::RemoveCallbacks);
  }
  baseRotation_ = cachedTransform()->LocalRotation();
  eulerKept_ = false;
}

void TransformPusher::RemoveCallbacks(ActionHeader*) {
  if (ActorEvents* e = events()) {
    e->onFinishScript().Remove(this, &TransformPusher::RemoveCallbacks);
    e->onCancelScript().Remove(this, &TransformPusher::RemoveCallbacks);
  }
  timeSubscription_.Dispose();
}

void TransformPusher::PushTransform(float nowTime) {
  if (nowTime == time_) return;
  engine::Transform* t = cachedTransform();
  if (!positionTracks_.empty()) {
    engine::Vector3 sum;
    for (size_t i = 0; i < positionTracks_.size(); ++i)
      sum += positionTracks_[i]->CalcPushPower(time_, nowTime, positionMemos_[i]);
    t->SetLocalPosition(t->LocalPosition() + baseRotation_ * sum);
  }
  if (!rotationTracks_.empty()) {
    engine::Vector3 sum;
    for (size_t i = 0; i < rotationTracks_.size(); ++i)
      sum += rotationTracks_[i]->CalcPushPower(time_, nowTime, rotationMemos_[i]);
    // Reading the angles back from the rotation costs more than the tracks: the ones written
    // last serve while the rotation is still the one they made.
    const engine::Quaternion& now = t->LocalRotation();
    // Exactly the one written: the quaternions' equality is approximate.
    const bool kept = eulerKept_ && now.x == rotationWritten_.x && now.y == rotationWritten_.y &&
                      now.z == rotationWritten_.z && now.w == rotationWritten_.w;
    const engine::Vector3 angles = (kept ? eulerWritten_ : t->LocalEulerAngles()) + sum;
    rotationWritten_ = engine::Quaternion::Euler(angles.x, angles.y, angles.z);
    t->SetLocalRotation(rotationWritten_);
    const std::optional<engine::Vector3> readBack = ReadBack(angles);
    eulerKept_ = readBack.has_value();
    if (readBack) eulerWritten_ = *readBack;
  }
  time_ = nowTime;
}

void TransformPusher::OnDestroy() {
  RemoveCallbacks(nullptr);
  ActorBehaviour::OnDestroy();
}

}  // namespace Battle::Pusher
