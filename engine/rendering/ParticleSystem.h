#pragma once
#include "engine/Component.h"

namespace engine {

// A particle emitter: its play state and its clock, kept exactly; nothing is emitted or drawn.
// Its time runs with the scaled frame clock times the simulation speed. It emits from Play until
// Stop, or until its duration ends when it does not loop; its last particles live on for their
// lifetime after that, and it is alive while it emits or they live.
class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmittingAndClear, StopEmitting };

  // Playing from its start, or on from where a pause left it. With children: every particle
  // system under this object too (active ones).
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes the living particles.
  void Clear(bool withChildren = true);

  // From Play until it stops emitting and its particles are gone, or until Stop.
  bool IsPlaying() const;
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !IsPlaying() && !paused_; }
  bool IsEmitting() const;
  bool IsAlive(bool withChildren = true) const;

  // Seconds of its own time since it last started.
  float GetTime() const;

  float SimulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float speed);
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds) { startLifetime_ = seconds; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  static void DescribeFields(auto& f) {
    f.Field("duration", &ParticleSystem::duration_);
    f.Field("loop", &ParticleSystem::loop_);
    f.Field("startLifetime", &ParticleSystem::startLifetime_);
    f.Field("simulationSpeed", &ParticleSystem::simulationSpeed_);
    f.Field("playOnAwake", &ParticleSystem::playOnAwake_);
  }

 private:
  template <class Fn>
  void ForEach(bool withChildren, Fn fn);
  // Brings the own clock up to the frame clock.
  void Sync() const;

  float duration_ = 5;
  bool loop_ = true;
  float startLifetime_ = 5;
  float simulationSpeed_ = 1;
  bool playOnAwake_ = true;

  mutable bool playing_ = false;
  bool paused_ = false;
  mutable bool emitting_ = false;
  mutable bool hasParticles_ = false;
  mutable float time_ = 0;
  mutable float emitEnd_ = 0;  // own time at which emitting ended
  mutable float stamp_ = 0;    // frame clock at the last sync
};

}  // namespace engine
