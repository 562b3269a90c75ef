#include "battle/presentation/TransformPusher.h"

#include <algorithm>

#include "battle/actors/ActorEvents.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Battle::Pusher {

ENGINE_REGISTER_TYPE(TransformPusher);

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
    for (const TransformPushTrack* track : positionTracks_) sum += track->CalcPushPower(time_, nowTime);
    t->SetLocalPosition(t->LocalPosition() + baseRotation_ * sum);
  }
  if (!rotationTracks_.empty()) {
    engine::Vector3 sum;
    for (const TransformPushTrack* track : rotationTracks_) sum += track->CalcPushPower(time_, nowTime);
    t->SetLocalEulerAngles(t->LocalEulerAngles() + sum);
  }
  time_ = nowTime;
}

void TransformPusher::OnDestroy() {
  RemoveCallbacks(nullptr);
  ActorBehaviour::OnDestroy();
}

}  // namespace Battle::Pusher
