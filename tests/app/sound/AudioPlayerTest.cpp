/*
 * Checks one audio player at a time: starting clips, fading out, looping, mixer routing and 2D or
 * 3D sound. Each test takes a player from the manager the fixture made, gives it a silent clip of
 * known length and advances time in fixed frames, so volumes and stops fall on a predictable
 * frame. A fade remembers the volume from before it began, and the player has to return to that
 * volume however the fade ends: by running out, by a new clip or by an immediate stop.
 */
#include <gtest/gtest.h>

#include "app/sound/AudioPlayer.h"
#include "app/sound/PlayerID.h"
#include "engine/Time.h"
#include "tests/app/sound/SoundTestSupport.h"

namespace {

using BaseSystem::Audio::AudioPlayer;
using Mode = AudioPlayer::PlayMode;
using sound_test::SoundTest;

// 0.25 is a power of two, so its sums are exact in floating point. Four frames make exactly 1.0,
// and a one-second fade ends on the fourth frame, not on a fifth.
constexpr float kQuarter = 0.25f;  // quarter-second frames add up exactly

class AudioPlayerTest : public SoundTest {
 protected:
  AudioPlayer* Bgm() const { return Player(static_cast<int>(Sound::PlayerID::BGM1)); }
  AudioPlayer* Se() const { return Player(static_cast<int>(Sound::PlayerID::SE2)); }
};

TEST_F(AudioPlayerTest, StopOnASilentPlayerAnswersFalseAndChangesNothing) {
  Se()->source()->SetVolume(0.7f);
  EXPECT_FALSE(Se()->Stop(0));
  EXPECT_FALSE(Se()->Stop(1.0f));
  // A stop with nothing playing must not start a fade either, since that would move a volume
  // nobody asked to change.
  EXPECT_FLOAT_EQ(Se()->source()->Volume(), 0.7f);
  EXPECT_FALSE(Se()->IsFading());
}

TEST_F(AudioPlayerTest, FadeOutLowersTheVolumeLinearlyThenStopsAndPutsItBack) {
  AudioPlayer* p = Bgm();
  p->source()->SetVolume(0.8f);
  ASSERT_TRUE(p->Play(Clip("track", 60), Mode::Default));
  EXPECT_TRUE(p->Stop(1.0f));
  EXPECT_FLOAT_EQ(p->source()->Volume(), 0.8f);  // the fade starts with the next frame
  // Each frame takes a quarter of the starting volume: 0.8 - 0.2 = 0.6, then 0.4, then 0.2. The
  // fourth frame reaches the end, where the player stops and returns to 0.8, ready for the next
  // clip.
  const float expected[] = {0.6f, 0.4f, 0.2f};
  for (float volume : expected) {
    Step(1, kQuarter);
    EXPECT_NEAR(p->source()->Volume(), volume, 1e-6f);
    EXPECT_TRUE(p->isPlaying());
  }
  Step(1, kQuarter);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FLOAT_EQ(p->source()->Volume(), 0.8f);
  EXPECT_FALSE(p->IsFading());
}

TEST_F(AudioPlayerTest, FadeFollowsTheScaledFrameTime) {
  AudioPlayer* p = Bgm();
  ASSERT_TRUE(p->Play(Clip("track", 60), Mode::Default));
  p->Stop(1.0f);
  // At half speed a quarter-second frame counts as 0.125 s. Four frames are 0.5 s of the fade,
  // leaving half the volume, and eight complete it.
  engine::Time::SetTimeScale(0.5f);
  Step(4, kQuarter);
  EXPECT_NEAR(p->source()->Volume(), 0.5f, 1e-6f);
  EXPECT_TRUE(p->isPlaying());
  Step(4, kQuarter);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioPlayerTest, ModeLoopBitOnlyStartsTheClipTheTemplateLoopFlagDecidesRepeats) {
  struct Case {
    bool templateLoops;
    Mode mode;
    bool playingAfterTheClip;
  } cases[] = {
      {true, Mode::Default, true},
      {false, Mode::Loop, false},
      {false, Mode::Default, false},
      {true, Mode::Loop, true},
  };
  for (const auto& c : cases) {
    AudioPlayer* p = Se();
    // The players are shared between the cases, and a looping one would still be running from the
    // case before.
    p->Stop(0);
    p->source()->SetLoop(c.templateLoops);
    ASSERT_TRUE(p->Play(Clip("half", 0.5f), c.mode));
    EXPECT_EQ(p->source()->Loop(), c.templateLoops);
    // Three frames are 0.75 s, past the end of the 0.5 s clip, so a player still running here must
    // be repeating it. The results follow templateLoops in all four cases, whatever the mode.
    Step(3, kQuarter);
    EXPECT_EQ(p->isPlaying(), c.playingAfterTheClip) << c.templateLoops << " " << static_cast<int>(c.mode);
  }
}

TEST_F(AudioPlayerTest, OneShotsOverlapOnOnePlayer) {
  AudioPlayer* p = Se();
  ASSERT_TRUE(p->Play(Clip("a", 0.5f), Mode::OneShot));
  ASSERT_TRUE(p->Play(Clip("b", 0.5f), Mode::OneShot));
  EXPECT_EQ(p->source()->PlayingOneShotCount(), 2);
}

TEST_F(AudioPlayerTest, PlayWithoutAClipAnswersFalse) {
  // Four ways to have nothing to play: a null clip, a player with no current clip, a name the
  // store doesn't hold and a key no player has.
  EXPECT_FALSE(Se()->Play(nullptr, Mode::Default));
  EXPECT_FALSE(Se()->Play());
  EXPECT_FALSE(Se()->Play("never loaded"));
  EXPECT_FALSE(AudioPlayer::Play("NoSuchKey", "x"));
}

TEST_F(AudioPlayerTest, PlayAgainRestartsTheCurrentClip) {
  AudioPlayer* p = Se();
  ASSERT_TRUE(p->Play(Clip("a", 2.0f), Mode::Default));
  Step(2, kQuarter);
  ASSERT_TRUE(p->Play());
  // Half a second of the clip had played, so a time of 0 shows that Play starts over and doesn't
  // carry on.
  EXPECT_FLOAT_EQ(p->source()->Time(), 0.0f);
}

TEST_F(AudioPlayerTest, PlaysClipsOfTheStoreByNameAlsoThroughItsKey) {
  manager_->audioClipManager()->LoadClipAsync("sound/voice", "hello", nullptr);
  loader_->Deliver(0, {Clip("hello", 1)});
  EXPECT_TRUE(AudioPlayer::Play("Voice", "hello"));
  EXPECT_EQ(Player(10)->source()->Clip(), clips_[0].get());
  EXPECT_TRUE(Player(10)->isPlaying());
  manager_->audioClipManager()->RegisterAudioClips("group", {Clip("grouped", 1)});
  EXPECT_FALSE(AudioPlayer::Play("Voice", "group", "grouped"));
}

// A new clip on a fading player used to be stopped by the fade's end, and the volume from
// before the fade came back late.
TEST_F(AudioPlayerTest, NewPlayOrImmediateStopCancelsARunningFade) {
  AudioPlayer* p = Bgm();
  p->source()->SetVolume(0.8f);
  ASSERT_TRUE(p->Play(Clip("old", 60), Mode::Default));
  p->Stop(1.0f);
  // Half the fade has run, so the volume is at 0.4. Play must drop the fade and bring back 0.8 at
  // once, or the new clip would start quiet.
  Step(2, kQuarter);
  ASSERT_TRUE(p->Play(Clip("new", 60), Mode::Default));
  EXPECT_FLOAT_EQ(p->source()->Volume(), 0.8f);
  // Eight frames are two seconds, well past the moment the old fade would have ended and stopped
  // the player.
  Step(8, kQuarter);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_FLOAT_EQ(p->source()->Volume(), 0.8f);

  p->Stop(1.0f);
  Step(1, kQuarter);
  EXPECT_TRUE(p->Stop(0));
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FLOAT_EQ(p->source()->Volume(), 0.8f);
  EXPECT_FALSE(p->IsFading());
}

TEST_F(AudioPlayerTest, ASecondFadeGoesOnFromWhereTheFirstCameAndRestoresTheFirstVolume) {
  AudioPlayer* p = Bgm();
  p->source()->SetVolume(0.8f);
  ASSERT_TRUE(p->Play(Clip("old", 60), Mode::Default));
  p->Stop(1.0f);
  Step(2, kQuarter);  // at 0.4
  // The new fade runs from 0.4 to nothing in 0.5 s, so one frame leaves 0.2 and the second ends
  // it. The volume put back is the 0.8 from before the first fade. Taking the 0.4 found here would
  // leave the player quieter after each interrupted fade.
  p->Stop(0.5f);
  Step(1, kQuarter);
  EXPECT_NEAR(p->source()->Volume(), 0.2f, 1e-6f);
  Step(1, kQuarter);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FLOAT_EQ(p->source()->Volume(), 0.8f);
}

TEST_F(AudioPlayerTest, RoutesToTheFirstMatchingMixerGroupAndSwitchesSpatialMode) {
  AudioPlayer* p = Se();
  EXPECT_TRUE(p->SetOutputMixerGroup("Master/BGM"));
  EXPECT_EQ(p->GetOutputMixerGroup()->Path(), "Master/BGM");
  // A path that matches no group answers false and keeps the current routing.
  EXPECT_FALSE(p->SetOutputMixerGroup("Master/Movie"));
  EXPECT_EQ(p->GetOutputMixerGroup()->Path(), "Master/BGM");

  p->Set3DSound();
  EXPECT_FLOAT_EQ(p->source()->SpatialBlend(), 1.0f);
  EXPECT_EQ(p->source()->RolloffMode(), engine::AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(p->source()->MaxDistance(), AudioPlayer::Max3DSoundDistance);
  p->Set2DSound();
  EXPECT_FLOAT_EQ(p->source()->SpatialBlend(), 0.0f);

  p->SetPosition({1, 2, 3});
  EXPECT_EQ(p->position(), (engine::Vector3{1, 2, 3}));
}

TEST(PlayModeTest, BitsCombineAndTest) {
  Mode both = Mode::Loop | Mode::OneShot;
  EXPECT_TRUE(BaseSystem::Audio::HasFlags(both, Mode::Loop));
  EXPECT_TRUE(BaseSystem::Audio::HasFlags(both, Mode::OneShot));
  EXPECT_FALSE(BaseSystem::Audio::HasFlags(Mode::Loop, Mode::OneShot));
  // Default counts as contained in itself, so testing for it is valid too.
  EXPECT_TRUE(BaseSystem::Audio::HasFlags(Mode::Default, Mode::Default));
}

}  // namespace
