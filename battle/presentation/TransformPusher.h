#pragma once
// Plays an action script's push tracks on its actor: each time the script time moves, every
// track adds the share of its offset that falls into the step. Position pushes are turned into
// the orientation the actor had when the script started; rotation pushes add to the Euler angles.
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/presentation/ActionEvents.h"
#include "engine/RecordList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subscription.h"

namespace Battle {
class ActionHeader;
}

namespace Battle::Pusher {

// Orders tracks by start time, ascending.
struct TransformPushComparer {
  bool operator()(const TransformPushTrack* a, const TransformPushTrack* b) const {
    return a->_startTime < b->_startTime;
  }
};

class TransformPusher : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Pusher.TransformPusher";

  // Nothing happens without tracks. The tracks must outlive the activation (they belong to the
  // script asset, which the playing script holds).
  void Activate(const engine::RecordList<TransformPushTrack>& pushs,
                const platform::reactive::ReactiveProperty<float>& timeProperty);
  void RemoveCallbacks(ActionHeader* header);
  void PushTransform(float nowTime);

  const engine::Quaternion& baseRotation() const { return baseRotation_; }
  void SetBaseRotation(const engine::Quaternion& value) { baseRotation_ = value; }
  bool IsActive() const { return !timeSubscription_.IsDisposed(); }

  static void DescribeFields(auto&) {}

 protected:
  void OnDestroy() override;

 private:
  engine::Quaternion baseRotation_ = engine::Quaternion::identity;
  TransformPushComparer comparer_;
  std::vector<const TransformPushTrack*> positionTracks_;
  std::vector<const TransformPushTrack*> rotationTracks_;
  std::vector<TransformPushTrack::CurveMemo> positionMemos_;
  std::vector<TransformPushTrack::CurveMemo> rotationMemos_;
  // The angles of the last rotation written, kept while reading them back from it would give
  // them again; stale once anything else turns the actor.
  engine::Vector3 eulerWritten_;
  engine::Quaternion rotationWritten_;
  bool eulerKept_ = false;
  float time_ = 0;
  platform::reactive::Subscription timeSubscription_;
};

}  // namespace Battle::Pusher
