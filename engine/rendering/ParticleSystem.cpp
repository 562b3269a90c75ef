/*
 * Keeps a particle system's play state without a per-frame update. Play, Stop, Pause, Clear and
 * the state queries defined here first run Sync, which adds the time passed since the last sync
 * and then settles what has ended. The four commands go through ForEach, so one call can reach the
 * child systems too.
 */
#include "engine/rendering/ParticleSystem.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

ENGINE_REGISTER_TYPE(ParticleSystem);

template <class Fn>
void ParticleSystem::ForEach(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>()) fn(*system);
  // The search finds active systems, so on an inactive object this one is called separately.
  if (!GetSceneObject()->ActiveInHierarchy()) fn(*this);
}

void ParticleSystem::Sync() const {
  const float now = Time::Now();
  if (!paused_ && (playing_ || hasParticles_)) time_ += (now - stamp_) * simulationSpeed_;
  // Moves on even while paused or idle, so that time is never added later.
  stamp_ = now;
  if (emitting_ && !loop_ && time_ >= duration_) {
    emitting_ = false;
    // The duration, not time_, so a late sync gives the same result: with duration 5, lifetime 5
    // and time_ at 12, emission, particles and playing all end in this call.
    emitEnd_ = duration_;
  }
  if (hasParticles_ && !emitting_ && time_ >= emitEnd_ + startLifetime_) hasParticles_ = false;
  if (playing_ && !emitting_ && !hasParticles_) playing_ = false;
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    system.Sync();
    // Resuming keeps time_ and the emission state; only a fresh start resets them below.
    if (system.paused_) {
      system.paused_ = false;
      return;
    }
    if (system.playing_ && system.emitting_) return;
    system.playing_ = true;
    system.emitting_ = true;
    system.hasParticles_ = true;
    system.time_ = 0;
    system.emitEnd_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& system) {
    system.Sync();
    // Only a running emission sets its end, so a second Stop does not prolong the remaining
    // particles.
    if (system.emitting_) system.emitEnd_ = system.time_;
    system.emitting_ = false;
    system.playing_ = false;
    system.paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) system.hasParticles_ = false;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    system.Sync();
    if (system.playing_) system.paused_ = true;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    system.Sync();
    if (!system.emitting_) system.hasParticles_ = false;
  });
}

bool ParticleSystem::IsPlaying() const {
  Sync();
  return playing_ && !paused_;
}

bool ParticleSystem::IsEmitting() const {
  Sync();
  return emitting_ && !paused_;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  Sync();
  if (emitting_ || hasParticles_) return true;
  if (!withChildren) return false;
  for (ParticleSystem* system : GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
    if (system != this && system->IsAlive(false)) return true;
  return false;
}

float ParticleSystem::GetTime() const {
  Sync();
  return time_;
}

void ParticleSystem::SetSimulationSpeed(float speed) {
  // Counts the time already passed at the old speed before the new one applies.
  Sync();
  simulationSpeed_ = speed;
}

}  // namespace engine
