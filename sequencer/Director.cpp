/*
 * Turns the samples of a cut scene into setter calls on the sequencers of the director's object.
 * While playing, a late frame takes the events at the current time, looks up each pair's type in
 * one of two tables and runs the action found; only then does the time advance, stop or loop. The
 * playing flag changes through SetIsPlaying alone, which keeps the camera sequencer's enabled
 * state in step with it.
 */
#include "sequencer/Director.h"

#include <functional>
#include <map>
#include <variant>

#include "engine/HandlerDispatch.h"
#include "engine/SceneObject.h"

namespace sequencer {

ENGINE_REGISTER_TYPE(Director);

namespace {

template <class S>
using Action = std::function<void(S&, const EventArgument&)>;

// A wrong argument kind throws; the dispatch logs it and goes on.
const std::map<TransformEventType, Action<TransformSequencer>>& TransformSequencerActions() {
  static const std::map<TransformEventType, Action<TransformSequencer>> table{
      {TransformEventType::Position,
       [](TransformSequencer& s, const EventArgument& a) { s.SetPosition(std::get<engine::Vector3>(a)); }},
      {TransformEventType::Rotation,
       [](TransformSequencer& s, const EventArgument& a) { s.SetRotation(std::get<engine::Vector3>(a)); }},
      {TransformEventType::Scale,
       [](TransformSequencer& s, const EventArgument& a) { s.SetScale(std::get<engine::Vector3>(a)); }},
  };
  return table;
}

// Each type accepts one argument kind, the one named in its std::get: a MoveSpeed pair must hold a
// float, a LookAt pair a Vector3.
const std::map<CameraEventType, Action<CameraSequencer>>& CameraSequencerActions() {
  static const std::map<CameraEventType, Action<CameraSequencer>> table{
      {CameraEventType::FieldOfView,
       [](CameraSequencer& s, const EventArgument& a) { s.SetFieldOfView(std::get<float>(a)); }},
      {CameraEventType::PositionTarget,
       [](CameraSequencer& s, const EventArgument& a) { s.SetPositionTarget(std::get<std::string>(a)); }},
      {CameraEventType::LookAt,
       [](CameraSequencer& s, const EventArgument& a) { s.SetLookAt(std::get<engine::Vector3>(a)); }},
      {CameraEventType::LookAtTarget,
       [](CameraSequencer& s, const EventArgument& a) { s.SetLookAtTarget(std::get<std::string>(a)); }},
      {CameraEventType::MoveSpeed, [](CameraSequencer& s, const EventArgument& a) { s.SetMoveSpeed(std::get<float>(a)); }},
      {CameraEventType::RotateSpeed,
       [](CameraSequencer& s, const EventArgument& a) { s.SetRotateSpeed(std::get<float>(a)); }},
      {CameraEventType::ZoomSpeed, [](CameraSequencer& s, const EventArgument& a) { s.SetZoomSpeed(std::get<float>(a)); }},
      {CameraEventType::Constraints,
       [](CameraSequencer& s, const EventArgument& a) { s.SetConstraints(std::get<BodyConstraints>(a)); }},
  };
  return table;
}

template <class S, class K>
void Execute(engine::SceneObject* object, const std::map<K, Action<S>>& table, K type, const EventArgument& argument) {
  auto it = table.find(type);
  if (it == table.end()) return;
  engine::ExecuteOnHandlers<S>(object, [&](S& sequencer) { it->second(sequencer, argument); });
}

// Built before the first director runs.
const bool tablesBuilt = (TransformSequencerActions(), CameraSequencerActions(), true);

}  // namespace

void Director::Start() {
  sequencer_ = GetSceneObject()->GetComponent<CameraSequencer>();
  // A cut scene started before this start keeps its sequencer.
  if (sequencer_ && !isPlaying_) sequencer_->SetEnabled(false);
}

CameraSequencer* Director::FindSequencer() {
  if (!sequencer_) sequencer_ = GetSceneObject()->GetComponent<CameraSequencer>();
  return sequencer_.Get();
}

// LateUpdate calls this in every playing frame, so the early return lets only a real change reach
// the sequencer.
void Director::SetIsPlaying(bool playing) {
  if (playing == isPlaying_) return;
  isPlaying_ = playing;
  if (CameraSequencer* s = FindSequencer()) s->SetEnabled(playing);
}

bool Director::Play() {
  if (!cutScene || isPlaying_) return false;
  // This may leave cutScene empty; the call below then gets null and returns false.
  cutScene = cutScene->findSpecialReplacement();
  return Play(cutScene.Get(), 0);
}

// Unlike the overload above, this one also switches cut scenes in mid-play. The reset comes first,
// so it has happened even when the result is false; cutScene, time_ and the playing flag are then
// unchanged.
bool Director::Play(CutScene* scene, float at) {
  if (CutScene* previous = cutScene.Get()) {
    previous->Reset();
    if (CameraSequencer* s = FindSequencer()) s->Reset();
  }
  CutScene* replacement = scene ? scene->findSpecialReplacement() : nullptr;
  if (!replacement) return false;
  SetIsPlaying(true);
  time_ = at;
  cutScene = replacement;
  if (CameraSequencer* s = FindSequencer()) s->CheckFieldOfViewType(replacement);
  return true;
}

bool Director::Stop() {
  if (!cutScene || !isPlaying_) return false;
  SetIsPlaying(false);
  return true;
}

void Director::Reset() {
  if (CameraSequencer* s = FindSequencer()) s->Reset();
}

void Director::SetTimer(Timer timer) {
  timer_ = timer;
  if (CameraSequencer* s = FindSequencer()) s->SetTimer(std::move(timer));
}

// Being const, this does not search for the sequencer: until it has been found, the answer is the
// zero vector.
engine::Vector3 Director::LookAt() const { return sequencer_ ? sequencer_->LookAt() : engine::Vector3{}; }

engine::Transform* Director::LookAtTarget() const { return sequencer_ ? sequencer_->LookAtTarget() : nullptr; }

void Director::ExecuteEvent(const CutSceneEvent& event) {
  engine::SceneObject* object = GetSceneObject();
  if (const auto* type = std::get_if<TransformEventType>(&event.type))
    Execute(object, TransformSequencerActions(), *type, event.argument);
  else if (const auto* type = std::get_if<CameraEventType>(&event.type))
    Execute(object, CameraSequencerActions(), *type, event.argument);
}

void Director::LateUpdate() {
  (void)tablesBuilt;
  CutScene* scene = cutScene.Get();
  if (!isPlaying_ || !scene) return;
  events_.clear();
  if (scene->GetEvents(time_, events_))
    for (const CutSceneEvent& event : events_) ExecuteEvent(event);
  // The end is tested after sampling, so the first time at or past the end is still played. With
  // Time() 1 and steps of 0.5 the samples fall at 0, 0.5 and 1, and the last one ends playback.
  SetIsPlaying(time_ < scene->Time());
  if (isPlaying_) {
    // Calling an empty std::function would throw; without a timer the time stands still instead.
    time_ += timer_ ? timer_() : 0.0F;
  } else if (scene->loopTime) {
    // Looping switches the sequencer off and on again within this frame. The next frame samples at
    // cycleOffset itself, since the overshoot past the end is dropped and no step is added here.
    SetIsPlaying(true);
    time_ = scene->cycleOffset;
  }
}

}  // namespace sequencer
