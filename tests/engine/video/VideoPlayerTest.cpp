/*
 * Drives a VideoPlayer frame by frame with Step and checks when it prepares, plays, ends and
 * stops. The fixture gives each test a player on an object of its own, a clip of one second that
 * the test sets itself, and two counters raised by the player's prepare and end events. Playing
 * needs a prepared clip, so tests step at least one frame before they expect playback.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class VideoPlayerTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("movie");
    player = object->AddComponent<VideoPlayer>();
    clip = std::make_unique<VideoClip>("intro", 1.0);
    player->prepareCompleted += [this](VideoPlayer*) { ++prepared; };
    player->loopPointReached += [this](VideoPlayer*) { ++ended; };
  }
  SceneObject* object = nullptr;
  VideoPlayer* player = nullptr;
  // Owned here; a player gets only the raw pointer, and a cloned player is expected to hold the
  // same one.
  std::unique_ptr<VideoClip> clip;
  int prepared = 0;
  int ended = 0;
};

TEST_F(VideoPlayerTest, PreparesOnTheNextFrameThenPlaysToTheClipsEndOnce) {
  player->SetClip(clip.get());
  player->prepareCompleted += [](VideoPlayer* p) { p->Play(); };
  player->Prepare();
  EXPECT_FALSE(player->IsPrepared());
  Step();
  EXPECT_EQ(prepared, 1);
  EXPECT_TRUE(player->IsPlaying());
  // Thirty frames of 1/60 s reach 0.5 s, half the clip. The 31 that follow make 61/60 s, one frame
  // past the end, so rounding cannot leave the clip just short of it.
  Step(30, 1.0f / 60);
  EXPECT_EQ(ended, 0);
  EXPECT_NEAR(player->Time(), 0.5, 1e-4);
  Step(31, 1.0f / 60);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player->IsPlaying());
  Step(60);
  EXPECT_EQ(ended, 1);
}

TEST_F(VideoPlayerTest, WithoutClipNothingPreparesAndNothingEnds) {
  player->Prepare();
  player->Play();
  Step(120);
  EXPECT_EQ(prepared, 0);
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, StopBeforeTheEndRewindsAndRaisesNoEnd) {
  player->SetClip(clip.get());
  player->Play();  // prepares first
  Step();
  EXPECT_TRUE(player->IsPlaying());
  Step(20);
  player->Stop();
  EXPECT_EQ(player->Time(), 0);
  EXPECT_FALSE(player->IsPrepared());
  Step(120);
  EXPECT_EQ(ended, 0);
}

TEST_F(VideoPlayerTest, GameTimeScaleSlowsTheClip) {
  player->SetClip(clip.get());
  player->Play();
  Step();
  Time::SetTimeScale(0.5f);
  // At half speed 100 frames advance the clip by 100/120, about 0.83 s; 30 more make 130/120,
  // about 1.08 s, which is past the end.
  Step(100, 1.0f / 60);
  EXPECT_EQ(ended, 0);
  Step(30, 1.0f / 60);
  EXPECT_EQ(ended, 1);
}

TEST_F(VideoPlayerTest, AudioTrackTargetsAndCloneKeepTheSetUp) {
  auto* source = object->AddComponent<AudioSource>();
  player->SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
  player->SetTargetAudioSource(0, source);
  EXPECT_EQ(player->GetTargetAudioSource(0), source);
  EXPECT_EQ(player->GetTargetAudioSource(1), nullptr);
  EXPECT_EQ(player->GetTargetAudioSource(-1), nullptr);
  player->SetClip(clip.get());
  auto camera = SceneObject::Create("cam")->AddComponent<Camera>();
  player->SetTargetCamera(camera);
  SceneObject* copy = Instantiate(object);
  auto* copied = copy->GetComponent<VideoPlayer>();
  EXPECT_EQ(copied->Clip(), clip.get());
  EXPECT_EQ(copied->TargetCamera(), camera);
  Destroy(source);
  Step();
  // The player answers null for a destroyed source instead of handing out its old pointer.
  EXPECT_EQ(player->GetTargetAudioSource(0), nullptr);
}

}  // namespace
}  // namespace engine
