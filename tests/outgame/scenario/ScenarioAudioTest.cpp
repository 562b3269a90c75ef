/*
 * Drives ScenarioAudio through scenario script lines and checks the audio sources that result. A
 * test usually preloads clips through the test loader, runs lines through Run, advances frames
 * with Step and then reads volume, clip or playing state from a numbered player. The boolean from
 * Run tells whether the command accepted its fields, not whether a sound came out. Expected
 * volumes are the option volume from SetUp times the relative volume in the line.
 */
#include "outgame/scenario/ScenarioAudio.h"

#include <gtest/gtest.h>

#include "data/records/RecordBanker.h"
#include "outgame/scenario/ScenarioScriptText.h"
#include "tests/app/sound/SoundTestSupport.h"

namespace {

using OutGame::ScenarioAudio;
namespace Text = OutGame::ScenarioScriptText;

class ScenarioAudioTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    // The three option volumes differ, so a source scaled by the wrong category shows a wrong
    // number.
    auto& option = data::record::RecordBanker::Instance()->optionRecord()->Data();
    option.SetBGMVolume(0.5F);
    option.SetSEVolume(0.8F);
    option.SetVoiceVolume(1.0F);
    audio = engine::SceneObject::Create("Stage")->AddComponent<ScenarioAudio>();
    audio->SetBgmAssetPath("sound/bgm");
    audio->SetSoundAssetPath("sound/se");
    audio->SetVoiceAssetPath("sound/voice");
  }

  // Preloads and answers every request with a clip of its name.
  void Preload(std::vector<std::string> music, std::vector<std::string> sounds, std::vector<std::string> voices) {
    // Requests from an earlier Preload stay in the list, so answering starts at its old end. The
    // loop reads the size anew each time, so a request added during delivery gets its clip too.
    const size_t first = loader_->requests.size();
    engine::RoutineHandle load = audio->StartRoutine(audio->LoadAudio(music, sounds, voices));
    for (size_t i = first; i < loader_->requests.size(); ++i)
      loader_->Deliver(i, {Clip(loader_->requests[i].name, 30)});
    Step(2);
  }
  bool Run(const char* line) { return RunFields(Text::Split(line)); }
  // A first field that matches none of the names tested here goes to PlayBGM, so a misspelt
  // command acts as music. Only that branch counts up bgmEnds, through its callback.
  bool RunFields(const std::vector<std::string_view>& fields) {
    const std::string_view command = fields[0];
    if (command == "sound") return audio->PlaySound(fields, false);
    if (command == "sound_loop") return audio->PlaySound(fields, true);
    if (command == "sound_loop_volume") return audio->FadeVolumeSound(fields);
    if (command == "sound_stop") return audio->StopSound(fields);
    if (command == "voice") return audio->PlayVoice(fields);
    if (command == "bgm_fade") return audio->Fade(fields);
    return audio->PlayBGM(fields, [this] { ++bgmEnds; });
  }
  // In these tests player 0 carries music, effects take free players from 2 upwards, and a voice
  // lands on 10.
  engine::AudioSource* Source(int index) const { return Player(index)->source(); }

  ScenarioAudio* audio = nullptr;
  int bgmEnds = 0;
};

TEST_F(ScenarioAudioTest, PreloadRegistersEachClipNameOnceUnderItsFolders) {
  // Eight names give three requests. The second balloon name repeats a registered clip, with or
  // without its folder; the empty name, the path that climbs upwards and the gender_c_ voice yield
  // none. A folder inside a name moves into the request's target.
  Preload({"BGM_A"}, {"SCENARIO/SE_SCENARIO_SYS_BALLOON", "SE_SCENARIO_SYS_BALLOON", "", "../../etc/passwd"},
          {"gender_c_voice_01", "V_01", "V_01"});
  std::vector<std::string> requested;
  for (const auto& r : loader_->requests) requested.push_back(r.target + " " + r.name);
  EXPECT_EQ(requested, (std::vector<std::string>{"sound/bgm BGM_A", "sound/se/SCENARIO SE_SCENARIO_SYS_BALLOON",
                                                 "sound/voice V_01"}));
  EXPECT_EQ(audio->audioDictionary().size(), 3u);
  EXPECT_FALSE(audio->IsRegistered("gender_c_voice_01"));
}

TEST_F(ScenarioAudioTest, PreloadGivesUpOnAClipThatNeverComesAfterFiveSeconds) {
  bool done = false;
  // The values come in as parameters because those live in the coroutine frame; captures would die
  // with the temporary closure while the routine still runs.
  audio->StartRoutine([](ScenarioAudio* a, bool& d) -> engine::Routine {
    co_await a->LoadAudio({}, {"SE_LOST"}, {});
    d = true;
  }(audio, done));
  // At 60 frames a second the limit falls at frame 300, between the checks at 290 and 310.
  Step(290);
  EXPECT_FALSE(done);
  Step(20);
  EXPECT_TRUE(done);
  audio->Play("SE_LOST", ScenarioAudio::AudioType::Sound, 0, false, false, nullptr);
  EXPECT_FALSE(Source(2)->IsPlaying());
}

TEST_F(ScenarioAudioTest, SoundVolumesAreRelativeToTheOptionVolume) {
  Preload({}, {"SE_A", "SE_B"}, {"V_A"});
  EXPECT_TRUE(Run("sound,SE_A,0.5"));
  EXPECT_FLOAT_EQ(Source(2)->Volume(), 0.4F);
  EXPECT_TRUE(Run("sound,SE_B"));  // the next free effect player, at full relative volume
  EXPECT_FLOAT_EQ(Source(3)->Volume(), 0.8F);
  EXPECT_TRUE(Run("voice,V_A,0.5"));
  EXPECT_FLOAT_EQ(Source(10)->Volume(), 0.5F);
  EXPECT_FALSE(Run("sound,SE_A,loud"));
  EXPECT_FALSE(Run("sound"));
  EXPECT_TRUE(Run("sound,NOT_LOADED"));  // plays nothing, still ends
}

TEST_F(ScenarioAudioTest, MusicStartsAtOnceWhenSilentAndFadesOutTheOldTrackOverATenthOtherwise) {
  Preload({"BGM_A", "BGM_B"}, {}, {});
  EXPECT_TRUE(Run("bgm,BGM_A,12.5"));
  Step();
  EXPECT_EQ(bgmEnds, 1);
  EXPECT_EQ(Source(0)->Clip()->Name(), "BGM_A");
  EXPECT_NEAR(Source(0)->Time(), 12.5F, 0.05F);
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.5F);

  EXPECT_TRUE(Run("bgm,BGM_B"));
  // Three frames are 0.05 s, half of the tenth, so the old clip is still there but quieter. Six
  // more pass the end, and only then does the callback run.
  Step(3);
  EXPECT_EQ(bgmEnds, 1);
  EXPECT_EQ(Source(0)->Clip()->Name(), "BGM_A");
  EXPECT_LT(Source(0)->Volume(), 0.5F);
  Step(6);
  EXPECT_EQ(bgmEnds, 2);
  EXPECT_EQ(Source(0)->Clip()->Name(), "BGM_B");
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.5F);  // the target before the switch, at the option volume

  // Without a name the command stops the music and calls back at once, with no Step between.
  EXPECT_TRUE(Run("bgm"));
  EXPECT_FALSE(Source(0)->IsPlaying());
  EXPECT_EQ(bgmEnds, 3);
  EXPECT_FALSE(Run("bgm,BGM_A,soon"));
}

TEST_F(ScenarioAudioTest, MusicFadesToARelativeVolume) {
  Preload({"BGM_A"}, {}, {});
  Run("bgm,BGM_A");
  Step();
  EXPECT_TRUE(Run("bgm_fade,0.5,0"));
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.25F);
  EXPECT_TRUE(Run("bgm_fade,1,2000"));
  // One of the two seconds has passed, so the volume is halfway from 0.25 to 0.5.
  Step(60);
  EXPECT_NEAR(Source(0)->Volume(), 0.375F, 0.02F);
  Step(70);
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.5F);
  EXPECT_FALSE(Run("bgm_fade,1"));
  EXPECT_FALSE(Run("bgm_fade,1,2.5"));
}

TEST_F(ScenarioAudioTest, ASecondLoopFadeSnapsTheFirstAndNoFadeJumpsAtItsStart) {
  Preload({}, {"SE_RAIN", "SE_WIND"}, {});
  Run("sound_loop,SE_RAIN,0.5");
  Run("sound_loop,SE_WIND,1");
  EXPECT_TRUE(Source(2)->Loop());
  EXPECT_TRUE(Run("sound_loop_volume,SE_RAIN,1,1000"));
  Step();
  // From 0.4 (0.5 of the option's 0.8) upwards, not from a drop to 0.32.
  EXPECT_GT(Source(2)->Volume(), 0.4F);
  EXPECT_LT(Source(2)->Volume(), 0.42F);
  EXPECT_TRUE(Run("sound_loop_volume,SE_WIND,0,1000"));
  EXPECT_FLOAT_EQ(Source(2)->Volume(), 0.8F);  // snapped to the first fade's destination
  Step(70);
  EXPECT_FLOAT_EQ(Source(3)->Volume(), 0.0F);
}

TEST_F(ScenarioAudioTest, StopByNameUnloadAndVolumeReset) {
  Preload({}, {"SCENARIO/SE_RAIN", "SE_DOOR"}, {});
  Run("sound_loop,SE_RAIN");
  Run("sound,SE_DOOR");
  // Stopping compares clip names without the folder: the loop was started as SE_RAIN, and the door
  // sound plays on.
  EXPECT_TRUE(Run("sound_stop,SCENARIO/SE_RAIN"));
  EXPECT_FALSE(Source(2)->IsPlaying());
  EXPECT_TRUE(Source(3)->IsPlaying());
  EXPECT_FALSE(Run("sound_stop"));

  Run("sound_loop,SE_RAIN");
  audio->UnloadAudio();
  EXPECT_FALSE(Source(2)->Loop());
  EXPECT_EQ(manager_->audioClipManager()->GetLoadedClip("SE_RAIN"), nullptr);
  // Unloading drops the clip but keeps its name registered.
  EXPECT_TRUE(audio->IsRegistered("SE_RAIN"));
  audio->ResetAudioVolumes();
  EXPECT_FLOAT_EQ(Source(0)->Volume(), 0.5F);
  EXPECT_FLOAT_EQ(Source(5)->Volume(), 0.8F);
}

TEST_F(ScenarioAudioTest, VoiceEffectTakesOnlyPlayerNames) {
  audio->SetVoiceEffect("VoiceOperator");
  EXPECT_EQ(audio->voiceEffect(), Sound::PlayerID::VoiceOperator);
  audio->SetVoiceEffect("Nobody");
  audio->SetVoiceEffect("");
  EXPECT_EQ(audio->voiceEffect(), Sound::PlayerID::VoiceOperator);
}

}  // namespace
