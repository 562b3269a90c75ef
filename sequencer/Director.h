#pragma once
// Plays one cut scene on the camera object: in the late frame, before the camera sequencer
// moves the camera, it samples the cut scene at its time, sends the events to the transform
// and camera sequencers on its object, advances by its timer, and stops or loops at the end.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "sequencer/CameraSequencer.h"
#include "sequencer/CutScene.h"
#include "sequencer/CutSceneEvents.h"

namespace sequencer {

class Director : public engine::Behaviour {
 public:
  // Steps before the camera sequencer, which then moves to the targets of this frame.
  static constexpr int8_t kLateUpdatePriority = -1;

  engine::Ref<CutScene> cutScene;  // being played or last played

  // The set cut scene (after its special replacement) from 0; false when none is set or
  // one is playing.
  bool Play();
  // Resets the previous cut scene and the sequencer, then starts cutScene (after its special
  // replacement) at time; false when that leaves none.
  bool Play(CutScene* cutScene, float time);
  // False when nothing plays; the time and the cut scene stay.
  bool Stop();
  void Reset();

  bool IsPlaying() const { return isPlaying_; }
  // Enables or disables the sequencer along with a change.
  void SetIsPlaying(bool playing);
  float time() const { return time_; }
  const Timer& timer() const { return timer_; }
  // Also the sequencer's; set it once the director has started.
  void SetTimer(Timer timer);

  engine::Vector3 LookAt() const;
  engine::Transform* LookAtTarget() const;
  CameraSequencer* sequencer() const { return sequencer_.Get(); }

  // Sends one (type, argument) pair to the sequencers of its kind on the object; pairs of
  // another kind are skipped.
  void ExecuteEvent(const CutSceneEvent& event);

  static void DescribeFields(auto& f) { f.Field("cutScene", &Director::cutScene); }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // The camera sequencer on the object, found at start or at the first need before it.
  CameraSequencer* FindSequencer();

  bool isPlaying_ = false;
  float time_ = 0;
  Timer timer_ = DefaultTimer();
  engine::Ref<CameraSequencer> sequencer_;
  CutSceneEvents events_;  // reused frame after frame
};

}  // namespace sequencer
