/*
 * Steps frames of a fixed length and checks how an audio source moves its play time, ends, loops,
 * pauses and mixes its volume. The fixture gives each test one source and makes silent clips whose
 * length is all that matters here. Play time moves only when a frame is stepped, so a test starts
 * playback, steps, then reads the state. The listener, the time scale and the count of playing
 * sources are static state that reaches beyond a single source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Quarter-second frames add up exactly, so clip ends fall on known frames.
constexpr float kQuarter = 0.25f;

class AudioSourceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    source_ = engine::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
  }
  // A silent clip of that many seconds at 100 Hz.
  AudioClip* Clip(const char* name, float seconds) {
    // The source is given a raw pointer, so this list keeps the clips alive for the whole test.
    // Holding them by unique_ptr keeps earlier pointers valid when the list grows. A length of
    // 0.25 seconds gives 25 samples.
    clips_.push_back(std::make_unique<AudioClip>(name, static_cast<int>(seconds * 100), 1, 100));
    return clips_.back().get();
  }

  AudioSource* source_ = nullptr;
  std::vector<std::unique_ptr<AudioClip>> clips_;
};

TEST_F(AudioSourceTest, TimeAdvancesWithTheFrameTimesThePitchUntilTheClipEnds) {
  source_->SetClip(Clip("one second", 1.0f));
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  Step(1, kQuarter);
  EXPECT_FLOAT_EQ(source_->Time(), 0.25f);
  EXPECT_EQ(source_->TimeSamples(), 25);
  source_->SetPitch(2.0f);
  // At pitch 2 a quarter-second frame moves the clip by half a second, from 0.25 to 0.75. The next
  // frame would reach 1.25, past the end, so the source stops and its time returns to 0.
  Step(1, kQuarter);
  EXPECT_FLOAT_EQ(source_->Time(), 0.75f);
  Step(1, kQuarter);
  EXPECT_FALSE(source_->IsPlaying());  // its length has passed
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopFlagIsReadAsThePlayTimeReachesTheEnd) {
  source_->SetClip(Clip("half", 0.5f));
  source_->SetLoop(true);
  source_->Play();
  // The time goes to 0.25, then reaches 0.5 and wraps to 0, then 0.25 again.
  Step(3, kQuarter);  // wrapped once
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Time(), 0.25f);
  // Clearing the flag in mid-play lets the current round finish; playback ends at the next 0.5.
  source_->SetLoop(false);
  Step(1, kQuarter);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwnStopEndsThemAll) {
  AudioClip* music = Clip("music", 10.0f);
  source_->SetClip(music);
  source_->Play();
  source_->PlayOneShot(Clip("short", 0.25f));
  source_->PlayOneShot(Clip("long", 0.75f));
  // One-shots are counted apart from the clip and don't replace it, so Clip still returns the
  // music.
  EXPECT_EQ(source_->PlayingOneShotCount(), 2);
  EXPECT_EQ(source_->Clip(), music);
  Step(1, kQuarter);
  // The frame used up the 0.25-second one, while the other still has half a second left.
  EXPECT_EQ(source_->PlayingOneShotCount(), 1);
  EXPECT_FLOAT_EQ(source_->Time(), 0.25f);  // the clip plays on under them
  source_->Stop();
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_EQ(source_->PlayingOneShotCount(), 0);
}

TEST_F(AudioSourceTest, OneShotAloneKeepsTheSourcePlayingUntilItEnds) {
  source_->PlayOneShot(Clip("blip", 0.5f));
  EXPECT_TRUE(source_->IsPlaying());
  Step(1, kQuarter);
  EXPECT_TRUE(source_->IsPlaying());
  Step(1, kQuarter);
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsWhatPlaysAndPlayAgainStartsOver) {
  source_->SetClip(Clip("a", 2.0f));
  source_->Play();
  Step(2, kQuarter);
  // Play on a playing source doesn't carry on from 0.5 seconds but begins again at 0.
  source_->Play();
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
  EXPECT_TRUE(source_->IsPlaying());
  source_->SetClip(Clip("b", 2.0f));
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndSoDoesThePausedListenerButNotTheTimeScale) {
  source_->SetClip(Clip("a", 5.0f));
  source_->Play();
  source_->Pause();
  Step(2, kQuarter);
  EXPECT_FALSE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
  source_->UnPause();
  engine::AudioListener::SetPause(true);
  Step(2, kQuarter);
  // UnPause alone isn't enough to move the time while the listener is paused.
  EXPECT_FLOAT_EQ(source_->Time(), 0.0f);
  engine::AudioListener::SetPause(false);
  engine::Time::SetTimeScale(0);
  Step(2, kQuarter);
  // Two quarter-second frames count in full although the time scale is 0, so playback follows
  // unscaled frame time.
  EXPECT_FLOAT_EQ(source_->Time(), 0.5f);
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceDoesNotStart) {
  source_->SetClip(Clip("a", 5.0f));
  source_->Play();
  source_->SetEnabled(false);
  EXPECT_FALSE(source_->IsPlaying());
  source_->Play();
  // One-shots are refused by a disabled source just as Play is.
  source_->PlayOneShot(Clip("b", 1.0f));
  EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceTest, EffectiveVolumeMultipliesGroupsAndListener) {
  engine::AudioMixer mixer("Mix");
  engine::AudioMixerGroup* bgm = mixer.AddGroup("Master/BGM");
  mixer.FindGroup("Master")->SetVolume(0.5f);
  bgm->SetVolume(0.5f);
  source_->SetVolume(0.8f);
  source_->SetOutputAudioMixerGroup(bgm);
  engine::AudioListener::SetVolume(0.5f);
  // The group's parent counts too: 0.8 for the source, 0.5 for BGM, 0.5 for Master and 0.5 for the
  // listener multiply to 0.1.
  EXPECT_FLOAT_EQ(source_->EffectiveVolume(), 0.1f);
  source_->SetMute(true);
  EXPECT_FLOAT_EQ(source_->EffectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, AnUnloadedClipIsLoadedWhenPlayed) {
  AudioClip* clip = Clip("a", 1.0f);
  clip->UnloadAudioData();
  source_->SetClip(clip);
  source_->Play();
  EXPECT_TRUE(source_->IsPlaying());
  // Play brings the data back itself, so callers needn't call LoadAudioData first.
  EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Loaded);
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesThePlayingSet) {
  source_->SetClip(Clip("a", 5.0f));
  source_->Play();
  // The count covers all sources, so a source left playing by anything else would break it.
  EXPECT_EQ(AudioSource::PlayingSourceCount(), 1u);
  engine::Destroy(source_->GetSceneObject());
  Step(1, kQuarter);
  EXPECT_EQ(AudioSource::PlayingSourceCount(), 0u);
}

TEST_F(AudioSourceTest, AClipPlayedAtAPointPlaysOnceThereAndItsSourceRemovesItself) {
  AudioClip* clip = Clip("half", 0.5f);
  AudioSource* temporary = AudioSource::PlayClipAtPoint(clip, engine::Vector3(1, 2, 3), 0.4f);
  ASSERT_NE(temporary, nullptr);
  // The reference turns false once the object is destroyed, which lets the test look for its
  // removal. The raw source pointer must not be used after that.
  engine::Ref<engine::SceneObject> object = temporary->GetSceneObject();
  EXPECT_EQ(object->Name(), "One shot audio");
  EXPECT_TRUE(object->GetTransform()->Position() == engine::Vector3(1, 2, 3));
  EXPECT_EQ(temporary->Clip(), clip);
  EXPECT_FLOAT_EQ(temporary->Volume(), 0.4f);
  EXPECT_FALSE(temporary->Loop());
  EXPECT_TRUE(temporary->IsPlaying());
  Step(1, kQuarter);
  EXPECT_TRUE(object);
  Step(1, kQuarter);  // its length has passed: gone at the end of that frame
  EXPECT_FALSE(object);
  EXPECT_EQ(AudioSource::PlayingSourceCount(), 0u);
}

TEST_F(AudioSourceTest, NoClipOrAnEmptyOnePlaysNothingAtAPoint) {
  EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, engine::Vector3::zero), nullptr);
  EXPECT_EQ(AudioSource::PlayClipAtPoint(Clip("empty", 0.0f), engine::Vector3::zero), nullptr);
  // A refused call also leaves no temporary object behind in the scene.
  EXPECT_EQ(engine::SceneObject::Find("One shot audio"), nullptr);
}

}  // namespace
