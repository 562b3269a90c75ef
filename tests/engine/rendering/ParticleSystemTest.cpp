/*
 * Checks when a particle system counts as playing, emitting, paused or alive as simulated time
 * passes. Each test starts a system, advances frames with Step and compares the state with times
 * worked out from duration, lifetime and speed. Emission ends with the duration, but the system
 * stays alive until its last particles have died.
 */
#include "engine/rendering/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineTest {
 protected:
  // Returns a system that has not started, so the caller must call Play. Looping is switched off
  // because a loop would never reach its end.
  ParticleSystem* MakeBurst(float duration, float lifetime) {
    auto* system = SceneObject::Create("burst")->AddComponent<ParticleSystem>();
    system->SetLoop(false);
    system->SetDuration(duration);
    system->SetStartLifetime(lifetime);
    return system;
  }
};

TEST_F(ParticleSystemTest, AOneShotLivesForItsDurationAndLifetime) {
  ParticleSystem* system = MakeBurst(1, 0.5F);
  EXPECT_FALSE(system->IsAlive());
  system->Play();
  EXPECT_TRUE(system->IsPlaying());
  // Five steps make 1.25 s: past the duration of 1, but before 1 + 0.5 = 1.5, when the last
  // particles die. The next step reaches that.
  Step(5, 0.25F);
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsAlive());  // the last particles still live
  EXPECT_TRUE(system->IsPlaying());
  Step(1, 0.25F);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesItsOwnClock) {
  ParticleSystem* system = MakeBurst(1, 0);
  system->SetSimulationSpeed(2);
  system->Play();
  Step(1, 0.25F);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5F);
  // Time adds up step by step: 0.25 * 2 = 0.5, then 2 * 0.25 * 0.5 = 0.25 more, giving 0.75.
  // Applying the new speed to all elapsed time would give 0.375.
  system->SetSimulationSpeed(0.5F);  // what has run keeps its speed
  Step(2, 0.25F);
  EXPECT_FLOAT_EQ(system->GetTime(), 0.75F);
  EXPECT_TRUE(system->IsAlive());
  Step(2, 0.25F);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieUnlessCleared) {
  ParticleSystem* looping = SceneObject::Create("smoke")->AddComponent<ParticleSystem>();
  looping->SetStartLifetime(1);
  looping->Play();
  Step(12, 0.25F);
  EXPECT_TRUE(looping->IsEmitting());  // a loop never ends by itself
  looping->Stop();
  EXPECT_FALSE(looping->IsPlaying());
  EXPECT_TRUE(looping->IsAlive());
  // Four steps make up the lifetime of 1 s, after which particles emitted just before the stop are
  // gone.
  Step(4, 0.25F);
  EXPECT_FALSE(looping->IsAlive());

  looping->Play();
  looping->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(looping->IsAlive());
}

TEST_F(ParticleSystemTest, PauseHoldsTheClockAndPlayResumes) {
  ParticleSystem* system = MakeBurst(2, 0);
  system->Play();
  Step(2, 0.25F);
  system->Pause();
  // These 5 s exceed the duration of 2 s, so a clock that ran on while paused would end the
  // system.
  Step(20, 0.25F);
  EXPECT_TRUE(system->IsPaused());
  EXPECT_FLOAT_EQ(system->GetTime(), 0.5F);
  system->Play();
  Step(2, 0.25F);
  EXPECT_FLOAT_EQ(system->GetTime(), 1.0F);
}

TEST_F(ParticleSystemTest, ChildrenFollowUnlessAskedNotTo) {
  SceneObject* root = SceneObject::Create("effect");
  SceneObject* child = SceneObject::Create("sparks");
  child->GetTransform()->SetParent(root->GetTransform());
  auto* parent = root->AddComponent<ParticleSystem>();
  auto* sparks = child->AddComponent<ParticleSystem>();

  parent->Play(false);
  EXPECT_FALSE(sparks->IsPlaying());
  // The parent is already playing, yet this call must still reach the child.
  parent->Play();
  EXPECT_TRUE(sparks->IsPlaying());
  parent->Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(parent->IsAlive());  // its child still emits
  EXPECT_FALSE(parent->IsAlive(false));
}

}  // namespace
}  // namespace engine
